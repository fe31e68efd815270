#pragma once

#include <memory>

#include "tests/playback/FakeOutput.h"
#include "tests/store/StoreTestAccess.h"
#include "tests/ui/document/DocumentFixtures.h"

namespace skerrowin::ui_test {

// A store holding a short tune in `numerator`/`denominator`, played through
// an output without a device that records what it was asked.
struct PlaybackFixture {
    std::shared_ptr<ManualScheduler> clock = std::make_shared<ManualScheduler>();
    std::shared_ptr<CountingBeep> beep = std::make_shared<CountingBeep>();
    std::shared_ptr<FakeOutput::Log> audio = std::make_shared<FakeOutput::Log>();
    std::shared_ptr<ScoreStore> store;

    explicit PlaybackFixture(std::int64_t numerator = 4, std::int64_t denominator = 4) {
        StoreServices services;
        services.scheduler = clock;
        services.beep = beep;
        services.audioOutput = [log = audio] { return std::make_unique<FakeOutput>(log); };
        store = std::make_shared<ScoreStore>(services);
        NewTuneSetup setup;
        setup.tune = TuneTemplate::custom;
        setup.measures = 2;
        setup.title = "Reel";
        store->startNewScore(setup);
        Score changed = store->score();
        changed.timeNumerator = numerator;
        changed.timeDenominator = denominator;
        for (Measure& measure : changed.measures)
            measure = Measure({Note(Pitch::lowA, Value::quarter, false, Ornament::none),
                               Note(Pitch::b, Value::quarter, false, Ornament::none)});
        StoreTestAccess::setScore(*store, std::move(changed));
    }

    // The id of note i of measure m.
    Uuid noteID(std::size_t m, std::size_t i) const { return store->score().measures.at(m).notes.at(i).id; }
};

}  // namespace skerrowin::ui_test
