#pragma once

#include <QPointF>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engraving/ScoreLayout.h"
#include "store/HeadlessPrompts.h"
#include "store/ManualScheduler.h"
#include "store/ScoreStore.h"
#include "tests/store/StoreTestAccess.h"
#include "ui/document/CanvasLayout.h"
#include "ui/document/PageColumn.h"

namespace skerrowin::ui_test {

// A store holding a tune, with a clock the test advances and a counted beep.
struct DocumentFixture {
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    std::shared_ptr<CountingBeep> beep = std::make_shared<CountingBeep>();
    std::shared_ptr<ScoreStore> store;

    // A new 4/4 tune of `measures` empty measures, titled "Reel".
    explicit DocumentFixture(std::int64_t measures = 16) {
        StoreServices services;
        services.scheduler = clock;
        services.beep = beep;
        store = std::make_shared<ScoreStore>(services);
        NewTuneSetup setup;
        setup.tune = TuneTemplate::custom;
        setup.measures = measures;
        setup.title = "Reel";
        store->startNewScore(setup);
    }

    // Gives measure m these notes (quarters of the pitches), as a loaded file would.
    void fill(std::size_t m, const std::vector<Pitch>& pitches) {
        Score changed = store->score();
        std::vector<Note> notes;
        for (Pitch p : pitches) notes.emplace_back(p, Value::quarter, false, Ornament::none);
        changed.measures.at(m) = Measure(std::move(notes));
        StoreTestAccess::setScore(*store, std::move(changed));
    }
};

// Measure m as the pages lay it out: its record and the top of its system.
struct PlacedMeasure {
    const LayoutMeasure* measure;
    double top;
};
inline PlacedMeasure placed(const ScoreLayout& layout, std::int64_t m) {
    for (const LayoutSystem& system : layout.systems)
        for (const LayoutMeasure& lm : system.measures)
            if (lm.index == m) return {&lm, system.top};
    throw std::out_of_range("measure not laid out");
}

// The page that holds system s, and its index.
inline std::size_t pageOfSystem(const CanvasLayout& canvas, std::int64_t s) {
    for (std::size_t p = 0; p < canvas.pages.size(); ++p)
        if (s >= canvas.pages[p].systems.lower && s < canvas.pages[p].systems.upper) return p;
    throw std::out_of_range("system on no page");
}

// A layout point of page `page` in view points of that page.
inline QPointF viewOf(const PageColumn& column, std::size_t page, QPointF layoutPoint) {
    return column.viewPoint(layoutPoint - QPointF(0, column.pageOffset(page)));
}

}  // namespace skerrowin::ui_test
