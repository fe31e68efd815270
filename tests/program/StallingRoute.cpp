/*
 * Listens on a socket of its own and opens one connection to the real bus for each client it
 * accepts. A single thread polls all the descriptors and copies bytes both ways, searching what
 * clients send for the chosen text. Once that text comes, the thread copies and accepts nothing
 * more and only notices clients that hang up. The test's thread sees the state through two atomics
 * and ends the loop with a byte on a pipe.
 */
#include "tests/program/StallingRoute.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace skerrowin::testing {

namespace {

bool addressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // A path that would fill the array is refused too, so that a terminating zero always remains
    // after the copied bytes.
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// The socket's path in "unix:path=/run/bus,guid=...".
QByteArray socketPath(const QString& busAddress) {
    // In the example above, "path=" is found at 5 and the comma at 18, so 8 bytes from 10 on are
    // taken: "/run/bus". Without a comma the rest of the text is the path.
    const QByteArray text = busAddress.toUtf8();
    const qsizetype at = text.indexOf("path=");
    if (at < 0) return {};
    const qsizetype end = text.indexOf(',', at);
    return text.mid(at + 5, end < 0 ? -1 : end - at - 5);
}

// A write may take fewer bytes than it was given, so it goes on from where the last one ended.
bool writeAll(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A client's connection and the route's own connection to the bus for it.
struct Pair {
    int client;
    int bus;
    // The client's last bytes, so that a name cut in two by the reads is found.
    QByteArray tail;
    // Set while a round runs; the descriptors are closed and the pair removed only at the round's
    // end.
    bool ended = false;
};

}  // namespace

StallingRoute::StallingRoute(const QString& busAddress, QByteArray stallAt) : stallAt_(std::move(stallAt)) {
    const QByteArray own = folder_.filePath(QStringLiteral("route")).toUtf8();
    sockaddr_un address{};
    if (!folder_.isValid() || !addressOf(own, address) || ::pipe2(wake_, O_CLOEXEC) != 0) return;
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening_ < 0 ||
        ::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_, 16) != 0)
        return;
    // Set only once the socket listens, so an address that is not empty can be connected to at
    // once. The thread starts last, when all that it uses is in place.
    address_ = QStringLiteral("unix:path=") + QString::fromUtf8(own);
    thread_ = std::thread([this, bus = socketPath(busAddress)] { run(bus); });
}

StallingRoute::~StallingRoute() {
    // The thread runs only if the whole setup succeeded. It is woken and joined before the
    // descriptors it polls are closed.
    if (thread_.joinable()) {
        const char byte = 0;
        (void)!::write(wake_[1], &byte, 1);
        thread_.join();
    }
    for (const int descriptor : {listening_, wake_[0], wake_[1]})
        if (descriptor >= 0) ::close(descriptor);
}

void StallingRoute::run(const QByteArray& busPath) {
    std::vector<Pair> pairs;
    const auto closeAll = [&] {
        for (const Pair& pair : pairs) {
            ::close(pair.client);
            ::close(pair.bus);
        }
    };
    for (;;) {
        // Published at the start of each round, after the last one removed its ended pairs.
        openClients_ = static_cast<int>(pairs.size());
        // Stalled, it reads nothing more (the kernel keeps what comes) and
        // only sees its clients hang up.
        std::vector<pollfd> watched{{wake_[0], POLLIN, 0}};
        // With no events asked for, poll still reports a hang-up or an error, which is all the
        // stalled route needs.
        watched.push_back({listening_, static_cast<short>(stalled_ ? 0 : POLLIN), 0});
        for (const Pair& pair : pairs) {
            watched.push_back({pair.client, static_cast<short>(stalled_ ? 0 : POLLIN), 0});
            watched.push_back({pair.bus, static_cast<short>(stalled_ ? 0 : POLLIN), 0});
        }
        // An interrupted poll leaves no results to act on, so the round starts again.
        if (::poll(watched.data(), watched.size(), -1) < 0) continue;
        if (watched[0].revents != 0) break;
        if (stalled_) {
            // Entries 0 and 1 are the pipe and the listening socket; then each pair has two.
            // Entries 2 and 3 belong to pair 0, 4 and 5 to pair 1: (5 - 2) / 2 = 1.
            for (std::size_t i = 2; i < watched.size(); ++i)
                if (watched[i].revents & (POLLHUP | POLLERR)) pairs[(i - 2) / 2].ended = true;
            std::erase_if(pairs, [](const Pair& pair) {
                if (!pair.ended) return false;
                ::close(pair.client);
                ::close(pair.bus);
                return true;
            });
            continue;
        }
        if (watched[1].revents & POLLIN) {
            const int client = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
            const int bus = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            if (client >= 0 && bus >= 0 && addressOf(busPath, address) &&
                ::connect(bus, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                // Added at the end, so the entries polled in this round still match their pairs;
                // the new one is polled from the next round.
                pairs.push_back({client, bus, {}});
            } else {
                if (client >= 0) ::close(client);
                if (bus >= 0) ::close(bus);
            }
        }
        std::array<char, 65536> chunk{};
        for (std::size_t i = 2; i < watched.size() && !stalled_; ++i) {
            if (watched[i].revents == 0) continue;
            Pair& pair = pairs[(i - 2) / 2];
            const bool fromClient = watched[i].fd == pair.client;
            const ssize_t read = ::read(watched[i].fd, chunk.data(), chunk.size());
            if (read > 0 && fromClient) {
                pair.tail.append(chunk.data(), read);
                // The chunk that completes the text is not passed on, so the bus never gets the
                // whole of it. A name cut as "Request" and "Name" is found with the second read,
                // when the first part has already gone through.
                if (pair.tail.contains(stallAt_)) {
                    stalled_ = true;
                    break;
                }
                pair.tail = pair.tail.right(stallAt_.size());
            }
            // A side that ended takes its other side with it, as a bus does.
            if (read <= 0 ||
                !writeAll(fromClient ? pair.bus : pair.client, chunk.data(), static_cast<std::size_t>(read)))
                pair.ended = true;
        }
        // Removed only after the loop above, since erasing there would shift the pairs that the
        // later entries point to.
        for (auto pair = pairs.begin(); pair != pairs.end();) {
            if (!pair->ended) {
                ++pair;
                continue;
            }
            ::close(pair->client);
            ::close(pair->bus);
            pair = pairs.erase(pair);
        }
    }
    closeAll();
}

}  // namespace skerrowin::testing
