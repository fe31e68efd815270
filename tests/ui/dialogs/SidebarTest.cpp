// The new-tune window's sidebar: the language menu's order, the version, the
// language change with its restart, and the links.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "tests/ui/dialogs/DialogFixtures.h"
#include "ui/common/Theme.h"
#include "ui/dialogs/SetupChoices.h"
#include "ui/dialogs/SetupSidebar.h"

namespace skerrowin::app_test {
namespace {

std::vector<std::string> codes(const std::vector<SetupChoices::Language>& languages) {
    std::vector<std::string> result;
    for (const auto& language : languages) result.emplace_back(language.code);
    return result;
}

TEST(SetupChoices, TheSystemsFirstLanguageLeadsTheMenuWhenItIsOneOfOurs) {
    struct Case {
        QStringList preferred;
        std::vector<std::string> order;
    };
    // Only the first preferred language decides, by its language part, whatever the case or
    // separator: "EN_us" counts as "en". French first gives Italian the lead even with English
    // second, while an empty list gives it to English.
    const std::vector<Case> cases{
        {{QStringLiteral("en")}, {"en", "it"}},
        {{QStringLiteral("en-GB"), QStringLiteral("it-IT")}, {"en", "it"}},
        {{QStringLiteral("EN_us")}, {"en", "it"}},
        {{QStringLiteral("it-IT"), QStringLiteral("en")}, {"it", "en"}},
        {{QStringLiteral("fr-FR"), QStringLiteral("en")}, {"it", "en"}},
        {{}, {"en", "it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preferred.join(QLatin1Char(',')).toStdString());
        const auto languages = SetupChoices::languages(c.preferred);
        EXPECT_EQ(codes(languages), c.order);
        // Name and flag must follow the code and not the position, so they are checked in both
        // orders.
        for (const auto& language : languages) {
            const bool italian = language.code == "it";
            EXPECT_EQ(language.name, italian ? QStringLiteral("Italiano") : QStringLiteral("English"));
            EXPECT_EQ(language.flag,
                      italian ? QStringLiteral(":/flags/it.svg") : QStringLiteral(":/flags/gb.svg"));
        }
    }
}

TEST(SetupChoices, TheVersionFallsBackToZeroPointOne) {
    EXPECT_EQ(SetupChoices::version(QStringLiteral("0.1.4")), QStringLiteral("0.1.4"));
    // A null QString stands for an application that has no version set.
    EXPECT_EQ(SetupChoices::version(QString()), QStringLiteral("0.1"));
    EXPECT_EQ(SetupChoices::versionLine(QStringLiteral("0.1.4")), QStringLiteral("Versione 0.1.4"));
}

TEST(SetupChoices, TheFormsMenus) {
    const QStringList templates = SetupChoices::templateTitles();
    ASSERT_EQ(templates.size(), 15);
    EXPECT_EQ(templates.front(), QStringLiteral("2/4 March 2 parti"));
    EXPECT_EQ(templates[2], QStringLiteral("3/4 Retreat"));
    EXPECT_EQ(templates.back(), QStringLiteral("Personalizzato"));
    EXPECT_EQ(SetupChoices::timeTitles(), (QStringList{"2/4", "3/4", "4/4", "2/2", "6/8", "9/8", "12/8"}));
    // The index is a position in timeTitles(): 12/8 is the seventh title, hence 6. A time missing
    // from the menu, such as 5/4, gives -1.
    EXPECT_EQ(SetupChoices::timeIndex({12, 8}), 6);
    EXPECT_EQ(SetupChoices::timeIndex({5, 4}), -1);
}

// The reference is bound to the sidebar inside w, so w has to be declared first: members are
// initialised in the order they are declared.
class Sidebar : public ::testing::Test {
protected:
    SingleWindowFixture w;
    SetupSidebar& sidebar = w.setup().sidebar();

    // Picks the menu entry of `code` as the user would.
    void pick(const QString& code) {
        QComboBox& menu = sidebar.languageMenu();
        const int index = menu.findData(code);
        // A failed ASSERT here leaves only pick(); the calling test runs on.
        ASSERT_GE(index, 0);
        menu.setCurrentIndex(index);
        // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the
        // signal is sent by hand after the index has changed.
        emit menu.activated(index);
    }
    QString shown() { return sidebar.languageMenu().currentData().toString(); }
};

TEST_F(Sidebar, ShowsTheVersionAndTheLanguageInForce) {
    EXPECT_EQ(shown(), QStringLiteral("it"));
    bool versionShown = false;
    // Any one label with the right text is enough, so the test does not depend on where the
    // version stands in the sidebar.
    for (const QLabel* label : sidebar.findChildren<QLabel*>())
        versionShown |= label->text() == SetupChoices::versionLine(
                                             SetupChoices::version(QCoreApplication::applicationVersion()));
    EXPECT_TRUE(versionShown);
}

// The flags are pictures beside the names, never emoji, which most desktops
// have no font for: the Italian tricolour and the Union Jack, probed at
// points of the menu's own icons.
TEST_F(Sidebar, TheLanguageMenuShowsEachNameBesideItsFlag) {
    struct Probe {
        QPointF at;  // a fraction of the flag's width and height
        QColor colour;
    };
    // English is probed at the red centre of the cross and at a patch of blue near the top edge,
    // left of the middle. On a 20 x 15 icon, {0.27, 0.03} is 5.4 by 0.45, which rounds to pixel
    // (5, 0).
    const std::vector<std::pair<QString, std::vector<Probe>>> flags{
        {QStringLiteral("it"),
         {{{0.15, 0.5}, QColor(0x00, 0x92, 0x46)},
          {{0.5, 0.5}, Qt::white},
          {{0.85, 0.5}, QColor(0xce, 0x2b, 0x37)}}},
        {QStringLiteral("en"),
         {{{0.5, 0.5}, QColor(0xc8, 0x10, 0x2e)}, {{0.27, 0.03}, QColor(0x01, 0x21, 0x69)}}},
    };
    QComboBox& menu = sidebar.languageMenu();
    for (const auto& [code, probes] : flags) {
        SCOPED_TRACE(code.toStdString());
        const int index = menu.findData(code);
        ASSERT_GE(index, 0);
        EXPECT_EQ(menu.itemText(index),
                  code == "it" ? QStringLiteral("Italiano") : QStringLiteral("English"));
        const QImage flag = menu.itemIcon(index).pixmap(menu.iconSize()).toImage();
        ASSERT_FALSE(flag.isNull());
        // Cross-multiplied to stay in whole numbers: 20 x 15 gives 60 on both sides, where a
        // division would round.
        EXPECT_EQ(flag.width() * 3, flag.height() * 4) << "a 4 x 3 flag";
        for (const Probe& probe : probes) {
            const QColor seen =
                flag.pixelColor(QPointF(probe.at.x() * flag.width(), probe.at.y() * flag.height()).toPoint());
            EXPECT_EQ(seen.rgb(), probe.colour.rgb()) << probe.at.x() << "," << probe.at.y();
        }
    }
}

TEST_F(Sidebar, TheLanguageInForceAsksNothing) {
    pick(QStringLiteral("it"));
    EXPECT_TRUE(w.f.alerts->asked.empty());
    EXPECT_EQ(w.f.relauncher->relaunches, 0);
}

TEST_F(Sidebar, CancellingTheRestartShowsTheLanguageInForceAgain) {
    // An answer is the index of the button pressed: 0 restarts, 1 cancels.
    w.f.alerts->answers = {1};  // "Annulla"
    pick(QStringLiteral("en"));
    ASSERT_EQ(w.f.alerts->asked.size(), 1u);
    EXPECT_EQ(w.f.alerts->asked[0].message,
              QStringLiteral("Per cambiare lingua è necessario riavviare Skerrowin."));
    EXPECT_EQ(shown(), QStringLiteral("it"));
    EXPECT_EQ(w.f.relauncher->relaunches, 0);
    // The choice must not be stored either, or it would outlive the cancelled restart.
    EXPECT_TRUE(w.f.settings->values.empty());
    EXPECT_EQ(w.f.host->quits, 0);
}

TEST_F(Sidebar, AgreeingRestartsInTheOtherLanguage) {
    w.f.alerts->answers = {0};  // "Riavvia"
    pick(QStringLiteral("en"));
    // Agreeing takes three effects together: the language is stored, a relaunch is requested and
    // the running application quits, each of the last two once.
    EXPECT_EQ(w.f.settings->values[QStringLiteral("language")], QStringLiteral("en"));
    EXPECT_EQ(w.f.relauncher->relaunches, 1);
    EXPECT_EQ(w.f.host->quits, 1);
}

TEST_F(Sidebar, TheLinksOpenTheGuideAndTheNewsAboveTheNewTuneWindow) {
    const std::vector<std::pair<QString, Scene>> links{{QStringLiteral("Guida introduttiva"), Scene::help},
                                                       {QStringLiteral("Novità di Skerrowin"), Scene::news}};
    for (const auto& [text, scene] : links) {
        SCOPED_TRACE(text.toStdString());
        QAbstractButton* link = buttonNamed(sidebar, text);
        ASSERT_NE(link, nullptr);
        QTest::mouseClick(link, Qt::LeftButton);
        // Has to hold before the window is looked up, since the next lines use the pointer
        // unchecked.
        ASSERT_TRUE(w.f.app->isShown(scene));
        QWidget* window = w.windows().window(scene);
        EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Again while open: the same window comes to the front again.
        w.f.host->presented.clear();
        QTest::mouseClick(link, Qt::LeftButton);
        // The same pointer shows that the second click made no second window.
        EXPECT_EQ(w.windows().window(scene), window);
        ASSERT_FALSE(w.f.host->presented.empty());
        EXPECT_EQ(w.f.host->presented.back(), window);
    }
}

// The links take Tab and show it with a ring in the accent colour; they
// light up under the pointer.
TEST_F(Sidebar, ALinkShowsTheKeyboardWithARingAndThePointerWithALight) {
    QAbstractButton* link = buttonNamed(sidebar, QStringLiteral("Guida introduttiva"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->focusPolicy(), Qt::StrongFocus);
    QWidget* window = sidebar.window();
    window->activateWindow();
    // A widget has keyboard focus only while its window is active, so without this wait hasFocus()
    // below could fail for no fault of the link.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // One pixel in from the left at half height, where the ring runs. The same point is read
    // before and after focus, so the accent colour can only come from the ring.
    const QPoint edge(1, link->height() / 2);
    const QColor plain = link->grab().toImage().pixelColor(edge);
    EXPECT_NE(plain.rgb(), Theme::accent(link->palette()).rgb());
    link->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(link->hasFocus());
    EXPECT_EQ(link->grab().toImage().pixelColor(edge).rgb(), Theme::accent(link->palette()).rgb());
    // Takes the ring away, so that the next two pictures differ by the pointer alone.
    link->clearFocus();

    const QPoint inside(link->width() - 4, link->height() / 2);
    const QColor unlit = link->grab().toImage().pixelColor(inside);
    QTest::mouseMove(link, inside);
    // The enter event arrives through the event loop, so the picture waits until the link knows
    // the pointer is over it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return link->underMouse(); }));
    // The light is a darker shade: the pixel's lightness has to drop below its value without the
    // pointer.
    EXPECT_LT(link->grab().toImage().pixelColor(inside).lightness(), unlit.lightness());
}

}  // namespace
}  // namespace skerrowin::app_test
