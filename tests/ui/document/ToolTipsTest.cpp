// Tooltips as the windowed program shows them: a long help text as a
// paragraph at the readable width, every character of it shown as it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "tests/ui/document/PlaybackFixtures.h"
#include "ui/common/ToolTips.h"
#include "ui/document/PlaybackView.h"

namespace skerrowin::ui_test {
namespace {

// The lines a rich text shows in `font`.
QStringList shownLines(const QString& richText, const QFont& font = QApplication::font()) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setHtml(richText);
    return document.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n')).split(QLatin1Char('\n'));
}

// The text a rich text shows, its line breaks read as spaces.
QString shownText(const QString& richText) { return shownLines(richText).join(QLatin1Char(' ')); }

class ToolTipsTest : public ::testing::Test {
protected:
    ToolTipsTest() {
        // As the windowed start does; once for the whole test program.
        static const bool installed = [] {
            ToolTips::install(*qApp);
            return true;
        }();
        (void)installed;
    }
    ~ToolTipsTest() override { QToolTip::hideText(); }

    // The pointer rests on `widget`: the tooltip label then shown, if any.
    static QLabel* hover(QWidget& widget) {
        const QPoint inside(widget.width() / 2, widget.height() / 2);
        QHelpEvent rest(QEvent::ToolTip, inside, widget.mapToGlobal(inside));
        QApplication::sendEvent(&widget, &rest);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QStringLiteral("qtooltip_label") && window->isVisible())
                return qobject_cast<QLabel*>(window);
        return nullptr;
    }
    static int textWidth(const QLabel& label) { return label.contentsRect().width() - 2 * label.margin(); }
};

TEST_F(ToolTipsTest, TheIntroRollsHelpShowsAsAParagraphAtTheReadableWidth) {
    PlaybackFixture f;
    PlaybackHost host;
    host.setStore(f.store);
    host.resize(380, 420);
    host.show();
    QCheckBox& introRolls = host.view()->introRolls();
    const QString help = introRolls.toolTip();
    ASSERT_GT(help.size(), 150);
    EXPECT_FALSE(Qt::mightBeRichText(help)) << "the widget keeps its plain text";

    const QLabel* tip = hover(introRolls);
    ASSERT_NE(tip, nullptr);
    const int readable = ToolTips::readableWidth(QToolTip::font());
    EXPECT_LE(textWidth(*tip), readable);
    EXPECT_GT(textWidth(*tip), readable / 2) << "lines filled, not a narrow column";
    EXPECT_GE(tip->height(), 3 * tip->fontMetrics().lineSpacing());
    EXPECT_EQ(shownText(tip->text()), help) << "the whole text, in order";
}

TEST_F(ToolTipsTest, ATextThatLooksLikeMarkupShowsAsItIs) {
    QWidget tab;
    const QString title = QStringLiteral("Reel <b>forte</b> & \"Co\"");
    tab.setToolTip(title);
    tab.resize(120, 30);
    tab.show();
    const QLabel* tip = hover(tab);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(shownText(tip->text()), title);
    EXPECT_LE(textWidth(*tip), ToolTips::readableWidth(QToolTip::font()));
    EXPECT_EQ(tab.toolTip(), title);
}

// The lines paragraph() shows: each at most `width` wide, broken between
// words where they fit and inside a word only where it does not.
TEST(ToolTipParagraph, BreaksBetweenWordsAndKeepsItsOwnLines) {
    const QFont font = QApplication::font();
    const int width = 200;
    struct Case {
        const char* what;
        QString text;
        bool wraps;  // else the lines are the text's own
    };
    const std::vector<Case> cases{
        {"a short text", QStringLiteral("Pausa"), false},
        {"its own line break", QStringLiteral("Riprendi\nPausa"), false},
        {"a text wider than a line", QString(QStringLiteral("battuta ")).repeated(12).trimmed(), true},
        {"one word wider than a line", QString(QLatin1Char('m')).repeated(40), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = shownLines(ToolTips::paragraph(c.text, font, width), font);
        for (const QString& line : lines) EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), width);
        if (!c.wraps) {
            EXPECT_EQ(lines, c.text.split(QLatin1Char('\n')));
            continue;
        }
        EXPECT_GT(lines.size(), 1);
        // The spaces at the breaks are gone; a word is cut only when it must.
        EXPECT_EQ(lines.join(c.text.contains(QLatin1Char(' ')) ? QStringLiteral(" ") : QString()), c.text);
    }
}

}  // namespace
}  // namespace skerrowin::ui_test
