// Documents the templates never make still open, lay out, play and save.
#include <gtest/gtest.h>

#include "StoreFixtures.h"
#include "engraving/ScoreLayout.h"
#include "playback/Player.h"
#include "playback/Sequencer.h"
#include "store/PlaybackSettings.h"

namespace skerrowin::store_test {
namespace {

// Builds a small two-measure tune as JSON with a given time signature, then takes it and a stored
// tune without measures through a whole session. Each document is written to a scratch path,
// loaded, laid out, sequenced, started and stopped, saved, and loaded again by a second store for
// comparison. The notes are the same for every time signature, so in 1/64 they far exceed the
// measure and must still survive.
QByteArray withTime(std::int64_t num, std::int64_t den) {
    return QStringLiteral(R"({"title": "Tempo %1/%2", "footerEnabled": true,
        "timeNumerator": %1, "timeDenominator": %2,
        "measures": [{"id": "0B7A4C1E-0005-4000-8000-0000000000A1", "notes": [
            {"id": "0B7A4C1E-0005-4000-8000-000000000001", "pitch": 4, "value": 8, "dotted": true, "ornament": "doubling"},
            {"id": "0B7A4C1E-0005-4000-8000-000000000002", "pitch": 1, "value": 4, "dotted": false, "ornament": "grip"}]},
          {"id": "0B7A4C1E-0005-4000-8000-0000000000A2", "repeatEnd": true, "notes": [
            {"id": "0B7A4C1E-0005-4000-8000-000000000003", "pitch": 8, "value": 32, "dotted": false, "ornament": "none"}]}]})")
        .arg(num)
        .arg(den)
        .toUtf8();
}

TEST(UnusualDocuments, OpenLayOutPlayAndSaveWithoutFault) {
    struct Case {
        const char* name;
        QByteArray document;
    };
    const Case cases[] = {
        {"no measures", Scratch::read(QStringLiteral(SKERROWIN_TEST_DATA "/store/no-measures.skwin"))},
        {"5/4", withTime(5, 4)},
        {"7/8", withTime(7, 8)},
        {"3/2", withTime(3, 2)},
        {"1/64", withTime(1, 64)},
        {"2/3", withTime(2, 3)},
        {"0/4", withTime(0, 4)},
        {"4/0", withTime(4, 0)},
        {"-3/4", withTime(-3, 4)},
        {"3/-4", withTime(3, -4)},
        {"huge numerator", withTime(9223372036854775807, 1)},
        {"huge denominator", withTime(1, 9223372036854775807)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops before load() if a document is empty, as when the stored tune could not be read.
        // An ASSERT ends the whole test, so later cases do not run.
        ASSERT_FALSE(c.document.isEmpty());
        Scratch scratch;
        StoreFixture f;
        ScoreStore& s = *f.store;
        const QString path = scratch.write("tune.skwin", c.document);
        ASSERT_TRUE(s.load(path));
        // Opening must not correct the odd time signature in a way that counts as a change.
        EXPECT_FALSE(s.isDirty());

        const ScoreLayout layout = ScoreLayout::make(s.score(), 555);
        EXPECT_EQ(layout.systems.empty(), s.score().measures.empty());
        const SequencedTune tune =
            Sequencer::segments(s.score(), std::nullopt, s.playback.tempo(), 44100, 1, true);
        s.player().start(tune.segments, tune.total, true, true, tune.firstBeat, 1000, 4, std::nullopt);
        s.stop();

        ASSERT_TRUE(s.writeToCurrentFile());
        // A fresh store sees only what was written to disk, so equality here covers both saving
        // and loading.
        StoreFixture again;
        ASSERT_TRUE(again.store->load(path));
        EXPECT_EQ(again.store->score(), s.score());
        EXPECT_FALSE(again.store->isDirty());
    }
}

}  // namespace
}  // namespace skerrowin::store_test
