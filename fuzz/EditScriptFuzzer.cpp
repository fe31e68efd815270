// An edit script's bytes, run on a small three-measure document.
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzChain.h"
#include "script/EditScript.h"

namespace {

// Holds the one starting text, filled by LLVMFuzzerInitialize before the first input and only
// handed on after that.
std::string& document() {
    static std::string text;
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    skerrowin::fuzzing::startGui();
    QFile file(QStringLiteral(SKERROWIN_FUZZ_DOCUMENT));
    // Without the starting document the run stops here, rather than trying scripts on an empty
    // text.
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    document() = file.readAll().toStdString();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes carry no closing NUL, so the size must travel with them.
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    (void)skerrowin::EditScript::stateAfter(document(), script);
    return 0;
}
