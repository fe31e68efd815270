// The margin box, the uniform shrink that keeps a page's proportions, and the
// four margins kept in the settings.
#include <gtest/gtest.h>

#include "engraving/PrintMargins.h"
#include "platform/headless/Settings.h"
#include "platform/headless/UserPrintMarginSettings.h"

namespace skerrowin {
namespace {

// The page is shrunk by one factor until it fits the box left by the margins, then placed in that
// box. The expected values are written as formulas so each can be followed by hand.
TEST(PrintMargins, ContentRectKeepsThePageProportionsInsideTheMarginBox) {
    const QRectF portrait(0, 0, 595, 842);
    // Points per millimetre: margins are in millimetres, rects in points, so 10 mm is 28.35
    // points.
    const double k = 72 / 25.4;
    struct Case {
        const char* name;
        // In the order left, right, top, bottom.
        PrintMargins margins;
        QRectF page;
        QRectF expected;
    };
    const double s = (595 - 20 * k) / 595;  // left and right 10 mm
    // Two margins of 200 mm take 1133.86 points from a 595-point page. The box is then held at 50
    // points, starting at the left margin, and the height follows at 842 * 50 / 595 = 70.76.
    const double narrow = 50.0 / 595;       // a box raised to 50 points
    // Unused space is split evenly. With 20 mm at the top the height is 785.31 and the width
    // 554.94, so x is (595 - 554.94) / 2 = 20.03. The page's own origin is added too: 7 + 28.35 =
    // 35.35 in the last case.
    const Case cases[] = {
        {"no margins: the page itself", {0, 0, 0, 0}, portrait, portrait},
        {"10 mm at the sides", {10, 10, 0, 0}, portrait, {10 * k, (842 - 842 * s) / 2, 595 * s, 842 * s}},
        {"top margin: the page sits at the bottom (y up)",
         {0, 0, 20, 0},
         portrait,
         {(595 - 595 * (842 - 20 * k) / 842) / 2, 0, 595 * (842 - 20 * k) / 842, 842 - 20 * k}},
        {"margins wider than the page: a 50-point box",
         {200, 200, 0, 0},
         portrait,
         {200 * k + 25 - 25, 421 - 842 * narrow / 2, 50, 842 * narrow}},
        {"landscape page with an offset origin",
         {0, 0, 0, 10},
         QRectF(5, 7, 842, 595),
         {5 + (842 - 842 * (595 - 10 * k) / 595) / 2, 7 + 10 * k, 842 * (595 - 10 * k) / 595, 595 - 10 * k}},
    };
    for (const Case& c : cases) {
        const QRectF r = c.margins.contentRect(c.page);
        EXPECT_NEAR(r.x(), c.expected.x(), 1e-9) << c.name;
        EXPECT_NEAR(r.y(), c.expected.y(), 1e-9) << c.name;
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9) << c.name;
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9) << c.name;
    }
    // The worked example: 538.31 x 761.77 points, s = 0.9047.
    const QRectF example = PrintMargins{10, 10, 0, 0}.contentRect(portrait);
    EXPECT_NEAR(example.width(), 538.31, 0.005);
    EXPECT_NEAR(example.height(), 761.77, 0.005);
}

TEST(PrintMargins, LoadAndSaveTheFourSettings) {
    const char* keys[] = {"printMarginLeft", "printMarginRight", "printMarginTop", "printMarginBottom"};
    platform::UserPrintMarginSettings settings;
    // The settings outlive a single object, so values left by an earlier run are removed first.
    for (const char* key : keys) platform::Settings::remove(QString::fromLatin1(key));
    EXPECT_EQ(PrintMargins::load(settings), (PrintMargins{0, 0, 0, 0})) << "missing keys read as 0";
    // Loading must not store the zeros it falls back to.
    for (const char* key : keys) EXPECT_FALSE(platform::Settings::value(QString::fromLatin1(key)).isValid());

    const PrintMargins margins{12.5, 0, -3, 250};  // no limits on stored values
    margins.save(settings);
    EXPECT_EQ(PrintMargins::load(settings), margins);
    // Reads one key directly, since a round trip alone would also pass if save and load used the
    // same wrong names.
    EXPECT_DOUBLE_EQ(platform::Settings::value(QStringLiteral("printMarginLeft")).toDouble(), 12.5);

    // A hand-edited value that is no number, or no finite one, reads as 0.
    platform::Settings::setValue(QStringLiteral("printMarginTop"), QStringLiteral("wide"));
    // Qt converts this text to a double without an error, so a check that the conversion worked is
    // not enough; the value must be finite too.
    platform::Settings::setValue(QStringLiteral("printMarginBottom"), QStringLiteral("nan"));
    // Each bad value falls back by itself; the left margin keeps its 12.5.
    EXPECT_EQ(PrintMargins::load(settings), (PrintMargins{12.5, 0, 0, 0}));
}

}  // namespace
}  // namespace skerrowin
