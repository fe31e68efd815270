// A document file's bytes: decoded, then laid out, drawn, unrolled and sequenced.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzChain.h"
#include "model/ScoreCoding.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    skerrowin::fuzzing::startGui();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const skerrowin::Coded<skerrowin::Score> decoded = skerrowin::ScoreCoding::decodeDocument(text);
    if (decoded) skerrowin::fuzzing::exercise(*decoded.value);
    return 0;
}
