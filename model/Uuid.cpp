/*
 * Creates, parses, prints and hashes 128-bit identifiers. Parsing and printing share the same byte
 * order, so text written by string() parses back to an equal identifier.
 */
#include "model/Uuid.h"

#include <cstring>
#include <mutex>
#include <random>

namespace skerrowin {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDashPosition(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

Uuid Uuid::make() {
    static std::mutex mutex;
    static std::mt19937_64 engine{std::random_device{}()};
    Uuid id;
    {
        // The engine is shared by all threads, and drawing from it changes its state, so both
        // draws happen under the lock.
        std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < 16; i += 8) {
            const std::uint64_t r = engine();
            std::memcpy(id.bytes.data() + i, &r, 8);
        }
    }
    // The high four bits become the version, 4: 0xAB turns into 0x4B.
    id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0F) | 0x40);
    // The top two bits become the variant, binary 10: 0xFF turns into 0xBF.
    id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3F) | 0x80);
    return id;
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Uuid id;
    std::size_t byte = 0;
    for (std::size_t i = 0; i < 36;) {
        if (isDashPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        // Every group has an even number of digits, so pairs never straddle a dash and i + 1 stays
        // at 35 or below.
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0 || isDashPosition(i + 1)) return std::nullopt;
        id.bytes[byte++] = static_cast<std::uint8_t>(hi * 16 + lo);
        i += 2;
    }
    return id;
}

std::string Uuid::string() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0x0F]);
    }
    return out;
}

std::size_t UuidHash::operator()(const Uuid& id) const noexcept {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, id.bytes.data(), 8);
    std::memcpy(&b, id.bytes.data() + 8, 8);
    // The multiplication keeps equal halves from cancelling to zero, as a plain XOR would.
    return static_cast<std::size_t>(a ^ (b * 0x9E3779B97F4A7C15ULL));
}

}  // namespace skerrowin
