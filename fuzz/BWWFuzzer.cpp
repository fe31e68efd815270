// A BWW file's bytes: decoded to text, read, and every tune laid out, drawn,
// unrolled and sequenced.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "bww/BWWImporter.h"
#include "fuzz/FuzzChain.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    skerrowin::fuzzing::startGui();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skerrowin;
    const std::string text = BWWImporter::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    for (BWWTune& tune : BWWImporter::parse(text, "en").tunes) {
        tune.score.refreshContext();
        fuzzing::exercise(tune.score);
    }
    return 0;
}
