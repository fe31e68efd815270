// Ties within a system, to the end of a line, out of a first-time version and
// into the first note of the next system. Hand-made systems at T = 100.
#include <gtest/gtest.h>

#include "DrawingFixtures.h"

namespace skerrowin {
namespace {

using namespace drawing_test;

Note tiedNote(Pitch p, bool dotted = false) {
    Note n(p, Value::quarter, dotted);
    n.tied = true;
    return n;
}

// The arcs drawn (filled paths), as (left, right, baseline) of their bounds.
struct Arc {
    double x0, x1, u;
};
std::vector<Arc> arcs(const RecordingCanvas& canvas) {
    std::vector<Arc> result;
    for (const DrawItem& item : canvas.ofKind(DrawItem::Kind::fillPath)) {
        const QRectF box = item.bounds();
        result.push_back({box.left(), box.right(), box.bottom()});
    }
    return result;
}

RecordingCanvas drawnTies(const Score& score, const LayoutSystem& system) {
    RecordingCanvas canvas;
    ScoreRenderer::drawTies(canvas, system, score, Qt::black);
    return canvas;
}

TEST(TieDrawing, TiesRunFromHeadToNextHeadOrToTheEndOfTheLine) {
    const double y = Staff::pitchY(top, Pitch::c);
    struct Case {
        const char* name;
        std::vector<Note> notes;
        std::vector<Arc> expected;
    };
    Note graced(Pitch::c, Value::quarter, false, Ornament::graceG);
    const Case cases[] = {
        {"to the next head of the same pitch",
         {tiedNote(Pitch::c), Note(Pitch::c, Value::quarter)},
         {{65, 116, y - 8}}},
        {"from a dot", {tiedNote(Pitch::c, true), Note(Pitch::c, Value::quarter)}, {{71, 116, y - 8}}},
        {"to the next note's first gracenote", {tiedNote(Pitch::c), graced}, {{65, 120 - 15 - 4, y - 8}}},
        {"no tie to another pitch", {tiedNote(Pitch::c), Note(Pitch::d, Value::quarter)}, {}},
        {"the last note ties to the end of the staff",
         {Note(Pitch::c, Value::quarter), tiedNote(Pitch::c)},
         {{125, 156, y - 8}}},
    };
    for (const Case& c : cases) {
        const Score score = scoreWith(c.notes);
        const std::vector<Arc> drawn = arcs(drawnTies(score, systemOf(score)));
        ASSERT_EQ(drawn.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].x0, c.expected[i].x0, 1e-6) << c.name;
            EXPECT_NEAR(drawn[i].x1, c.expected[i].x1, 1e-6) << c.name;
            EXPECT_NEAR(drawn[i].u, c.expected[i].u, 1e-6) << c.name;
        }
    }
}

TEST(TieDrawing, ArcShapeAndTheShortestTie) {
    Score score = scoreWith({tiedNote(Pitch::e), Note(Pitch::e, Value::quarter)});
    LayoutSystem system = systemOf(score);
    const RecordingCanvas canvas = drawnTies(score, system);
    ASSERT_EQ(canvas.ofKind(DrawItem::Kind::fillPath).size(), 1u);
    const QPainterPath arc = canvas.ofKind(DrawItem::Kind::fillPath)[0].path;
    // From (65, u) to (116, u); rise k = min(51 * 0.1 + 4.5, 10) = 9.6.
    const double u = Staff::pitchY(top, Pitch::e) - 8;
    // Both quadratic curves peak at their middle: the outer one at
    // u - k - 1.5, the inner one at u - k + 1, so the crescent is 2.5 thick.
    EXPECT_NEAR(arc.boundingRect().top(), u - 9.6 - 1.5, 1e-6);
    EXPECT_TRUE(arc.contains(QPointF(90.5, u - 9.6 - 0.25)));
    EXPECT_FALSE(arc.contains(QPointF(90.5, u - 9.6 + 1.5)));

    // Heads 8 apart leave 8 - 5 - 4 = -1: no tie.
    system.measures[0].notes[1].x = system.measures[0].notes[0].x + 8;
    EXPECT_TRUE(drawnTies(score, system).ofKind(DrawItem::Kind::fillPath).empty());
}

TEST(TieDrawing, AFirstTimeTieRunsToTheBarline) {
    Note out = tiedNote(Pitch::d);
    out.variant = 1;
    Note second(Pitch::d, Value::quarter);
    second.variant = 2;
    const Score score = scoreWith({out, second});
    const std::vector<Arc> drawn = arcs(drawnTies(score, systemOf(score)));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].x1, 160 - 4, 1e-6);
}

TEST(TieDrawing, TheFirstNoteOfASystemReceivesTheTieFromTheLineBefore) {
    // Measure 0 ends with a tied B, measure 1 is empty, measure 2 opens the
    // next system: the incoming tie looks back past the empty measure.
    for (const Pitch opening : {Pitch::b, Pitch::c}) {
        Score score;
        score.measures = {Measure({Note(Pitch::b, Value::quarter), tiedNote(Pitch::b)}), Measure(),
                          Measure({Note(opening, Value::quarter)})};
        score.refreshContext();
        LayoutSystem system;
        system.top = top;
        LayoutMeasure measure;
        measure.index = 2;
        measure.x0 = 32;
        measure.x1 = 200;
        LayoutNote laid;
        laid.note = score.measures[2].notes[0];
        laid.measure = 2;
        laid.x = 130;
        laid.y = Staff::pitchY(top, opening);
        measure.notes = {laid};
        system.measures = {measure};
        const std::vector<Arc> drawn = arcs(drawnTies(score, system));
        if (opening != Pitch::b) {
            EXPECT_TRUE(drawn.empty()) << "another pitch receives no tie";
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn[0].x0, 36, 1e-6);
        EXPECT_NEAR(drawn[0].x1, 126, 1e-6);
        EXPECT_NEAR(drawn[0].u, laid.y - 8, 1e-6);
    }
}

}  // namespace
}  // namespace skerrowin
