/*
 * Checks how the texts of a page are named, styled, placed and measured, and which font families
 * are offered for them. A Score keeps styles, offsets and font names under each field's key;
 * PageTextFields joins them with the field's defaults into a QFont and an anchor, and TextMetrics
 * measures with that font. FreeTexts does the same from the style that a FreeText carries itself.
 * What fontconfig serves differs between machines, so the tests that rest on its substitutes ask
 * aliasFontsMissing first and skip themselves when a needed family is absent.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engraving/PageTexts.h"
#include "model/Translations.h"

namespace skerrowin {
namespace {

using F = PageTextField;

// These strings also index textStyles, textOffsets and textFonts. Renaming one would cut a field
// off from the settings stored under its old key.
TEST(PageTextFields, KeysAreTheCaseNames) {
    const char* const keys[] = {"title", "tuneType", "composer", "footerLeft", "footerRight"};
    // The loop runs over PageTextFields::all, so keys needs an entry for each field, in the same
    // order.
    for (std::size_t i = 0; i < PageTextFields::all.size(); ++i) {
        EXPECT_EQ(PageTextFields::key(PageTextFields::all[i]), keys[i]);
        EXPECT_EQ(PageTextFields::fromKey(keys[i]), PageTextFields::all[i]);
    }
    // The lookup respects case and answers an unknown key with an empty optional, not with some
    // default field.
    EXPECT_FALSE(PageTextFields::fromKey("Title").has_value());
}

TEST(PageTextFields, DefaultsAndStyleOverrides) {
    // A style of nullopt means that the score has no entry for the field, which is a different
    // case from an entry whose members are all absent.
    struct Case {
        F field;
        std::optional<TextStyle> style;
        double size;
        bool bold;
        bool italic;
    };
    // Each member falls back on its own. The title with bold set to false loses its default bold
    // but stays at 22, and the tune type with only a size of 18 stays italic.
    const Case cases[] = {
        {F::title, std::nullopt, 22, true, false},
        {F::tuneType, std::nullopt, 12, false, true},
        {F::composer, std::nullopt, 12, false, false},
        {F::footerLeft, std::nullopt, 12, false, false},
        {F::footerRight, std::nullopt, 12, false, false},
        {F::title, TextStyle{std::nullopt, false, std::nullopt}, 22, false, false},
        {F::tuneType, TextStyle{18.0, std::nullopt, std::nullopt}, 18, false, true},
        {F::composer, TextStyle{}, 12, false, false},  // all members absent: the defaults
        {F::footerRight, TextStyle{9.0, true, true}, 9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PageTextFields::key(c.field)));
        Score score;
        // The entry is made only when the case has a style; writing an empty one for the others
        // would leave the missing key untested.
        if (c.style) score.textStyles[std::string(PageTextFields::key(c.field))] = *c.style;
        EXPECT_EQ(PageTextFields::size(c.field, score), c.size);
        EXPECT_EQ(PageTextFields::isBold(c.field, score), c.bold);
        EXPECT_EQ(PageTextFields::isItalic(c.field, score), c.italic);
        const QFont font = PageTextFields::font(c.field, score);
        EXPECT_EQ(font.pointSizeF(), c.size);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
        // A size passed by the caller wins over both the style and the default, even over the 9
        // set for the right footer.
        EXPECT_EQ(PageTextFields::font(c.field, score, 33.0).pointSizeF(), 33);
    }
}

TEST(PageTextFields, AnchorsWithOffsets) {
    Score score;
    score.textOffsets["footerRight"] = TextOffset{-5, 3};
    score.textOffsets["title"] = TextOffset{10, -2};
    // The results are exact for these whole numbers, so the comparisons below need no tolerance.
    const double width = 740, height = 1096;
    struct Case {
        F field;
        double x, y;
        int align;
    };
    // The title is centred: 740 / 2 + 10 = 380, and 22 - 2 = 20. The composer keeps 20 from the
    // right edge, 720, and the footers 10 from the bottom, 1086. The align values -1, 0 and 1 say
    // that x is the left end, the middle or the right end of the text.
    const Case cases[] = {
        {F::title, 380, 20, 0},        {F::tuneType, 20, 52, -1},      {F::composer, 720, 52, 1},
        {F::footerLeft, 20, 1086, -1}, {F::footerRight, 715, 1089, 1},  // (740 - 20 - 5, height - 10 + 3)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PageTextFields::key(c.field)));
        const PageTextFields::Anchor a = PageTextFields::anchor(c.field, width, height, score);
        EXPECT_EQ(a.x, c.x);
        EXPECT_EQ(a.y, c.y);
        EXPECT_EQ(a.align, c.align);
    }
}

TEST(PageTextFields, FieldsOnEachPage) {
    Score score;
    // Pages count from 0. The three heading fields belong to the first page whatever this flag
    // says, so a later page has no field at all while the footers are off.
    score.footerEnabled = false;
    EXPECT_EQ(PageTextFields::onPage(0, score), (std::vector<F>{F::title, F::tuneType, F::composer}));
    EXPECT_TRUE(PageTextFields::onPage(1, score).empty());
    score.footerEnabled = true;
    EXPECT_EQ(PageTextFields::onPage(0, score),
              (std::vector<F>{F::title, F::tuneType, F::composer, F::footerLeft, F::footerRight}));
    EXPECT_EQ(PageTextFields::onPage(1, score), (std::vector<F>{F::footerLeft, F::footerRight}));
}

TEST(PageTextFields, Placeholders) {
    // The Italian text is also the key for the translation, so changing its wording without the
    // table would lose the English one.
    const struct {
        F field;
        const char* italian;
        const char* english;
    } cases[] = {
        {F::title, "Titolo", "Title"},
        {F::tuneType, "Tipo di brano", "Tune type"},
        {F::composer, "Autore", "Composer"},
        {F::footerLeft, "Testo a sinistra", "Left text"},
        {F::footerRight, "Testo a destra", "Right text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(PageTextFields::placeholder(c.field), c.italian);
        EXPECT_EQ(Translations::translate(PageTextFields::placeholder(c.field), "en"), c.english);
    }
}

TEST(PageTextFields, EmptyTextsMeasureTheirPlaceholder) {
    Score score;
    score.composer = "";
    const QFont font = PageTextFields::font(F::composer, score);
    const double placeholder =
        TextMetrics::width(font, QString::fromStdString(Translations::translate("Autore")));
    // Makes the last comparison of this test mean something: the placeholder must be clearly wider
    // than the single space measured there.
    EXPECT_GT(placeholder, 20);
    // An empty field is as wide as the placeholder shown in its place, so it still has an extent
    // on the page.
    EXPECT_DOUBLE_EQ(PageTextFields::textWidth(F::composer, score), placeholder);
    score.composer = " ";  // a space is a text, not an empty one
    EXPECT_DOUBLE_EQ(PageTextFields::textWidth(F::composer, score), TextMetrics::width(font, " "));
    EXPECT_LT(PageTextFields::textWidth(F::composer, score), placeholder);
}

// Qt's own sum of advances wraps around past about 33 million pixels.
TEST(TextMetrics, ATextOfMillionsOfLettersMeasuresItsWholeWidth) {
    const QFont font = TextMetrics::font(std::nullopt, 22, true, false);
    // Dividing a total by the width of one letter turns it back into a count of letters, which
    // makes the check independent of the font installed.
    const double one = TextMetrics::width(font, QStringLiteral("m"));
    ASSERT_GT(one, 5);
    // The first two lengths lie on either side of 4096. The third passes 33 million pixels as soon
    // as an m is wider than 11, since 3,000,000 x 11 = 33,000,000.
    for (const qsizetype letters : {4095, 4097, 3'000'000}) {
        SCOPED_TRACE(letters);
        // One part in a thousand is allowed, about 4 letters in 4095, for rounding; a sum that
        // wrapped around would miss by far more.
        EXPECT_NEAR(TextMetrics::width(font, QString(letters, QLatin1Char('m'))) / one,
                    static_cast<double>(letters), letters * 1e-3);
    }
    // A pair split between two pieces would measure as two missing glyphs.
    const QString pairs = QString(4095, QLatin1Char('m')) + QString::fromUtf8("\U0001D11E\U0001D11E");
    // The clef character takes two UTF-16 units, so the first one fills positions 4095 and 4096
    // and a cut after 4096 units would fall inside it. Cutting at 4095, as the expected sum does,
    // leaves both characters whole.
    EXPECT_NEAR(TextMetrics::width(font, pairs),
                TextMetrics::width(font, pairs.left(4095)) + TextMetrics::width(font, pairs.mid(4095)), 0.01);
}

TEST(TextMetrics, WidthsAreMeasuredAtSeventyTwoDpi) {
    // A point is one pixel at 72 dpi: the width must equal the width of the
    // same font set in pixels, whatever dpi the screen reports.
    for (double size : {10.0, 12.0, 22.0}) {
        const QFont font = TextMetrics::font(std::nullopt, size, false, false);
        QFont pixels = font;
        // Setting a pixel size replaces the point size, so the screen's dpi no longer matters for
        // this copy. The cast loses nothing because the sizes are whole.
        pixels.setPixelSize(static_cast<int>(size));
        const QString text = QStringLiteral("Scotland the Brave");
        EXPECT_NEAR(TextMetrics::width(font, text), QFontMetricsF(pixels).horizontalAdvance(text), 0.01)
            << size;
    }
}

TEST(TextMetrics, UnknownFamiliesFallBackToTheSystemFont) {
    const QFont system = TextMetrics::font(std::nullopt, 14, false, false);
    const QFont unknown = TextMetrics::font(std::string("No Such Family 123"), 14, false, false);
    // The unknown name is not kept in the font: both fonts carry the same family, and so the same
    // widths.
    EXPECT_EQ(system.family(), unknown.family());
    EXPECT_EQ(TextMetrics::width(system, "Reel"), TextMetrics::width(unknown, "Reel"));
    // QFontInfo gives the family that is really used, where QFont::family gives the one asked for.
    EXPECT_TRUE(TextMetrics::isInstalled(QFontInfo(system).family()));
}

TEST(FreeTexts, SizeFollowsTheFontNotTheText) {
    FreeText empty;
    const QSizeF box = FreeTexts::textSize(empty);
    // An empty text still gets a width of 24, so its box does not shrink to nothing.
    EXPECT_EQ(box.width(), 24);
    const double line = TextMetrics::lineHeight(FreeTexts::font(empty, 1));
    EXPECT_DOUBLE_EQ(box.height(), line + 2);
    // Bounds for the line height at the default size of 14, between 14 and 21, wide enough for
    // different system fonts.
    EXPECT_GT(line, 14);
    EXPECT_LT(line, 14 * 1.5);

    FreeText long_ = empty;
    long_.text = "Pipe Major Donald MacLean of Lewis";
    EXPECT_GT(FreeTexts::textSize(long_).width(), 150);
    // A long text grows only sideways: it is one line, and its height comes from the font alone.
    EXPECT_EQ(FreeTexts::textSize(long_).height(), box.height());

    FreeText unknownFont = long_;
    unknownFont.fontName = "Zapfino";
    // Where the family is installed its own measures apply, so the comparison holds only where the
    // name falls back to the system font.
    if (!TextMetrics::isInstalled("Zapfino")) {
        EXPECT_EQ(FreeTexts::textSize(unknownFont), FreeTexts::textSize(long_));
    }

    FreeText styled = long_;
    styled.style = TextStyle{28.0, true, true};
    // The second argument scales the size: 28 x 2 = 56.
    const QFont font = FreeTexts::font(styled, 2);
    EXPECT_EQ(font.pointSizeF(), 56);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    // Twice the size does not quite double the box, because the 2 added to the line height stays
    // the same. A line of 17 gives 19, and one of 34 gives 36, a ratio of about 1.89.
    EXPECT_GT(FreeTexts::textSize(styled).height(), box.height() * 1.8);
}

TEST(TextMetrics, DocumentSizesAreKeptUsable) {
    // Sizes are held between 1 and 1000 points when the font is made. NaN counts as 1 and infinity
    // as 1000, while 36 passes through unchanged.
    const struct {
        double size, points;
    } cases[] = {{std::nan(""), 1}, {-5, 1}, {0, 1}, {0.5, 1}, {36, 36}, {1e9, 1000}, {HUGE_VAL, 1000}};
    for (const auto& c : cases) {
        Score score;
        score.textStyles["composer"] = TextStyle{c.size, std::nullopt, std::nullopt};
        EXPECT_EQ(PageTextFields::font(F::composer, score).pointSizeF(), c.points) << c.size;
        // The composer is empty here, so this measures its placeholder at each size.
        EXPECT_TRUE(std::isfinite(PageTextFields::textWidth(F::composer, score)));
        FreeText text;
        // A free text keeps its size in its own style and not in the score, so the limits are
        // checked on that path as well.
        text.style.size = c.size;
        EXPECT_EQ(FreeTexts::font(text, 1).pointSizeF(), c.points) << c.size;
    }
}

TEST(PageTextFields, FontCandidatesAreTheFifteenFamiliesInMenuOrder) {
    const std::vector<QString> candidates = {
        "Helvetica Neue", "Arial",           "Avenir Next", "Futura",          "Gill Sans",
        "Optima",         "Times New Roman", "Georgia",     "Palatino",        "Baskerville",
        "Hoefler Text",   "Didot",           "Courier New", "Snell Roundhand", "Zapfino"};
    ASSERT_EQ(PageTextFields::fontCandidates.size(), candidates.size());
    // fromLatin1 gets a bare pointer and reads up to the terminating zero, so a candidate must be
    // a complete string literal and not a slice of a longer one.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        EXPECT_EQ(QString::fromLatin1(PageTextFields::fontCandidates[i].data()), candidates[i]) << i;
    // Addresses are compared, not contents: both calls must return the same list object, not one
    // built anew.
    EXPECT_EQ(&PageTextFields::fontChoices(), &PageTextFields::fontChoices());
}

// The metric-compatible families that fontconfig serves for some candidates
// (scripts/install-deps.sh installs them); nothing when they are there.
std::optional<std::string> aliasFontsMissing() {
    // The first missing family ends the search and becomes the reason shown for the skipped test.
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "P052"})
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family)))
            return std::string(family) + " is missing (fonts-liberation2, fonts-urw-base35)";
    return std::nullopt;
}

// A family counts when a font has its name, or when fontconfig maps the name
// to another font, not when it draws the name with the font that a name it
// does not know gets: the default font, or the default of the generic family
// it classes the name under (Georgia as serif, Zapfino as cursive).
TEST(TextMetrics, FamiliesCountWhenFontconfigServesThemNotWhenItFallsBack) {
    // GTEST_SKIP returns from the function it stands in, so it has to be in the test body; inside
    // the helper it would leave only the helper.
    if (const auto why = aliasFontsMissing()) GTEST_SKIP() << *why;
    const struct {
        const char* family;
        bool counts;
        // A metric-compatible family that fontconfig would serve for it.
        const char* unless = nullptr;
    } cases[] = {
        {"DejaVu Sans", true},                           // the default font itself, by its name
        {"Liberation Serif", true},    {"Arial", true},  // Liberation Sans
        {"Times New Roman", true},     {"Courier New", true}, {"Palatino", true},  // P052
        {"Helvetica", true},                                                       // Nimbus Sans
        {"No Such Family 123", false}, {"", false},           {"sans-serif", false}, {"serif", false},
        {"Georgia", false, "Gelasio"}, {"Zapfino", false},
    };
    // Only rows expected not to count can be passed over. Georgia, for one, is left out where
    // Georgia itself or Gelasio is installed, since it would then count rightly.
    for (const auto& c : cases) {
        const QString family = QString::fromLatin1(c.family);
        // A font of that very name, installed here, counts whatever the rule.
        if (!c.counts && (QFontDatabase::hasFamily(family) ||
                          (c.unless != nullptr && QFontDatabase::hasFamily(QString::fromLatin1(c.unless)))))
            continue;
        EXPECT_EQ(TextMetrics::isInstalled(family), c.counts) << "\"" << c.family << "\"";
    }
}

TEST(PageTextFields, FontChoicesAreTheCandidatesFontconfigServesInCandidateOrder) {
    if (const auto why = aliasFontsMissing()) GTEST_SKIP() << *why;
    // The expected list is built with isInstalled on the same machine, so the equality checks the
    // filter and the order without fixing which fonts are present.
    std::vector<QString> counted;
    for (const std::string_view candidate : PageTextFields::fontCandidates)
        if (const QString name = QString::fromLatin1(candidate.data()); TextMetrics::isInstalled(name))
            counted.push_back(name);
    const std::vector<QString>& choices = PageTextFields::fontChoices();
    EXPECT_EQ(choices, counted);
    const auto offered = [&](const char* family) {
        return std::find(choices.begin(), choices.end(), QString::fromLatin1(family)) != choices.end();
    };
    // Under the candidates' own names, not the families that draw them.
    for (const char* family : {"Arial", "Times New Roman", "Palatino", "Courier New"})
        EXPECT_TRUE(offered(family)) << family;
    // Those that the default font and the default cursive font draw here.
    for (const char* family : {"Helvetica Neue", "Zapfino"}) {
        // hasFamily looks for a font of that very name and so does not lean on the rule being
        // tested. Where such a font exists, offering it is right and nothing is checked.
        if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            EXPECT_FALSE(offered(family)) << family;
        }
    }
}

// A document names the candidate; the font fontconfig serves for it draws.
TEST(PageTextFields, ADocumentKeepsTheCandidatesNameThatAnotherFontDraws) {
    if (const auto why = aliasFontsMissing()) GTEST_SKIP() << *why;
    Score score;
    score.title = "Scotland the Brave";
    // Measured before a font is named, as the width in the system font to compare with below.
    const double systemWidth = PageTextFields::textWidth(F::title, score);
    score.textFonts["title"] = "Times New Roman";
    const QFont font = PageTextFields::font(F::title, score);
    // The font still asks for the name from the document, while QFontInfo in the next check tells
    // which family answers to it. Storing the substitute's name instead would change the document.
    EXPECT_EQ(font.families(), QStringList{"Times New Roman"});
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Serif");
    // The different width shows that the substitute is really used for measuring, and not just
    // reported.
    EXPECT_NE(PageTextFields::textWidth(F::title, score), systemWidth);
}

}  // namespace
}  // namespace skerrowin
