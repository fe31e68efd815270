// Names, titles and placement as plain functions.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "app/Titles.h"

namespace skerrowin {
namespace {

TEST(Titles, TheDocumentNameStandsInForAMissingTitle) {
    // The whole title is compared, with case and spaces: "UNTITLED" and " Senza titolo" with its
    // leading space are kept as real titles.
    const std::vector<std::pair<std::string, QString>> cases{
        {"Reel", "Reel"},          {"", "Documento"},        {"Senza titolo", "Documento"},
        {"Untitled", "Documento"}, {"UNTITLED", "UNTITLED"}, {" Senza titolo", " Senza titolo"},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(Titles::documentName(title), name) << title;
}

// Qt treats "[*]" in a widget's title as the place of its modified mark, so the text is compared
// on the native window, where Qt has already resolved that mark.
TEST(Titles, OutsideTextReachesTheWindowTitleUnchanged) {
    QWidget window;
    for (const QString text : {"a [*] b", "[*][*]", "[*]", "<i>x</i> & 100%", "plain"}) {
        window.setWindowTitle(Titles::windowTitle(text));
        // Asking for the id makes Qt create the native window; before that windowHandle() would be
        // null.
        window.winId();
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->title(), text) << text.toStdString();
    }
}

// An inserted name is not scanned again: “%@” filled with "%@ %1 %" keeps those characters as
// plain text.
TEST(Titles, TheNameTakesThePlaceOfEachPlaceholderAndIsNeverReadAsOne) {
    struct Case {
        const char* format;
        const char* name;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"Salvare “%@”?", "Reel", "Salvare “Reel”?"},
        {"%@ e %@", "A", "A e A"},
        {"“%@”", "%@ %1 %", "“%@ %1 %”"},
        {"no place", "Reel", "no place"},
        {"%@", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Titles::withName(QString::fromUtf8(c.format), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.expected))
            << c.format;
}

}  // namespace
}  // namespace skerrowin
