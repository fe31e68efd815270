// The edit-script runner on the long script of its test: a hundred measures
// entered note by note (about 3 500 operations, a fresh layout for every
// click, undo on the way), from decoding the document to the state file's text.

#include <benchmark/benchmark.h>

#include "GuiApplication.h"
#include "script/EditScript.h"
#include "tests/script/LongScript.h"

namespace skerrowin {
namespace {

void BM_LongScript(benchmark::State& state) {
    bench::ensureGuiApplication();
    const testing::LongScript built = testing::longScript(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::optional<std::string> written = EditScript::stateAfter(built.document, built.script);
        if (!written) {
            state.SkipWithError("the run ended early");
            return;
        }
        benchmark::DoNotOptimize(written->size());
    }
    state.counters["operations"] = static_cast<double>(built.operations);
    state.counters["perOperation"] =
        benchmark::Counter(static_cast<double>(built.operations),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LongScript)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skerrowin
