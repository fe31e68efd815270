// Measure clipboard bytes from another program: decoded, pasted into the
// second measure of a small tune, and the result laid out, drawn, unrolled
// and sequenced.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/FuzzChain.h"
#include "store/Clipboard.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace {

skerrowin::Score smallTune() {
    using namespace skerrowin;
    Score score;
    score.measures = {Measure({Note(Pitch::lowA, Value::quarter)}), Measure(),
                      Measure({Note(Pitch::c, Value::eighth), Note(Pitch::d, Value::eighth)})};
    return score;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    skerrowin::fuzzing::startGui();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skerrowin;
    auto clipboard = std::make_shared<InMemoryClipboard>();
    clipboard->setData(ScoreStore::measuresType(),
                       QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    StoreServices services;
    services.clipboard = clipboard;
    ScoreStore store(services);
    store.adoptScore(smallTune());
    store.input.selectedMeasures = {store.score().measures[1].id};
    store.pasteMeasures();
    Score pasted = store.score();
    pasted.refreshContext();
    fuzzing::exercise(pasted);
    return 0;
}
