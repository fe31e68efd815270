// The page-level drawing: staff, clef, time signature, page texts, page
// numbers and free texts, on the recording canvas over real layouts.
#include <gtest/gtest.h>

#include "DrawingFixtures.h"
#include "engraving/Glyphs.h"
#include "model/Translations.h"

namespace skerrowin {
namespace {

using namespace drawing_test;

// No language is named here, so the expected text follows the default of translate and not one
// fixed language.
QString translated(const char* italian) { return QString::fromStdString(Translations::translate(italian)); }

TEST(PageDrawing, StaffOnEverySystemClefAndTimeOnTheFirstOnly) {
    Score score = plainScore(4);
    // Four measures at two a line give the two systems that the test needs to tell the first from
    // a later one.
    score.measuresPerLine = 2;
    score.timeNumerator = 12;
    score.timeDenominator = 8;
    const LaidOut laid = layOut(score);
    ASSERT_EQ(laid.layout.systems.size(), 2u);
    const RecordingCanvas canvas = drawnPage(laid, 0);
    const double w = laid.layout.width;
    for (const LayoutSystem& system : laid.layout.systems) {
        const double t = system.top;
        // The five staff lines stand 10 apart, the top one 28 below the system's top and the
        // bottom one 68. Both ends keep 20 from the page edges.
        for (double y : {t + 28, t + 38, t + 48, t + 58, t + 68}) {
            const auto line = linesAt(canvas, 20, y, w - 20, y);
            ASSERT_EQ(line.size(), 1u) << y;
            EXPECT_DOUBLE_EQ(line[0].stroke.width, 0.8);
        }
        // The line that opens the system joins the bottom staff line to the top one at the left
        // edge, and is heavier than the staff: 1.2 against 0.8.
        const auto opening = linesAt(canvas, 20, t + 68, 20, t + 28);
        ASSERT_EQ(opening.size(), 1u);
        EXPECT_DOUBLE_EQ(opening[0].stroke.width, 1.2);
    }
    const double t0 = laid.layout.systems[0].top;
    const auto clef = canvas.glyphs(Glyphs::gClef);
    // One clef on a page of two systems proves that the second system has none; the digit counts
    // below do the same for the time signature.
    ASSERT_EQ(clef.size(), 1u);
    // The clef's origin lies on the line at 58, the second from the bottom, which is the G line.
    EXPECT_EQ(clef[0].origin, QPointF(24, t0 + 58));
    // 12 over 8: two digits centred on x = 68 by their advances.
    const double one = Glyphs::advance(Glyphs::timeSig0 + 1, 40);
    // The advances are taken at size 40, as the digits are drawn; another size would shift the
    // expected centring.
    const double two = Glyphs::advance(Glyphs::timeSig0 + 2, 40);
    const auto ones = canvas.glyphs(Glyphs::timeSig0 + 1);
    const auto twos = canvas.glyphs(Glyphs::timeSig0 + 2);
    const auto eights = canvas.glyphs(Glyphs::timeSig0 + 8);
    ASSERT_EQ(ones.size(), 1u);
    ASSERT_EQ(twos.size(), 1u);
    ASSERT_EQ(eights.size(), 1u);
    // The pair is one + two wide, so the 1 starts half of that left of 68 and the 2 follows by the
    // advance of the 1. The lone 8 is centred by its own advance, one row of 20 lower.
    EXPECT_EQ(ones[0].origin, QPointF(68 - (one + two) / 2, t0 + 38));
    EXPECT_EQ(twos[0].origin, QPointF(68 - (one + two) / 2 + one, t0 + 38));
    EXPECT_EQ(eights[0].origin, QPointF(68 - Glyphs::advance(Glyphs::timeSig0 + 8, 40) / 2, t0 + 58));
}

TEST(PageDrawing, PageTextsStandAtTheirAnchorsInTheirFonts) {
    Score score = plainScore(2);
    score.title = "Mo Dhachaidh";
    score.tuneType = "March";
    score.composer = "Trad.";
    score.footerLeft = "left";
    score.footerRight = "right";
    // An offset is added to the field's anchor: the composer moves from (w - 20, 52) to (w - 25,
    // 55), while the fields without an entry stay where they are.
    score.textOffsets["composer"] = {-5, 3};
    const LaidOut laid = layOut(score);
    const RecordingCanvas canvas = drawnPage(laid, 0);
    const double w = laid.layout.width;
    const double h = laid.frame.pageHeightUnits();
    struct Expected {
        const char* text;
        QPointF at;
        TextAlign align;
        double size;
        bool bold, italic;
    };
    const Expected expected[] = {
        {"Mo Dhachaidh", {w / 2, 22}, TextAlign::center, 22, true, false},
        {"March", {20, 52}, TextAlign::leftMiddle, 12, false, true},
        {"Trad.", {w - 25, 55}, TextAlign::rightMiddle, 12, false, false},
        {"left", {20, h - 10}, TextAlign::leftMiddle, 12, false, false},
        {"right", {w - 20, h - 10}, TextAlign::rightMiddle, 12, false, false},
    };
    for (const Expected& e : expected) {
        const auto text = canvas.texts(QString::fromUtf8(e.text));
        // ASSERT and not EXPECT, because the lines below read text[0], which does not exist when
        // nothing was drawn.
        ASSERT_EQ(text.size(), 1u) << e.text;
        EXPECT_EQ(text[0].origin, e.at) << e.text;
        EXPECT_EQ(text[0].align, e.align) << e.text;
        EXPECT_DOUBLE_EQ(text[0].font.pointSizeF(), e.size) << e.text;
        EXPECT_EQ(text[0].font.bold(), e.bold) << e.text;
        EXPECT_EQ(text[0].font.italic(), e.italic) << e.text;
        EXPECT_EQ(text[0].color, QColor(Qt::black)) << e.text;
    }
    // The field being edited on the page is left out.
    ScoreRenderer::PageOptions hidden;
    // Only the page options change; the same layout is drawn again without the field.
    hidden.hiddenText = PageTextField::composer;
    EXPECT_TRUE(drawnPage(laid, 0, hidden).texts(QStringLiteral("Trad.")).empty());
}

TEST(PageDrawing, EmptyPageTextsShowGrayPlaceholdersOnlyWhenAsked) {
    Score score = plainScore(1);
    // The footers count as page fields only while they are enabled; without this line their two
    // placeholders would not appear.
    score.footerEnabled = true;
    const LaidOut laid = layOut(score);
    // No text at all is expected, which also rules out a page number on this single page.
    EXPECT_TRUE(drawnPage(laid, 0).ofKind(DrawItem::Kind::text).empty());
    ScoreRenderer::PageOptions editing;
    editing.placeholders = true;
    const RecordingCanvas canvas = drawnPage(laid, 0, editing);
    for (const char* placeholder :
         {"Titolo", "Tipo di brano", "Autore", "Testo a sinistra", "Testo a destra"}) {
        const auto text = canvas.texts(translated(placeholder));
        ASSERT_EQ(text.size(), 1u) << placeholder;
        EXPECT_EQ(text[0].color, ScoreRenderer::placeholderColor());
        // The tolerance is for the colour, which stores its alpha as an integer: 0.55 comes back
        // slightly rounded.
        EXPECT_NEAR(text[0].color.alphaF(), 0.55, 0.01);
    }
}

TEST(PageDrawing, LaterPagesNumberThemselvesAndMoveTheirSystemsUp) {
    Score score = plainScore(40);
    // Twenty systems, enough to overflow the first page. The number of pages is asserted before
    // the loop looks at the first two.
    score.measuresPerLine = 2;
    score.footerLeft = "foot";
    const LaidOut laid = layOut(score);
    ASSERT_GE(laid.pages.size(), 2u);
    const double w = laid.layout.width;
    const double h = laid.frame.pageHeightUnits();
    for (std::size_t k = 0; k < 2; ++k) {
        const RecordingCanvas canvas = drawnPage(laid, k);
        // Pages count from 0 in the layout and from 1 on paper.
        const auto number = canvas.texts(QString::number(k + 1));
        ASSERT_EQ(number.size(), 1u) << k;
        EXPECT_EQ(number[0].origin, QPointF(w - 20, 10));
        EXPECT_EQ(number[0].align, TextAlign::rightMiddle);
        ASSERT_EQ(canvas.texts(QStringLiteral("foot")).size(), 1u);
        EXPECT_EQ(canvas.texts(QStringLiteral("foot"))[0].origin.y(), h - 10) << "footer on every page";
        // The page's first system stands topOffset (0) below the notation top;
        // on the first page below the title area of 56.
        const LayoutSystem& first =
            laid.layout.systems[static_cast<std::size_t>(laid.pages[k].systems.lower)];
        const double expectedTop = k == 0 ? 56 : 0;
        // System tops run on through the whole layout, so a page finds its own positions by taking
        // away its yOffset. Comparing with the drawn staff line then shows that the drawing moves
        // by the same amount: y = 84 on the first page and 28 on the second.
        EXPECT_NEAR(first.top - laid.pages[k].yOffset, expectedTop, 1e-9);
        EXPECT_EQ(linesAt(canvas, 20, expectedTop + 28, w - 20, expectedTop + 28).size(), 1u) << k;
    }
    EXPECT_TRUE(drawnPage(layOut(plainScore(2)), 0).texts(QStringLiteral("1")).empty())
        << "a one-page tune has no page number";
}

TEST(PageDrawing, FreeTextsOnTheirPageWithASelectionFrame) {
    Score score = plainScore(1);
    // Four texts for four outcomes: one is drawn, one belongs to page 1, one has nothing to draw
    // and one is hidden by its id while it is edited.
    FreeText shown{Uuid::make(), 0, 100, 200, "shown", std::nullopt, {}};
    FreeText elsewhere{Uuid::make(), 1, 100, 200, "elsewhere", std::nullopt, {}};
    FreeText empty{Uuid::make(), 0, 100, 300, "", std::nullopt, {}};
    FreeText edited{Uuid::make(), 0, 100, 400, "edited", std::nullopt, {}};
    score.freeTexts = {shown, elsewhere, empty, edited};
    const LaidOut laid = layOut(score);
    ScoreRenderer::PageOptions options;
    options.hiddenFree = edited.id;
    options.selectedFree = shown.id;
    const RecordingCanvas canvas = drawnPage(laid, 0, options);
    const auto texts = canvas.ofKind(DrawItem::Kind::text);
    // A single text on the canvas proves the three omissions at once, since this score has no page
    // texts to draw either.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("shown"));
    EXPECT_EQ(texts[0].origin, QPointF(100, 200));
    EXPECT_EQ(texts[0].align, TextAlign::leftMiddle);
    // The style is left empty, so this is the default size of a free text.
    EXPECT_DOUBLE_EQ(texts[0].font.pointSizeF(), 14);
    const QSizeF size = FreeTexts::textSize(shown);
    // The dash of 3 and 2 is what tells the selection frame from other stroked paths.
    const auto frames = canvas.select([](const DrawItem& item) {
        return item.kind == DrawItem::Kind::strokePath && item.stroke.dash == std::vector<double>{3, 2};
    });
    ASSERT_EQ(frames.size(), 1u);
    // The text starts at x = 100 and is centred on y = 200. The frame leaves 4 at each side, hence
    // 96 and width + 8, and 2 above and below, hence height + 4.
    EXPECT_EQ(frames[0].bounds(),
              QRectF(96, 200 - size.height() / 2 - 2, size.width() + 8, size.height() + 4));
    EXPECT_EQ(frames[0].color, ScoreRenderer::accentColor());
}

}  // namespace
}  // namespace skerrowin
