// Without the music font (here: no GUI application, so no font engine) every
// element is still drawn, with the fallback shapes. Runs without
// GuiTestEnvironment.
#include <gtest/gtest.h>

#include "DrawingFixtures.h"
#include "engraving/Glyphs.h"

namespace skerrowin {
namespace {

using namespace drawing_test;

TEST(DrawingWithoutFont, HeadsFlagsAndGracenotesFallBackToDrawnShapes) {
    ASSERT_FALSE(Glyphs::outline(Glyphs::noteheadBlack, 40)) << "the font must be missing here";
    // 5/8: a quarter with a G gracenote, then an eighth and a sixteenth alone,
    // then a half note with a doubling.
    const RecordingCanvas canvas =
        drawnNotes(scoreWith({Note(Pitch::lowA, Value::quarter, false, Ornament::graceG),
                              Note(Pitch::b, Value::eighth), Note(Pitch::c, Value::sixteenth)},
                             5, 8));
    EXPECT_TRUE(canvas.ofKind(DrawItem::Kind::glyph).empty());
    const auto filled = canvas.ofKind(DrawItem::Kind::fillPath);
    // Heads: ellipses 11 x 7.8 turned by -0.35 rad, centred on the note.
    std::vector<QPointF> heads;
    for (const DrawItem& item : filled)
        if (item.bounds().width() > 10 && item.bounds().width() < 12) heads.push_back(item.bounds().center());
    ASSERT_EQ(heads.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(heads[i].x(), 60.0 * (i + 1), 1e-6);
        EXPECT_NEAR(heads[i].y(), Staff::pitchY(top, static_cast<Pitch>(i + 1)), 1e-6);
    }
    // The gracenote head: a small ellipse 5.6 x 4 at (45, high G).
    const auto grace = canvas.select([](const DrawItem& item) {
        return item.kind == DrawItem::Kind::fillPath && item.bounds().width() > 4 &&
               item.bounds().width() < 6;
    });
    ASSERT_EQ(grace.size(), 1u);
    EXPECT_NEAR(grace[0].bounds().center().x(), 45, 1e-6);
    EXPECT_NEAR(grace[0].bounds().center().y(), Staff::pitchY(top, Pitch::highG), 1e-6);
    // Flags: two curves for the lone gracenote, one for the eighth, two for
    // the sixteenth, stroked in ink.
    const auto curves = canvas.ofKind(DrawItem::Kind::strokePath);
    ASSERT_EQ(curves.size(), 5u);
    const double stemTop = Staff::pitchY(top, Pitch::highG) - 20;
    EXPECT_EQ(QPointF(curves[0].path.elementAt(0)), QPointF(48, stemTop));
    EXPECT_EQ(QPointF(curves[1].path.elementAt(0)), QPointF(48, stemTop + 3.5));
    EXPECT_DOUBLE_EQ(curves[0].stroke.width, 1.2);
    const double yb = Staff::pitchY(top, Pitch::b);
    EXPECT_EQ(QPointF(curves[2].path.elementAt(0)), QPointF(115, yb + 32));
    EXPECT_EQ(QPointF(curves[2].path.currentPosition()), QPointF(123, yb + 21));
    EXPECT_DOUBLE_EQ(curves[2].stroke.width, 1.4);
    const double yc = Staff::pitchY(top, Pitch::c);
    EXPECT_EQ(QPointF(curves[4].path.elementAt(0)), QPointF(175, yc + 32 - 5));

    // Whole and half heads are outlines, stroked 1.3 wide.
    const RecordingCanvas open =
        drawnNotes(scoreWith({Note(Pitch::b, Value::half), Note(Pitch::b, Value::half)}, 2, 2));
    const auto rings = open.ofKind(DrawItem::Kind::strokePath);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_DOUBLE_EQ(rings[0].stroke.width, 1.3);
}

TEST(DrawingWithoutFont, TheClefComesFromOurOutlineAndTheTimeAsText) {
    const LaidOut laid = layOut(plainScore(2));
    const RecordingCanvas canvas = drawnPage(laid, 0);
    const double t = laid.layout.systems.at(0).top;
    ASSERT_TRUE(ScoreRenderer::clefPath().has_value());
    const auto clef = canvas.select([&](const DrawItem& item) {
        return item.kind == DrawItem::Kind::fillPath && item.bounds().height() > 60;
    });
    ASSERT_EQ(clef.size(), 1u);
    const QRectF box = clef[0].bounds();
    EXPECT_NEAR(box.left(), 24, 1e-6);
    EXPECT_NEAR(box.top(), t + 14.08, 1e-6);
    EXPECT_NEAR(box.height(), 70.24, 1e-6);
    for (const auto& [digit, y] : {std::pair{"2", t + 38}, std::pair{"4", t + 58}}) {
        const auto text = canvas.texts(QString::fromLatin1(digit));
        ASSERT_EQ(text.size(), 1u) << digit;
        EXPECT_EQ(text[0].origin, QPointF(68, y));
        EXPECT_EQ(text[0].align, TextAlign::center);
        EXPECT_DOUBLE_EQ(text[0].font.pointSizeF(), 22);
        EXPECT_TRUE(text[0].font.bold());
    }
}

}  // namespace
}  // namespace skerrowin
