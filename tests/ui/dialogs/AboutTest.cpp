// The about window and the help and what's-new windows as they are opened:
// the toggles of the about window and what its panel shows, and the guide's
// and release notes' blocks.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVariantAnimation>

#include "tests/ui/dialogs/DialogFixtures.h"
#include "ui/common/Theme.h"
#include "ui/dialogs/AboutView.h"
#include "ui/dialogs/GuideTexts.h"

namespace skerrowin::app_test {
namespace {

// Gathers the labels at any depth below the widget. A null widget gives an empty list, so that a
// test whose window is not there fails on the missing texts and does not crash here.
QStringList labelTexts(const QWidget* widget) {
    QStringList texts;
    if (widget == nullptr) return texts;
    for (const QLabel* label : widget->findChildren<QLabel*>()) texts.push_back(label->text());
    return texts;
}

QString translatedText(std::string_view italian) {
    return QString::fromStdString(Translations::translate(italian));
}

// The members depend on their order: the fixture has to exist before the window is opened in it,
// and the window before the view is looked up inside. Both references stay valid as long as the
// fixture keeps the window.
class AboutWindow : public ::testing::Test {
protected:
    SingleWindowFixture w;
    QWidget& window = w.windows().open(Scene::about);
    AboutView& about = *window.findChild<AboutView*>();

    QVariantAnimation& transition() { return *about.findChild<QVariantAnimation*>(); }
    // Presses and waits until the change of section has played.
    void press(QAbstractButton& button) {
        QTest::mouseClick(&button, Qt::LeftButton);
        // Runs the event loop until the animation has stopped. Without the wait, a test that grabs
        // a button or the panel right after a press would see colours from the middle of the
        // change.
        QTRY_COMPARE(transition().state(), QAbstractAnimation::Stopped);
    }
    // Read from the view again at every call, because the content of the panel changes with the
    // section; a list taken before a press says nothing about the state after it.
    QStringList panel() const { return labelTexts(about.panelContent()); }
    QString hint() const { return translatedText("Scegli Crediti o Licenze per leggere i testi."); }
};

TEST_F(AboutWindow, OpensWithTheHintAndNeitherButtonOn) {
    EXPECT_EQ(window.size(), QSize(480, 640));
    EXPECT_EQ(about.section(), AboutSection::none);
    EXPECT_FALSE(about.creditsButton().isChecked());
    EXPECT_FALSE(about.licensesButton().isChecked());
    EXPECT_EQ(panel(), QStringList{hint()});
    const QStringList shown = labelTexts(&about);
    EXPECT_TRUE(shown.contains(QStringLiteral("Skerrowin")));
    EXPECT_TRUE(shown.contains(translatedText("Scrivi, ascolta e stampa la musica per marvolen scozzese.")));
}

TEST_F(AboutWindow, EachButtonShowsItsTextAndHidesItWhenPressedAgain) {
    press(about.creditsButton());
    EXPECT_TRUE(about.creditsButton().isChecked());
    EXPECT_FALSE(about.licensesButton().isChecked());
    const QStringList credits = panel();
    // Stops the test on a wrong count, since the loop below indexes the list directly. Titles and
    // texts alternate: credit 3 has its title at 6 and its text at 7.
    ASSERT_EQ(credits.size(), 10) << "five titles, five texts";
    for (std::size_t i = 0; i < AboutTexts::credits().size(); ++i) {
        const AboutTexts::Credit& credit = AboutTexts::credits()[i];
        EXPECT_EQ(credits[static_cast<int>(2 * i)], translatedText(credit.title));
        EXPECT_EQ(credits[static_cast<int>(2 * i + 1)], translatedText(credit.text));
    }
    // Pressing the button that is on switches it off and brings the hint back, so the two toggles
    // can both be off, unlike a pair of radio buttons.
    press(about.creditsButton());
    EXPECT_FALSE(about.creditsButton().isChecked());
    EXPECT_EQ(panel(), QStringList{hint()});
}

TEST_F(AboutWindow, TheLicenceReplacesTheCreditsFromItsTopAndCanBeSelected) {
    press(about.creditsButton());
    QScrollArea* scroll = window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Scrolls to the end first, so that where the credits are longer than the panel the 0 expected
    // later proves a reset and is not just the position the bar started with.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    press(about.licensesButton());
    EXPECT_TRUE(about.licensesButton().isChecked());
    EXPECT_FALSE(about.creditsButton().isChecked());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    const QList<QLabel*> labels = about.panelContent()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0]->text(), translatedText(AboutTexts::licenseIntro));
    // The intro is looked up in the translations, while the licence is compared as it stands. Just
    // the licence may be selected with the mouse.
    EXPECT_EQ(labels[1]->text(), AboutTexts::licenseText());
    EXPECT_TRUE(labels[1]->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_FALSE(labels[0]->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

TEST_F(AboutWindow, TheButtonOnIsFilledWithTheAccentColourOverATextCard) {
    press(about.creditsButton());
    // The panel shows the text background, not the window's.
    const QImage whole = about.grab().toImage();
    const QWidget& shown = *about.findChild<QScrollArea*>()->viewport();
    // A point near the lower left corner of the viewport, in the coordinates of the view. The
    // image has device pixels, so the point is multiplied by the ratio before the lookup: at a
    // ratio of 2, x = 4 is read at 8.
    const QPoint inPanel = shown.mapTo(&about, QPoint(4, shown.height() - 4));
    EXPECT_EQ(whole.pixelColor(inPanel * whole.devicePixelRatio()), Theme::textBackground(about.palette()));
    const QImage on = about.creditsButton().grab().toImage();
    const QImage off = about.licensesButton().grab().toImage();
    // Two pixels below the top edge in the middle, above the caption, so that the fill is sampled
    // and not a letter.
    const QPoint inside(on.width() / 2, 2);
    EXPECT_EQ(on.pixelColor(inside), Theme::accent(about.palette()));
    EXPECT_NE(off.pixelColor(QPoint(off.width() / 2, 2)), Theme::accent(about.palette()));
}

// Halfway through a change the toggles show colours between their ends and
// the old text fades over the new; at the end they show the new state.
TEST_F(AboutWindow, AChangeOfSectionPassesThroughTheColoursBetween) {
    const QPoint inside(about.creditsButton().width() / 2, 2);
    const QColor off = about.creditsButton().grab().toImage().pixelColor(inside);
    const QWidget& viewport = *about.findChild<QScrollArea*>()->viewport();
    // Grabs the panel's rectangle through the view and not from the viewport itself, so that
    // whatever the view lays over the panel during the change is in the picture too.
    const auto shownPanel = [&] {
        return about.grab(QRect(viewport.mapTo(&about, QPoint(0, 0)), viewport.size())).toImage();
    };
    const QImage hint = shownPanel();
    // Clicks directly, as press would wait until the change is over and there would be no halfway
    // state left to look at.
    QTest::mouseClick(&about.creditsButton(), Qt::LeftButton);
    ASSERT_EQ(transition().state(), QAbstractAnimation::Running);
    // Paused before the time is set, so that the grabs below all show the same moment, however
    // long they take on a slow machine.
    transition().pause();
    transition().setCurrentTime(transition().duration() / 2);
    const QColor on = Theme::accent(about.palette());
    const QColor halfway = about.creditsButton().grab().toImage().pixelColor(inside);
    EXPECT_NE(halfway, off);
    EXPECT_NE(halfway, on);
    // The ends may come in either order, because a channel can fall as well as rise on the way to
    // the accent colour: between 240 and 30, a value of 135 passes. The ends themselves pass too,
    // which is why the two comparisons above rule out both end colours first.
    const auto between = [](int value, int end, int other) {
        return value >= std::min(end, other) && value <= std::max(end, other);
    };
    EXPECT_TRUE(between(halfway.red(), off.red(), on.red()) &&
                between(halfway.green(), off.green(), on.green()) &&
                between(halfway.blue(), off.blue(), on.blue()))
        << halfway.name().toStdString() << " between " << off.name().toStdString() << " and "
        << on.name().toStdString();
    // The credits are in the panel already; the hint still shows faintly over them.
    EXPECT_EQ(panel().size(), 10);
    const QImage mixed = shownPanel();
    EXPECT_NE(mixed, hint);
    transition().resume();
    QTRY_COMPARE(transition().state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(about.creditsButton().grab().toImage().pixelColor(inside), on);
    EXPECT_TRUE(about.creditsButton().isChecked());
    EXPECT_NE(shownPanel(), mixed);
}

TEST(GuideWindows, ShowEveryBlockUnderItsHeading) {
    SingleWindowFixture w;
    struct Case {
        Scene scene;
        QString heading;  // the first block's heading
    };
    const std::vector<Case> cases{
        {Scene::help, translatedText("Iniziare")},
        {Scene::news, QStringLiteral("Versione 0.1.4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        const QStringList texts = labelTexts(&w.windows().open(c.scene));
        EXPECT_TRUE(texts.contains(c.heading));
        EXPECT_TRUE(texts.contains(QStringLiteral("•")));
    }
    // Every line of the help has one bullet label of its own, so the bullets in the window must
    // add up to the lines of all sections; a section left out would show in the count. The window
    // opened in the loop is fetched here, not opened again.
    std::size_t lines = 0;
    for (const GuideTexts::Section& section : GuideTexts::helpSections()) lines += section.lines.size();
    EXPECT_EQ(labelTexts(w.windows().window(Scene::help)).count(QStringLiteral("•")),
              static_cast<int>(lines));
}

}  // namespace
}  // namespace skerrowin::app_test
