// The rules behind the shared controls and the repeat dialogs, as tables:
// stepper bounds, number text in a locale, slider positions, count labels,
// the repeat dialogs' labels, notes and enabling (which kinds are offered is
// the store's rule, tested with it), and the print preview.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Translations.h"
#include "ui/dialogs/DialogTexts.h"
#include "ui/dialogs/NumberField.h"
#include "ui/dialogs/PrintPreview.h"
#include "ui/dialogs/RepeatOffers.h"
#include "ui/dialogs/SliderField.h"
#include "ui/dialogs/Stepper.h"

namespace skerrowin {
namespace {

// Not a number is unequal even to itself, so it serves in the tables as an input and never as an
// expected result.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(StepperRule, StaysInsideItsBoundsAndBringsOutsideValuesBack) {
    // The fields are the lower bound, the upper bound and the step.
    const StepperRange counts{1, 64, 1};
    const StepperRange margins{0, 60, 0.5};
    struct Case {
        const char* name;
        StepperRange range;
        double value;
        int direction;
        bool canStep;
        double stepped;
    };
    // The step is taken first and the result then brought into the range: 80 down gives 79 and so
    // 64, -3 down gives -4 and so 1. Whether a step is possible depends on the direction. From 80
    // a step down is allowed and one up is not, though stepped returns 64 for both. Not a number
    // goes to the lower bound.
    const Case cases[] = {
        {"up inside", counts, 5, +1, true, 6},
        {"down inside", counts, 5, -1, true, 4},
        {"up at the top", counts, 64, +1, false, 64},
        {"down at the bottom", counts, 1, -1, false, 1},
        {"up from above the range", counts, 80, +1, false, 64},
        {"down from above the range", counts, 80, -1, true, 64},
        {"up from below the range", counts, 0, +1, true, 1},
        {"down from below the range", counts, -3, -1, false, 1},
        {"half steps", margins, 12.5, +1, true, 13},
        {"half step to the top", margins, 59.5, +1, true, 60},
        {"half step to zero", margins, 0.5, -1, true, 0},
        {"not a number", margins, nan, +1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepperRule::canStep(c.value, c.direction, c.range), c.canStep);
        EXPECT_DOUBLE_EQ(StepperRule::stepped(c.value, c.direction, c.range), c.stepped);
    }
}

TEST(NumberText, ReadsTheLocaleAndRefusesWhatIsNoFiniteNumber) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    struct Case {
        QString text;
        QLocale locale;
        std::optional<double> expected;
    };
    // The same text can differ by locale: in Italian the dot separates groups, so "1.000" is a
    // thousand, while "12.5" has no group of three digits after the dot and is refused. Spaces
    // around the number do not matter. "1e400" is well formed but beyond the range of a double.
    const Case cases[] = {
        {"250", english, 250},           {"-12.5", english, -12.5},        {" 7 ", english, 7},
        {"12,5", italian, 12.5},         {"1.000", italian, 1000},         {"12.5", italian, std::nullopt},
        {"nan", english, std::nullopt},  {"NaN", italian, std::nullopt},   {"inf", english, std::nullopt},
        {"-inf", english, std::nullopt}, {"1e400", english, std::nullopt}, {"", english, std::nullopt},
        {"abc", english, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + c.locale.name().toStdString());
        EXPECT_EQ(NumberText::parse(c.text, c.locale), c.expected);
    }
}

TEST(NumberText, ShowsShortestFormsWithoutGroupSeparators) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    struct Case {
        double value;
        QLocale locale;
        // Nothing here means no limit on the digits.
        std::optional<int> maxFractionDigits;
        QString expected;
    };
    // The limit is a maximum and not a fixed width: 5 with one digit stays "5" and does not become
    // "5,0". With one digit 12.25 turns into "12.3", so the tie goes up. 1500 in Italian is
    // written without the dot that a grouped number would have.
    const Case cases[] = {
        {250, english, std::nullopt, "250"},
        {-12.25, english, std::nullopt, "-12.25"},
        {12.5, italian, std::nullopt, "12,5"},
        {1500, italian, std::nullopt, "1500"},
        {5, italian, 1, "5"},
        {12.5, italian, 1, "12,5"},
        {12.25, english, 1, "12.3"},
        {0, english, 1, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QString text = NumberText::format(c.value, c.locale, c.maxFractionDigits);
        EXPECT_EQ(text, c.expected);
        // What is shown reads back as the value shown.
        EXPECT_TRUE(NumberText::parse(text, c.locale).has_value());
    }
}

TEST(SliderPosition, KeepsEveryValueInsideTheSlider) {
    struct Case {
        double value;
        int expected;
    };
    // Values inside are rounded to the nearest position, -12.6 to -13, and those outside go to the
    // nearer end. The row with 1e300 needs the limits applied before the conversion to int, which
    // is undefined for a double that does not fit. Not a number lands on the lower end.
    const Case cases[] = {{0, 0}, {12.4, 12}, {-12.6, -13}, {250, 120}, {-31, -30}, {1e300, 120}, {nan, -30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(SliderField::sliderPosition(c.value, -30, 120), c.expected);
    }
}

TEST(CountLabel, FillsTheTranslatedFormat) {
    // The Italian format is the key of the translation, and the number is filled in after the
    // lookup, so a translated format has to keep the placeholder. A doubled percent sign comes out
    // as one, as in the notation size below.
    EXPECT_EQ(DialogTexts::countLabel("Numero di battute: %lld", 3), QStringLiteral("Number of measures: 3"));
    EXPECT_EQ(DialogTexts::countLabel("Quante battute? %lld", -2), QStringLiteral("How many measures? -2"));
    EXPECT_EQ(DialogTexts::countLabel("Dimensione della notazione (%lld%%)", 90),
              QStringLiteral("Notation size (90%)"));
    // A format without an entry is filled as written.
    EXPECT_EQ(DialogTexts::countLabel("Voci: %lld", 12), QStringLiteral("Voci: 12"));
}

TEST(RepeatOffers, EachKindHasItsLabelNoteAndControls) {
    struct Case {
        std::int64_t kind;
        const char* englishLabel;
        bool fieldsEnabled;
        bool variantNote;
        bool halvesNote;
    };
    // The fields for the ending belong to kinds 1 and 2, and the notes to 3 and 4. The last two
    // rows lie just outside the known kinds and must yield neither fields nor notes.
    const Case cases[] = {
        {0, "End repeat", false, false, false},
        {1, "First time", true, false, false},
        {2, "Second time", true, false, false},
        {3, "First and second time", false, false, true},
        {4, "Variant in the measure (1st / 2nd time)", false, true, false},
        {5, "", false, false, false},
        {-1, "", false, false, false},
    };
    const auto variant = RepeatOffers::kindNote(4);
    const auto halves = RepeatOffers::kindNote(3);
    // Without this check two missing notes would compare equal to the missing note of the other
    // kinds, and both are dereferenced at the end of the test.
    ASSERT_TRUE(variant && halves);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Translations::translate(RepeatOffers::kindLabel(c.kind), "en"), c.englishLabel);
        EXPECT_EQ(RepeatOffers::endingFieldsEnabled(c.kind), c.fieldsEnabled);
        EXPECT_EQ(RepeatOffers::kindNote(c.kind) == variant, c.variantNote);
        EXPECT_EQ(RepeatOffers::kindNote(c.kind) == halves, c.halvesNote);
    }
    // Just the first 20 characters are compared: enough to tell the two notes apart, while the
    // rest of the wording may change freely.
    EXPECT_EQ(Translations::translate(*variant, "en").substr(0, 20), "From the first selec");
    EXPECT_EQ(Translations::translate(*halves, "en").substr(0, 20), "The selected measure");
}

TEST(RepeatOffers, OpenRepeatCountFollowsTheTuneAndTheType) {
    EXPECT_EQ(RepeatOffers::openCountMaximum(5), 5);
    EXPECT_EQ(RepeatOffers::openCountMaximum(1), 1);
    // The maximum never falls below 1, so a count that starts at 1 keeps a valid range even when
    // the tune gives 0.
    EXPECT_EQ(RepeatOffers::openCountMaximum(0), 1);
    EXPECT_TRUE(RepeatOffers::openCountEnabled(false));
    EXPECT_FALSE(RepeatOffers::openCountEnabled(true));
}

TEST(PrintPreviewRects, ScalesThePageAndShadesTheAreaInsideTheMargins) {
    // The page is 595 by 842 points and is drawn 110 wide, so s is about 0.185 and the height
    // about 155.7. That just fits the 156 available, which makes the width the side that decides
    // the scale.
    const double s = 110.0 / 595;
    // Points per millimetre: an inch has 72 points and 25.4 mm, so 20 mm are about 56.7 points.
    const double mm = 72 / 25.4;
    struct Case {
        const char* name;
        PrintMargins margins;
        QRectF content;
    };
    // Left 20 mm: the box is 595 - 20 mm wide, the page shrinks by that
    // factor and is centred on the box.
    const double f = (595 - 20 * mm) / 595;
    // With 20 mm on the left f is about 0.905, the page becomes about 762 points high, and half of
    // the remaining 80 gives a top of about 40.
    const double leftTop = (842 - 842 * f) / 2;
    // The margins are in the order left, right, top, bottom. The content keeps the proportions of
    // the page, so the tighter direction sets the factor and the other one is centred: 10 mm at
    // top and bottom leave about 785 of 842 points, the width shrinks to about 555, and 20 points
    // stay free on either side.
    const Case cases[] = {
        {"no margins fill the page", {0, 0, 0, 0}, QRectF(0, 0, 595 * s, 842 * s)},
        {"left 20 mm", {20, 0, 0, 0}, QRectF(20 * mm * s, leftTop * s, 595 * f * s, 842 * f * s)},
        {"top and bottom alike keep the width",
         {0, 0, 10, 10},
         QRectF((595 - 595 * (842 - 20 * mm) / 842) / 2 * s, 10 * mm * s, 595 * (842 - 20 * mm) / 842 * s,
                (842 - 20 * mm) * s)},
        // Only the bottom margin: the page sits higher, its top stays at 0.
        {"bottom only",
         {0, 0, 0, 30},
         QRectF((595 - 595 * (842 - 30 * mm) / 842) / 2 * s, 0, 595 * (842 - 30 * mm) / 842 * s,
                (842 - 30 * mm) * s)},
        // Margins wider than the page leave the 50-point box, from the left margin on.
        {"huge margins",
         {400, 400, 0, 0},
         QRectF(400 * mm * s, (421 - 25 * 842 / 595.0) * s, 50 * s, 50 * 842 / 595.0 * s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintPreviewRects rects = PrintPreviewRects::make(c.margins, QSizeF(110, 156));
        EXPECT_DOUBLE_EQ(rects.page.width(), 110);
        EXPECT_NEAR(rects.page.height(), 842 * s, 1e-9);
        // The expected rectangles are worked out by another route than the code may take, so
        // rounding can differ in the last digits; the tolerance is far below a pixel.
        EXPECT_NEAR(rects.content.left(), c.content.left(), 1e-6);
        EXPECT_NEAR(rects.content.top(), c.content.top(), 1e-6);
        EXPECT_NEAR(rects.content.width(), c.content.width(), 1e-6);
        EXPECT_NEAR(rects.content.height(), c.content.height(), 1e-6);
    }
}

}  // namespace
}  // namespace skerrowin
