/*
 * Checks how points and rectangles on the page are turned into notes, gracenotes, measures and
 * insertion points. Most tests use a small layout built by hand, so every edge has a known number,
 * and change it where they need gracenotes, tails or notes out of order. The fixture is built anew
 * for each test, so such changes do not carry over. A query finds the system by its vertical band
 * first, then the measure or note by x. The last test asks the same questions of a layout made by
 * ScoreLayout itself.
 */
#include <gtest/gtest.h>

#include "LayoutFixtures.h"
#include "engraving/ScoreLayout.h"

namespace skerrowin {
namespace {

// Places a quarter note at a free x, with y following from the pitch. `top` must be the top of the
// system the note is put into, or its head lies where the queries do not expect it.
LayoutNote laid(std::int64_t measure, std::int64_t index, double x, double top, Pitch p,
                Ornament o = Ornament::none) {
    LayoutNote n;
    n.note = Note(p, Value::quarter, false, o);
    n.measure = measure;
    n.index = index;
    n.x = x;
    n.y = Staff::pitchY(top, p);
    return n;
}

LayoutMeasure measureAt(std::int64_t index, double x0, double x1, std::vector<LayoutNote> notes = {}) {
    return LayoutMeasure{index, x0, x1, std::move(notes), std::nullopt};
}

// Two systems, tops 56 and 142 (systemHeight 86):
//   system 0: measures 0 [20, 120), 1 [120, 220), 2 [220, 320)
//   system 1: measure 3 [20, 320)
class HitTest : public testing::Test {
protected:
    void SetUp() override {
        layout.width = 740;
        // The second system's top must be the first top plus this height, 56 + 86 = 142, so that
        // the bands meet without a gap. The last band ends at 142 + 86 = 228.
        layout.systemHeight = 86;
        LayoutSystem first{56, true, {}};
        first.measures.push_back(
            measureAt(0, 20, 120, {laid(0, 0, 50, 56, Pitch::b), laid(0, 1, 60, 56, Pitch::b)}));
        first.measures.push_back(
            measureAt(1, 120, 220, {laid(1, 0, 150, 56, Pitch::e), laid(1, 1, 190, 56, Pitch::highA)}));
        first.measures.push_back(measureAt(2, 220, 320, {laid(2, 0, 250, 56, Pitch::lowG)}));
        LayoutSystem second{142, false, {}};
        second.measures.push_back(measureAt(3, 20, 320, {laid(3, 0, 100, 142, Pitch::d)}));
        // The systems are copied into the layout, so their measures have to be complete by now.
        layout.systems = {first, second};
    }
    // All three numbers are positions in their lists, not score indices: measure 3 of the score is
    // noteAt(1, 0, ...).
    const LayoutNote& noteAt(int system, int measure, int note) const {
        return layout.systems[system].measures[measure].notes[note];
    }
    ScoreLayout layout;
};

// A head is hit when the point is less than 9 away in x and less than 8 in y; a point exactly at
// either distance misses.
TEST_F(HitTest, NotesWithinStrictBounds) {
    const LayoutNote& e = noteAt(0, 1, 0);  // x 150, y 56 + 58 - 25 = 89
    struct Case {
        double dx, dy;
        bool hits;
    };
    const Case cases[] = {{0, 0, true},  {8.9, 7.9, true}, {-8.9, -7.9, true}, {9, 0, false},
                          {0, 8, false}, {-9, 0, false},   {0, -8, false}};
    for (const Case& c : cases) {
        const auto hit = layout.hitNote(QPointF(e.x + c.dx, e.y + c.dy));
        EXPECT_EQ(hit.has_value(), c.hits) << c.dx << " " << c.dy;
        if (hit) {
            EXPECT_EQ(hit->note.id, e.note.id);
        }
    }
    // Heads 10 apart: the one earlier in layout order wins.
    EXPECT_EQ(layout.hitNote(QPointF(56, noteAt(0, 0, 0).y))->note.id, noteAt(0, 0, 0).note.id);
    // 65 is 15 from the first head, out of its reach, so the second is found.
    EXPECT_EQ(layout.hitNote(QPointF(65, noteAt(0, 0, 0).y))->note.id, noteAt(0, 0, 1).note.id);
    EXPECT_FALSE(layout.hitNote(QPointF(700, 89)).has_value());
}

TEST_F(HitTest, FreeGracenotes) {
    LayoutNote& n = layout.systems[0].measures[2].notes[0];
    n.note.ornament = Ornament::freeGrace;
    n.note.gracePitch = Pitch::e;
    n.note.moreGraces = std::vector<Pitch>{Pitch::highA};
    // The layout's own step is not run here, so both lists are filled by hand. Entry i of graces
    // and entry i of graceXs describe the same gracenote.
    n.graces = n.note.graces();
    n.graceXs = {230, 237.5};
    const double eY = Staff::pitchY(56, Pitch::e), highAY = Staff::pitchY(56, Pitch::highA);
    // Gracenotes have a narrower reach than heads, less than 7 in x and less than 8 in y: 236.9 -
    // 230 = 6.9 still hits.
    EXPECT_TRUE(layout.hitFreeGrace(QPointF(236.9, eY + 7.9)).has_value());
    EXPECT_FALSE(layout.hitFreeGrace(QPointF(237, eY)).has_value());  // |230 - 237| = 7
    EXPECT_FALSE(layout.hitFreeGrace(QPointF(230, eY + 8)).has_value());
    EXPECT_FALSE(layout.hitFreeGrace(QPointF(223, eY - 7.9)).has_value());  // 7 left of it
    EXPECT_TRUE(layout.hitFreeGrace(QPointF(240, highAY)).has_value());
    // In x this is right on the second gracenote, but high A lies 15 above E, beyond the reach of
    // 8; the first is 7.5 away in x.
    EXPECT_FALSE(layout.hitFreeGrace(QPointF(237.5, eY)).has_value());  // second grace is high A
    EXPECT_FALSE(layout.hitFreeGrace(QPointF(n.x, n.y)).has_value());   // the head is no gracenote
    n.note.ornament = Ornament::graceE;  // same place, but not a free gracenote
    EXPECT_FALSE(layout.hitFreeGrace(QPointF(230, eY)).has_value());
}

// Measures and bands include their start and exclude their end, so a point on a shared edge
// belongs to exactly one of them.
TEST_F(HitTest, MeasuresByPointAndBand) {
    struct Case {
        double x, y;
        std::optional<std::int64_t> measure;
    };
    const Case cases[] = {
        {120, 100, 1},  // a barline belongs to the measure it opens
        {319.9, 100, 2},
        {320, 100, std::nullopt},
        {19.9, 100, std::nullopt},
        {50, 56, 0},   // exactly on a system's top: inside its band
        {50, 142, 3},  // top + systemHeight: the next system
        {50, 55.9, std::nullopt},
        {50, 228, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout.measureIndex(QPointF(c.x, c.y)), c.measure) << c.x << "," << c.y;
}

TEST_F(HitTest, InsertionPoints) {
    const double T = 56;
    struct Case {
        double x, y;
        std::int64_t measure, index;
        Pitch pitch;
    };
    // The index counts the notes whose x is less than the point's, so x 150 on a head at 150 gives
    // 0. The pitch is (58 - (y - T)) / 5 rounded to steps above low G and kept within low G to
    // high A: T + 38 gives 4, which is D, and T + 13 gives 9, which is held at 8, high A.
    const Case cases[] = {
        {55, T + 58, 0, 1, Pitch::lowG},   {40, T + 58, 0, 0, Pitch::lowG},
        {65, T + 55.5, 0, 2, Pitch::lowA},  // 2.5 rounds away from zero
        {65, T + 55.6, 0, 2, Pitch::lowG}, {65, T + 80, 0, 2, Pitch::lowG},
        {65, T + 18, 0, 2, Pitch::highA},  {65, T + 13, 0, 2, Pitch::highA},
        {65, T + 0, 0, 2, Pitch::highA},   {150, T + 38, 1, 0, Pitch::d},
        {120, T + 58, 1, 0, Pitch::lowG},  // on a barline: the measure it opens
        {400, T + 33, 2, 1, Pitch::e},     // right of the last barline: last measure, all its notes
    };
    for (const Case& c : cases) {
        const auto p = layout.insertionPoint(QPointF(c.x, c.y));
        ASSERT_TRUE(p.has_value()) << c.x << "," << c.y;
        EXPECT_EQ(*p, (InsertionPoint{c.measure, c.index, c.pitch})) << c.x << "," << c.y;
    }
    // Above the first band there is no system to insert into.
    EXPECT_FALSE(layout.insertionPoint(QPointF(50, 20)).has_value());
    // Comparisons with a value that is not a number are false, so no band takes the point.
    EXPECT_FALSE(layout.insertionPoint(QPointF(50, std::nan(""))).has_value());
    // A system without measures has a band but nothing to insert into, so the result is empty and
    // no last measure is read.
    layout.systems[1].measures.clear();
    EXPECT_FALSE(layout.insertionPoint(QPointF(50, 150)).has_value());
}

TEST_F(HitTest, InsertionPointCountsEveryNoteLeftOfThePointButTheExcludedOne) {
    // Notes out of order (a nudge moved the first right of the second).
    layout.systems[0].measures[0].notes[0].x = 80;
    // The heads are now at 80 and 60, so 70 has one to its left. Stopping at the first note right
    // of the point would give 0.
    EXPECT_EQ(layout.insertionPoint(QPointF(70, 100))->index, 1);
    EXPECT_EQ(layout.insertionPoint(QPointF(90, 100))->index, 2);
    // A note being dragged must not count towards its own new place: at 90 both heads lie to the
    // left, and leaving one out gives 1.
    const Uuid dragged = noteAt(0, 0, 0).note.id;
    EXPECT_EQ(layout.insertionPoint(QPointF(90, 100), dragged)->index, 1);
    // An excluded id that no note has changes nothing.
    EXPECT_EQ(layout.insertionPoint(QPointF(90, 100), Uuid::make())->index, 2);
}

TEST_F(HitTest, RectanglesSelectMeasuresAndNotes) {
    struct Case {
        QRectF rect;
        std::vector<std::int64_t> measures;
        std::size_t notes;
    };
    // Unlike a point, a rectangle takes in all its edges, so one that only touches a barline
    // selects the measures on both sides. Notes are chosen by x alone within the systems the
    // rectangle reaches: from 100 to 130 across both systems only the note at 100 in measure 3
    // counts.
    const Case cases[] = {
        {QRectF(QPointF(10, 60), QPointF(120, 70)), {0, 1}, 2},  // touches measure 1's barline only
        {QRectF(QPointF(121, 60), QPointF(219, 70)), {1}, 2},
        {QRectF(QPointF(220, 60), QPointF(230, 70)), {1, 2}, 0},       // touches measure 1's closing barline
        {QRectF(QPointF(100, 100), QPointF(130, 160)), {0, 1, 3}, 1},  // spans two systems
        {QRectF(QPointF(130, 160), QPointF(100, 100)), {0, 1, 3}, 1},  // drawn backwards
        {QRectF(QPointF(0, 228.5), QPointF(700, 300)), {}, 0},         // below every band
        {QRectF(QPointF(0, 228), QPointF(700, 300)), {3}, 1},          // touches the band's end
        {QRectF(QPointF(185, 0), QPointF(195, 10)), {}, 0},            // above the first band
        {QRectF(QPointF(185, 0), QPointF(195, 56)), {1}, 1},           // a note far below still counts
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layout.measureIndices(c.rect), c.measures) << c.rect.x() << "," << c.rect.y();
        EXPECT_EQ(layout.noteIDs(c.rect).size(), c.notes) << c.rect.x() << "," << c.rect.y();
    }
    // Both edges lie exactly on a head, and both notes count. The ids come in layout order.
    EXPECT_EQ(layout.noteIDs(QRectF(QPointF(150, 56), QPointF(190, 60))),
              (std::vector<Uuid>{noteAt(0, 1, 0).note.id, noteAt(0, 1, 1).note.id}));
}

TEST_F(HitTest, TailSpansAndPlaceholder) {
    LayoutMeasure& m = layout.systems[0].measures[1];
    // The span of an ending is worked out from the notes marked with its variant, so marking one
    // note is enough to give it a span.
    m.notes[0].note.variant = 1;
    m.notes[0].graceXs = {138};
    TailSpans spans = m.tailSpans();
    ASSERT_TRUE(spans.t1.has_value());
    // In numbers, 138 - 8 = 130 and 150 + 9 = 159.
    EXPECT_EQ(*spans.t1, (XSpan{130, 159}));  // first gracenote - 8 ... head + 9
    EXPECT_FALSE(spans.t2.has_value());
    m.notes[1].note.variant = 2;
    spans = m.tailSpans();
    // In numbers, 190 - 8 = 182 and 190 + 9 = 199.
    EXPECT_EQ(*spans.t2, (XSpan{182, 199}));  // head - 8 without gracenotes

    EXPECT_FALSE(layout.tail2Placeholder(QPointF(170, 100)).has_value());
    m.tail2Placeholder = XSpan{160, 180};
    // The answer is the index of the measure, and both ends of the span belong to it.
    EXPECT_EQ(layout.tail2Placeholder(QPointF(160, 100)), 1);
    EXPECT_EQ(layout.tail2Placeholder(QPointF(180, 100)), 1);
    EXPECT_FALSE(layout.tail2Placeholder(QPointF(180.1, 100)).has_value());
    EXPECT_FALSE(layout.tail2Placeholder(QPointF(170, 150)).has_value());  // other system
}

// Ties the queries to real layout results, where the positions come from ScoreLayout::make and not
// from hand-picked numbers.
TEST(HitTestOnALayout, ClickingWhereANoteWasLaidOutFindsIt) {
    Score score = test::fullMeasures(12);
    const ScoreLayout layout = ScoreLayout::make(score, 740);
    for (const LayoutSystem& s : layout.systems)
        for (const LayoutMeasure& m : s.measures)
            for (const LayoutNote& n : m.notes) {
                // Slightly off the centre but well inside the reach of 9 by 8. It also fails if an
                // earlier head is laid out close enough to take the click.
                const auto hit = layout.hitNote(QPointF(n.x + 3, n.y - 3));
                ASSERT_TRUE(hit.has_value());
                EXPECT_EQ(hit->note.id, n.note.id);
                EXPECT_EQ(layout.measureIndex(QPointF(n.x, n.y)), n.measure);
                // One unit right of the head makes the note itself count as left of the point, so
                // the new note goes in right after it. The unchanged y must give back the note's
                // own pitch.
                const auto ip = layout.insertionPoint(QPointF(n.x + 1, n.y));
                EXPECT_EQ(*ip, (InsertionPoint{n.measure, n.index + 1, n.note.pitch}));
            }
}

}  // namespace
}  // namespace skerrowin
