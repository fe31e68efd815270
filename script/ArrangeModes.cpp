#include "script/ArrangeModes.h"

#include <QFile>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engraving/Pagination.h"
#include "engraving/ScoreLayout.h"
#include "script/DecimalArguments.h"
#include "script/ModeFiles.h"
#include "script/Printing.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin::ArrangeModes {

namespace {

// The three numbers of an arrangement, checked against the tune.
struct Arrangement {
    std::int64_t perLine = 0;
    std::int64_t first = 0;
    std::int64_t last = 0;
};

std::optional<Arrangement> arrangement(const std::string& perLine, const std::string& first,
                                       const std::string& last, const Score& score) {
    const std::optional<std::int64_t> count = decimalInteger(perLine);
    const std::optional<std::int64_t> from = decimalInteger(first);
    const std::optional<std::int64_t> to = decimalInteger(last);
    if (!count || !from || !to) return std::nullopt;
    if (*from < 0 || *from > *to || *to >= static_cast<std::int64_t>(score.measures.size()))
        return std::nullopt;
    return Arrangement{*count, *from, *to};
}

// The label and the systems of the store's tune, each as the indices of its
// measures, laid out at the width of its pages (555 or 802 points over the zoom).
void printSystems(const std::string& label, const Score& score) {
    const ScoreLayout layout = ScoreLayout::make(score, PageFrame::of(score).layoutWidth());
    std::vector<std::vector<std::int64_t>> systems;
    systems.reserve(layout.systems.size());
    for (const LayoutSystem& system : layout.systems) {
        std::vector<std::int64_t>& indices = systems.emplace_back();
        for (const LayoutMeasure& measure : system.measures) indices.push_back(measure.index);
    }
    Printing::print(label, systems);
}

void select(ScoreStore& store, const Arrangement& range) {
    std::set<Uuid> ids;
    for (std::int64_t m = range.first; m <= range.last; ++m)
        ids.insert(store.score().measures[static_cast<std::size_t>(m)].id);
    store.input.selectedMeasures = std::move(ids);
}

}  // namespace

void bwwArrange(const std::string& bwwPath, const std::string& perLine, const std::string& first,
                const std::string& last, bool landscape) {
    std::optional<BWWTune> tune = ModeFiles::readFirstBWWTune(bwwPath);
    if (!tune) return;
    const std::optional<Arrangement> range = arrangement(perLine, first, last, tune->score);
    if (!range) return;

    ScoreStore store;
    // Moved into the store: a long tune is held once.
    store.loadImported(std::move(*tune));
    if (landscape) store.setLandscape(true);
    printSystems("prima:", store.score());
    select(store, *range);
    store.arrangeSelection(range->perLine);
    printSystems("dopo: ", store.score());
}

void arrangeTest(const std::string& documentPath, const std::string& perLine, const std::string& first,
                 const std::string& last) {
    ScoreStore store;
    // The path's bytes as the file system holds them, whatever the locale.
    store.load(QFile::decodeName(QByteArray::fromStdString(documentPath)));
    const std::optional<Arrangement> range = arrangement(perLine, first, last, store.score());
    if (!range) return;

    select(store, *range);
    printSystems("prima:", store.score());
    store.arrangeSelection(range->perLine);
    printSystems("dopo: ", store.score());
}

}  // namespace skerrowin::ArrangeModes
