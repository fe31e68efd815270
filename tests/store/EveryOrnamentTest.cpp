// Moving a note's pitch keeps its embellishment without testing the rules
// again, so any embellishment may end up on any pitch after any pitch. Every
// one of the 21 x 9 combinations goes through the gracenotes, the layout, the
// drawing of every page and the sequencer; the sanitizers watch for faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "StoreFixtures.h"
#include "playback/Sequencer.h"
#include "tests/engraving/DrawingFixtures.h"

namespace skerrowin::store_test {
namespace {

// Measure 0 holds the moving note alone (no previous pitch); measure q + 1
// holds pitch q, then the moving note. All moving notes start on low G.
Score movingNotes(Ornament o, bool withChoices) {
    Score score;
    score.measures.clear();
    const auto moving = [&] {
        Note n(Pitch::lowG, Value::quarter, false, o);
        if (withChoices) {
            n.gracePitch = Pitch::highA;
            n.skipFirstGrace = true;
            n.moreGraces = std::vector<Pitch>{Pitch::lowG, Pitch::highA};
        }
        return n;
    };
    score.measures.emplace_back(std::vector<Note>{moving()});
    for (Pitch q : allPitches)
        score.measures.emplace_back(std::vector<Note>{Note(q, Value::quarter), moving()});
    return score;
}

void expectLaidOutDrawnAndPlayed(const Score& score) {
    for (const Measure& m : score.measures)
        for (const Note& n : m.notes) EXPECT_LE(n.graces().size(), 8u);

    const drawing_test::LaidOut laid = drawing_test::layOut(score);
    std::size_t laidNotes = 0;
    for (const LayoutSystem& system : laid.layout.systems)
        for (const LayoutMeasure& m : system.measures)
            for (const LayoutNote& n : m.notes) {
                ++laidNotes;
                EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y));
                EXPECT_EQ(n.graceXs.size(), n.note.graces().size());
                for (double x : n.graceXs) EXPECT_TRUE(std::isfinite(x));
            }
    EXPECT_EQ(laidNotes, 19u);
    for (std::size_t k = 0; k < laid.pages.size(); ++k) {
        const RecordingCanvas canvas = drawing_test::drawnPage(laid, k);
        for (const DrawItem& item : canvas.ofKind(DrawItem::Kind::glyph))
            EXPECT_TRUE(std::isfinite(item.origin.x()) && std::isfinite(item.origin.y()));
    }

    const SequencedTune tune = Sequencer::segments(score, std::nullopt, 80, 44100, 1, true);
    ASSERT_FALSE(tune.segments.empty());
    EXPECT_TRUE(std::is_sorted(tune.segments.begin(), tune.segments.end(),
                               [](const PlaySegment& a, const PlaySegment& b) { return a.start < b.start; }));
    EXPECT_LE(tune.segments.back().start, tune.total);
}

TEST(EveryOrnamentOnEveryPitch, IsLaidOutDrawnAndPlayed) {
    for (const Ornament o : allOrnaments)
        for (const bool withChoices : {false, true}) {
            StoreFixture f;
            ScoreStore& s = *f.store;
            StoreTestAccess::setScore(s, movingNotes(o, withChoices));
            for (const Pitch p : allPitches) {
                SCOPED_TRACE(std::string(rawValue(o)) + " on " + std::string(caseName(p)) +
                             (withChoices ? " with every choice" : ""));
                ASSERT_EQ(noteAt(s.score(), 0, 0).pitch, p);
                expectLaidOutDrawnAndPlayed(s.score());
                // Every moving note one step up, through the store.
                s.select(noteAt(s.score(), 0, 0).id);
                s.movePitch(1);
                for (std::size_t m = 1; m < s.score().measures.size(); ++m) {
                    s.select(noteAt(s.score(), m, 1).id);
                    s.movePitch(1);
                }
                EXPECT_EQ(noteAt(s.score(), 5, 1).ornament, o);
            }
        }
}

}  // namespace
}  // namespace skerrowin::store_test
