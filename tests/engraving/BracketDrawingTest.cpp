// First- and second-time brackets across systems, their labels and handles,
// and the brackets over the two versions of an in-measure variant.
#include <gtest/gtest.h>

#include "DrawingFixtures.h"
#include "engraving/BracketLayout.h"

namespace skerrowin {
namespace {

using namespace drawing_test;

// Matches on rgb(), which leaves the alpha out, so the half-transparent rings of unselected
// handles are found as well as the opaque dots. Items come back in drawing order, which the tests
// below index by.
std::vector<DrawItem> handles(const RecordingCanvas& canvas) {
    return canvas.select([](const DrawItem& item) {
        return (item.kind == DrawItem::Kind::fillPath || item.kind == DrawItem::Kind::strokePath) &&
               item.color.rgb() == ScoreRenderer::accentColor().rgb();
    });
}

// Three pieces of one bracket are checked: the opening one in measure 2, a middle one in measure 3
// and the closing one in measure 4 on the next system.
TEST(EndingBrackets, ABracketBrokenAcrossSystemsHooksOnlyAtItsEnds) {
    // Measures 2 to 4 under the first-time bracket, the line breaks after 3.
    Score score = plainScore(7);
    for (int i = 2; i <= 4; ++i) score.measures[i].ending = 1;
    // Only the bracket's first measure gets a lift; measures 3 and 4 have none of their own, yet
    // their pieces must stand at the same height.
    score.measures[2].endingLift = 10;
    score.measures[3].breakAfter = true;
    const LaidOut laid = layOut(score);
    ASSERT_EQ(laid.layout.systems.size(), 2u);
    const LayoutSystem& s0 = laid.layout.systems[0];
    const LayoutSystem& s1 = laid.layout.systems[1];
    ASSERT_EQ(s0.measures.back().index, 3);
    const LayoutMeasure& m2 = s0.measures[2];
    const LayoutMeasure& m3 = s0.measures[3];
    const LayoutMeasure& m4 = s1.measures[0];
    const RecordingCanvas canvas = drawnPage(laid, 0);
    // An unlifted bracket stands 2 above the system's top; the lift of 10 raises it to 12 above.
    const double y0 = s0.top - 12;
    const double y1 = s1.top - 12;  // the lift of the bracket's first measure
    // The opening end is set 2 inside the barline. A bracket whose first measure opens a system
    // starts at 20 instead, as the next test shows.
    const double startX = m2.x0 + 2;
    // The line reaches x1 itself, without the inset of 2 that a closing end has, so it joins the
    // piece over measure 3 without a gap.
    EXPECT_EQ(linesAt(canvas, startX, y0, m2.x1, y0).size(), 1u);
    EXPECT_EQ(linesAt(canvas, startX, y0, startX, s0.top + 13).size(), 1u) << "opening hook";
    // A closing hook would stand at x1 - 2, so that is where its absence is checked; the same goes
    // for measure 3 below.
    EXPECT_TRUE(linesAt(canvas, m2.x1 - 2, y0, m2.x1 - 2, s0.top + 13).empty());
    EXPECT_EQ(linesAt(canvas, m3.x0, y0, m3.x1, y0).size(), 1u) << "runs on to the line's end";
    EXPECT_TRUE(linesAt(canvas, m3.x1 - 2, y0, m3.x1 - 2, s0.top + 13).empty());
    EXPECT_EQ(linesAt(canvas, m4.x0, y1, m4.x1 - 2, y1).size(), 1u) << "continues from x0";
    EXPECT_TRUE(linesAt(canvas, m4.x0, y1, m4.x0, s1.top + 13).empty());
    EXPECT_EQ(linesAt(canvas, m4.x1 - 2, y1, m4.x1 - 2, s1.top + 13).size(), 1u) << "closing hook";
    const auto labels = canvas.texts(QStringLiteral("1."));
    ASSERT_EQ(labels.size(), 1u) << "label on the first measure only";
    // The label's origin lies 4 right of the bracket's start and 7 below its line.
    EXPECT_EQ(labels[0].origin, QPointF(startX + 4, y0 + 7));
    EXPECT_EQ(labels[0].align, TextAlign::leftMiddle);
    EXPECT_DOUBLE_EQ(labels[0].font.pointSizeF(), 10);
    EXPECT_DOUBLE_EQ(linesAt(canvas, m3.x0, y0, m3.x1, y0)[0].stroke.width, 0.9);
    EXPECT_TRUE(handles(canvas).empty()) << "no handles without editing decorations";
}

// Covers a custom label, the start at the staff's edge and the two looks of a handle, selected and
// unselected.
TEST(EndingBrackets, LabelsStartXAndHandles) {
    // A second-time bracket opening a later system starts at x = 20.
    Score score = plainScore(4);
    // Two measures per line make measure 2 the first of system 1, which is what moves its
    // bracket's start to 20.
    score.measuresPerLine = 2;
    score.measures[2].ending = 2;
    score.measures[2].endingText = "2.-4.";
    score.measures[0].ending = 1;
    const LaidOut laid = layOut(score);
    const LayoutSystem& s1 = laid.layout.systems[1];
    ScoreRenderer::PageOptions options;
    // Handles are drawn only with the editing decorations on; this option switches them on.
    options.placeholders = true;
    options.selectedEnding = laid.score.measures[2].id;
    const RecordingCanvas canvas = drawnPage(laid, 0, options);
    // No lift is set, so the line stands at the base height of 2 above the top.
    const double y = s1.top - 2;
    EXPECT_EQ(linesAt(canvas, 20, y, 20, s1.top + 13).size(), 1u);
    const auto label = canvas.texts(QStringLiteral("2.-4."));
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].origin, QPointF(24, y + 7));
    // Measure 0 lies in the first system and is drawn first, so its handle is marks[0].
    const auto marks = handles(canvas);
    ASSERT_EQ(marks.size(), 2u);
    // Measure 0's handle: a stroked ring of 5; measure 2's, selected: a filled dot of 7.
    EXPECT_EQ(marks[0].kind, DrawItem::Kind::strokePath);
    EXPECT_NEAR(marks[0].bounds().width(), 5, 1e-6);
    EXPECT_NEAR(marks[0].color.alphaF(), 0.7, 0.01);
    EXPECT_EQ(marks[1].kind, DrawItem::Kind::fillPath);
    EXPECT_NEAR(marks[1].bounds().width(), 7, 1e-6);
    EXPECT_EQ(marks[1].bounds().center(), QPointF(20, y));
}

// One hand-made system holding measure 0 from 40 to 200 with notes at given x.
struct TailFixture {
    // Open to the tests, which set lifts and endings on it after construction; draw() reads them
    // when it makes the brackets.
    Score score;
    ScoreLayout layout;

    // Notes are given in playing order, each with the x of its head. The heads stand exactly
    // there, so the bracket ends can be worked out by hand without the spacing of a real layout.
    TailFixture(std::vector<std::pair<Note, double>> notes, std::optional<XSpan> placeholder = std::nullopt) {
        std::vector<Note> plain;
        for (const auto& [note, x] : notes) plain.push_back(note);
        score = scoreWith(plain, 2, 4);
        LayoutMeasure measure;
        measure.index = 0;
        measure.x0 = 40;
        measure.x1 = 200;
        measure.tail2Placeholder = placeholder;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            LayoutNote laid;
            // Taken back from the score rather than from the argument, so that it is the note as
            // scoreWith left it after refreshing the context.
            laid.note = score.measures[0].notes[i];
            laid.index = static_cast<std::int64_t>(i);
            laid.x = notes[i].second;
            laid.y = Staff::pitchY(top, laid.note.pitch);
            measure.notes.push_back(laid);
        }
        LayoutSystem system;
        system.top = top;
        system.measures = {measure};
        layout.systems = {system};
        layout.width = 740;
    }

    // Works on a copy of the layout, so one fixture can be drawn repeatedly with other options or
    // a changed score. The caller's systems are overwritten to cover the single system; the other
    // options pass through.
    RecordingCanvas draw(ScoreRenderer::PageOptions options = {}) const {
        options.systems = {0, 1};
        // The brackets are laid out from the score as the test has left it.
        ScoreLayout bracketed = layout;
        for (LayoutSystem& system : bracketed.systems) system.brackets = BracketLayout::of(score, system);
        RecordingCanvas canvas;
        ScoreRenderer::draw(canvas, score, bracketed, options);
        return canvas;
    }
};

// A note belonging to version v of the in-measure variant; notes without a variant are common to
// both versions and lie outside the brackets.
Note version(std::int64_t v, Value value = Value::eighth) {
    Note n(Pitch::c, value);
    n.variant = v;
    return n;
}

TEST(TailBrackets, EachVersionGetsItsBracketAndTheyMeetHalfwayWhenTheyOverlap) {
    // The base height of 2 above the top, raised by the tail lift of 6 set below.
    const double y = top - 2 - 6;
    struct Case {
        const char* name;
        double secondX;
        XSpan first, second;
    };
    // A bracket runs from 8 before its first head to 9 after its last: heads at 100 and 130 give
    // 92 to 139, and a second version at 170 gives 162 to 179. With the second head at 140 it
    // would start at 132, before 139; the two then meet at the middle, 135.5, each keeping 1.5
    // away, hence 134 and 137.
    const Case cases[] = {
        {"apart", 170, {92, 139}, {162, 179}},
        {"overlapping", 140, {92, 134}, {137, 149}},
    };
    for (const Case& c : cases) {
        TailFixture f({{Note(Pitch::c, Value::quarter), 60},
                       {version(1), 100},
                       {version(1), 130},
                       {version(2), c.secondX}});
        f.score.measures[0].tailLift = 6;
        const RecordingCanvas canvas = f.draw();
        // Serves both as the expected label, "1." or "2.", and as the suffix that tells the
        // brackets apart in a failure message.
        int number = 1;
        for (const XSpan& span : {c.first, c.second}) {
            EXPECT_EQ(linesAt(canvas, span.a, y, span.b, y).size(), 1u) << c.name << number;
            EXPECT_EQ(linesAt(canvas, span.a, y, span.a, top + 13).size(), 1u) << c.name << number;
            EXPECT_EQ(linesAt(canvas, span.b, y, span.b, top + 13).size(), 1u) << c.name << number;
            const auto label = canvas.texts(QStringLiteral("%1.").arg(number));
            ASSERT_EQ(label.size(), 1u) << c.name;
            EXPECT_EQ(label[0].origin, QPointF(span.a + 4, y + 7)) << c.name;
            ++number;
        }
    }
}

// No note belongs to version 2 here, so the second bracket can only come from the placeholder
// span.
TEST(TailBrackets, APlaceholderAreaGetsTheSecondBracketAndASelectedTailFillsEveryHandle) {
    TailFixture f({{version(1), 100}, {version(1), 130}}, XSpan{150, 190});
    // The same measure also carries a first-time bracket, so one measure id stands for three
    // handles: that bracket's and those of the two tails.
    f.score.measures[0].ending = 1;
    ScoreRenderer::PageOptions options;
    options.placeholders = true;
    options.selectedEnding = f.score.measures[0].id;
    options.selectedEndingIsTail = true;
    const RecordingCanvas canvas = f.draw(options);
    const double y = top - 2;
    // The placeholder's span is taken as it is, without the margins of 8 and 9 that are added
    // around heads.
    EXPECT_EQ(linesAt(canvas, 150, y, 190, y).size(), 1u);
    ASSERT_EQ(canvas.texts(QStringLiteral("2.")).size(), 1u);
    EXPECT_EQ(canvas.texts(QStringLiteral("2."))[0].origin, QPointF(154, y + 7));
    const auto marks = handles(canvas);
    ASSERT_EQ(marks.size(), 3u) << "bracket handle and both tail handles";
    for (const DrawItem& mark : marks) {
        EXPECT_EQ(mark.kind, DrawItem::Kind::fillPath);
        EXPECT_NEAR(mark.bounds().width(), 7, 1e-6);
    }
    // Selected as a bracket, not as a tail: the tails' handles stay rings.
    options.selectedEndingIsTail = false;
    const auto rings = handles(f.draw(options));
    ASSERT_EQ(rings.size(), 3u);
    // The one dot left is the handle of the first-time bracket; both tail handles share its
    // measure id but are not filled.
    EXPECT_EQ(std::count_if(rings.begin(), rings.end(),
                            [](const DrawItem& d) { return d.kind == DrawItem::Kind::fillPath; }),
              1);
}

// The score has no endings at all, so whatever bracket appears must come from the hand-made
// record. Its numbers are unrelated to the measure's real position, which shows that the drawing
// does not work them out again.
TEST(EndingBrackets, TheDrawingFollowsTheBracketRecords) {
    const LaidOut laid = layOut(plainScore(2));
    ScoreLayout layout = laid.layout;
    LayoutBracket piece;
    // Ties the record to a measure of the score; the selection below is matched through it.
    piece.measure = 1;
    piece.a = 100;
    piece.b = 180;
    piece.y = 30;
    piece.hookBottom = 60;
    piece.hookAtB = true;
    piece.label = "x.";
    layout.systems.at(0).brackets = {piece};
    ScoreRenderer::PageOptions options = pageOptions(laid, 0);
    options.placeholders = true;
    options.selectedEnding = laid.score.measures[1].id;
    RecordingCanvas canvas;
    // Called directly because drawnPage would draw laid.layout, not the altered copy.
    ScoreRenderer::draw(canvas, laid.score, layout, options);
    EXPECT_EQ(linesAt(canvas, 100, 30, 180, 30).size(), 1u);
    EXPECT_TRUE(linesAt(canvas, 100, 30, 100, 60).empty()) << "no hook where the record has none";
    EXPECT_EQ(linesAt(canvas, 180, 30, 180, 60).size(), 1u);
    ASSERT_EQ(canvas.texts(QStringLiteral("x.")).size(), 1u);
    // The same offsets of 4 and 7 as for a laid-out bracket, here from (100, 30).
    EXPECT_EQ(canvas.texts(QStringLiteral("x."))[0].origin, QPointF(104, 37));
    const auto marks = handles(canvas);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].kind, DrawItem::Kind::fillPath) << "its measure is the selected one";
    EXPECT_EQ(marks[0].bounds().center(), QPointF(100, 30));
}

}  // namespace
}  // namespace skerrowin
