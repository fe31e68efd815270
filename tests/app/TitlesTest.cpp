// Names, titles and placement as plain functions.
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "app/Titles.h"
#include "ui/shell/WindowPlacement.h"

namespace skerrowin {
namespace {

TEST(Titles, TheDocumentNameStandsInForAMissingTitle) {
    const std::vector<std::pair<std::string, QString>> cases{
        {"Reel", "Reel"},          {"", "Documento"},        {"Senza titolo", "Documento"},
        {"Untitled", "Documento"}, {"UNTITLED", "UNTITLED"}, {" Senza titolo", " Senza titolo"},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(Titles::documentName(title), name) << title;
}

TEST(Titles, OutsideTextReachesTheWindowTitleUnchanged) {
    QWidget window;
    for (const QString text : {"a [*] b", "[*][*]", "[*]", "<i>x</i> & 100%", "plain"}) {
        window.setWindowTitle(Titles::windowTitle(text));
        window.winId();
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->title(), text) << text.toStdString();
    }
}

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

TEST(WindowPlacement, KeepsTheOffsetAndStaysInsideTheNewArea) {
    struct Case {
        const char* what;
        QRect frame;
        QRect from;
        QRect to;
        QPoint expected;
    };
    const QRect left(0, 25, 1440, 875);
    const QRect right(1440, 0, 1920, 1080);
    const std::vector<Case> cases{
        {"100 right of the old area's edge lands 100 right of the new one's",
         {100, 125, 400, 300},
         left,
         right,
         {1540, 100}},
        {"overhanging the right edge is pushed back",
         {1300, 125, 400, 300},
         left,
         {1440, 0, 1500, 900},
         {2540, 100}},
        {"wider than the new area: its right edge on the area's",
         {0, 25, 1600, 300},
         right,
         {0, 0, 1000, 800},
         {-600, 25}},
        {"taller than the new area: its top edge on the area's", {1440, 0, 400, 1000}, right, left, {0, 25}},
        {"left of the area is pulled in", {-50, 40, 400, 300}, left, right, {1440, 15}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::moved(c.frame, c.from, c.to), c.expected) << c.what;
}

}  // namespace
}  // namespace skerrowin
