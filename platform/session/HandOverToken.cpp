#include "platform/session/HandOverToken.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace skerrowin::platform {

namespace {

// One byte from a non-blocking `fd`: true when read.
bool readOneByte(int fd) {
    char byte = 0;
    ssize_t read = 0;
    do {
        read = ::read(fd, &byte, 1);
    } while (read < 0 && errno == EINTR);
    return read == 1;
}

}  // namespace

std::optional<HandOverToken> HandOverToken::make() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return std::nullopt;
    HandOverToken token(ends[0], ends[1]);
    const char byte = 't';
    ssize_t written = 0;
    do {
        written = ::write(token.writeEnd_, &byte, 1);
    } while (written < 0 && errno == EINTR);
    if (written != 1) return std::nullopt;
    return token;
}

HandOverToken::HandOverToken(HandOverToken&& other) noexcept
    : readEnd_(std::exchange(other.readEnd_, -1)), writeEnd_(std::exchange(other.writeEnd_, -1)) {}

HandOverToken& HandOverToken::operator=(HandOverToken&& other) noexcept {
    if (this != &other) {
        close();
        readEnd_ = std::exchange(other.readEnd_, -1);
        writeEnd_ = std::exchange(other.writeEnd_, -1);
    }
    return *this;
}

HandOverToken::~HandOverToken() { close(); }

void HandOverToken::close() {
    for (int* end : {&readEnd_, &writeEnd_})
        if (*end >= 0) ::close(std::exchange(*end, -1));
}

void HandOverToken::closeWriteEndInChild() {
    if (writeEnd_ >= 0) ::close(std::exchange(writeEnd_, -1));
}

bool HandOverToken::take() { return readEnd_ >= 0 && readOneByte(readEnd_); }

PassedToken takePassed(int fd) {
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode)) return PassedToken::unusable;
    // The start made its end non-blocking; a caller that sent a blocking one
    // must not stall the program either.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return PassedToken::unusable;
    // A start that has ended closed the write end: it will neither run on its
    // own nor learn of the hand-over, so its files are not opened. (Should it
    // end right after this look, the files open here and nowhere else.)
    pollfd ended{fd, POLLIN, 0};
    if (::poll(&ended, 1, 0) < 0 || (ended.revents & POLLHUP) != 0) return PassedToken::gone;
    return readOneByte(fd) ? PassedToken::taken : PassedToken::gone;
}

}  // namespace skerrowin::platform
