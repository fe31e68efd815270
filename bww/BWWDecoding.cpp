// The text of a BWW file: UTF-8 when the bytes are valid UTF-8, else one
// character per byte. Files from Windows programs are mostly Windows-1252,
// which puts curly quotes, dashes and the euro sign at 0x80-0x9F where ISO
// Latin-1 has invisible control characters; from 0xA0 on the two agree.

#include <array>
#include <cstdint>

#include "bww/BWWImporter.h"

namespace skerrowin::BWWImporter {

namespace {

// Windows-1252 at 0x80-0x9F. Its five unassigned bytes (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) keep their Latin-1 meaning, as Windows itself decodes them.
constexpr std::array<char32_t, 32> windows1252{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF); 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!isContinuation(byte(k))) return 0;
    return length;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string decodeSingleByte(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char raw : bytes) {
        const auto b = static_cast<unsigned char>(raw);
        appendUtf8(out, b >= 0x80 && b <= 0x9F ? windows1252[b - 0x80] : char32_t{b});
    }
    return out;
}

}  // namespace

std::string decode(std::string_view bytes) {
    if (!isValidUtf8(bytes)) return decodeSingleByte(bytes);
    if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
    return std::string(bytes);
}

}  // namespace skerrowin::BWWImporter
