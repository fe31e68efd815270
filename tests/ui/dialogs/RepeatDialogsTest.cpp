// The start- and end-repeat dialogs: the kinds offered for each selection,
// the notes and enabled controls of the chosen kind, the text that choosing a
// kind writes, and the operations their buttons call.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "tests/ui/dialogs/EditDialogFixtures.h"

namespace skerrowin::dialog_test {
namespace {

using store_test::form;

// Which kinds show a radio button, in kind order.
std::vector<std::int64_t> shownKinds(const QWidget* dialog) {
    std::vector<std::int64_t> kinds;
    // The upper bound 4 is the last kind the dialog knows; a new kind needs this loop and the one
    // in viewOf extended.
    for (std::int64_t kind = 0; kind <= 4; ++kind) {
        // A plain findChild is used because a radio button may be absent; a null result counts as
        // not shown, just like a hidden button.
        const auto* radio = dialog->findChild<QRadioButton*>(QStringLiteral("choice%1").arg(kind));
        if (radio && radio->isVisible()) kinds.push_back(kind);
    }
    return kinds;
}

// A snapshot of the end-repeat dialog, taken in one go so that a test can compare its parts after
// each change of kind.
struct CloseView {
    std::vector<std::int64_t> kinds;
    std::int64_t checked;
    bool variantNote;
    bool halvesNote;
    bool fieldsEnabled;
};

// Unlike shownKinds, this reads the radio buttons of all five kinds, hidden ones included, and so
// relies on each of them existing. The text field alone stands for fieldsEnabled; tests look at
// the count separately.
CloseView viewOf(const QWidget* dialog) {
    // Stays -1 when no button is checked, which no expected kind equals.
    std::int64_t checked = -1;
    for (std::int64_t kind = 0; kind <= 4; ++kind)
        if (child<QRadioButton>(dialog, QStringLiteral("choice%1").arg(kind).toLatin1().constData())
                ->isChecked())
            checked = kind;
    return {shownKinds(dialog), checked, child<QLabel>(dialog, "variantNote")->isVisible(),
            child<QLabel>(dialog, "halvesNote")->isVisible(),
            child<QLineEdit>(dialog, "closeText")->isEnabled()};
}

TEST(CloseRepeatDialog, OpensOnWhatTheSelectionAllows) {
    struct Case {
        const char* name;
        std::vector<std::size_t> measures;
        bool noteOnly;
        std::int64_t checked;
        std::vector<std::int64_t> kinds;
        bool variantNote;
    };
    // Kind 3 is offered for three measures but not for one, and kind 4 only for a note without
    // measures, where it also replaces 0 as the kind checked at first.
    const Case cases[] = {
        {"one measure", {1}, false, 0, {0, 1, 2}, false},
        {"three measures", {0, 1, 2}, false, 0, {0, 1, 2, 3}, false},
        {"a note alone", {}, true, 4, {0, 1, 2, 4}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        if (c.noteOnly) store_test::openTune(*f.store, store_test::formTune({"-", "-", "-", "-"}));
        f.selectMeasures(c.measures);
        // The case selects no measures, so this note is the whole selection. It is the second note
        // of the second measure in the tune opened above.
        if (c.noteOnly) f.store->input.selection = f.store->score().measures[1].notes[1].id;
        // The request has to come before the dialog is opened: it raises the flag checked next and
        // settles, from the selection, what the dialog will offer.
        f.store->askCloseRepeat();
        ASSERT_TRUE(f.store->dialogs.showCloseRepeat());
        QPointer<QDialog> dialog = f.open(&EditDialogValues::showCloseRepeat);
        const CloseView view = viewOf(dialog);
        EXPECT_EQ(view.kinds, c.kinds);
        EXPECT_EQ(view.checked, c.checked);
        EXPECT_EQ(view.variantNote, c.variantNote);
        EXPECT_FALSE(view.halvesNote);
        // None of the three openings starts on a kind with a text, so the field is empty and
        // disabled, and so is the count.
        EXPECT_FALSE(view.fieldsEnabled);
        EXPECT_EQ(child<QLineEdit>(dialog, "closeText")->text(), QString());
        EXPECT_FALSE(child<QWidget>(dialog, "count")->isEnabled());
    }
}

TEST(CloseRepeatDialog, ChoosingAKindWritesItsTextAndShowsItsControls) {
    DialogFixture f;
    // Three measures are selected because one alone would not offer kind 3, which is clicked
    // below.
    f.selectMeasures({1, 2, 3});
    f.store->askCloseRepeat();
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showCloseRepeat);
    auto* text = child<QLineEdit>(dialog, "closeText");

    clickChoice(child<QRadioButton>(dialog, "choice2"));
    EXPECT_EQ(f.store->dialogs.closeKind(), 2);
    EXPECT_EQ(text->text(), QStringLiteral("2."));
    EXPECT_TRUE(text->isEnabled());
    EXPECT_TRUE(child<QWidget>(dialog, "count")->isEnabled());

    // Going from kind 2 to kind 3 must also clear the "2." in the store, or the old text would
    // remain behind a disabled field.
    clickChoice(child<QRadioButton>(dialog, "choice3"));
    CloseView view = viewOf(dialog);
    EXPECT_TRUE(view.halvesNote);
    EXPECT_FALSE(view.variantNote);
    EXPECT_FALSE(view.fieldsEnabled);
    EXPECT_EQ(f.store->dialogs.closeText(), "");

    // The text follows each choice afresh: "1." for kind 1, then nothing for kind 0, whatever was
    // there before.
    clickChoice(child<QRadioButton>(dialog, "choice1"));
    EXPECT_EQ(text->text(), QStringLiteral("1."));
    clickChoice(child<QRadioButton>(dialog, "choice0"));
    EXPECT_EQ(text->text(), QString());
    EXPECT_FALSE(text->isEnabled());
    EXPECT_FALSE(viewOf(dialog).halvesNote);
}

TEST(CloseRepeatDialog, AppliesTheEndingShown) {
    DialogFixture f;
    f.selectMeasures({2});
    f.store->askCloseRepeat();
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showCloseRepeat);
    clickChoice(child<QRadioButton>(dialog, "choice1"));
    auto* text = child<QLineEdit>(dialog, "closeText");
    // Nothing is selected first, so the keys add to the "1." that the kind wrote and give "1. 3.".
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral(" 3."));
    EXPECT_EQ(f.store->dialogs.closeText(), "1. 3.");
    // The count starts at 1 for the single measure selected, and one step makes it 2.
    QTest::mouseClick(child<QWidget>(dialog, "count")->findChild<QToolButton*>(QStringLiteral("stepUp")),
                      Qt::LeftButton);
    EXPECT_EQ(child<QWidget>(dialog, "count")->findChild<QLabel*>()->text(),
              QStringLiteral("Number of measures: 2"));
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    // The ending starts at the selected index 2 and, being two measures long, closes at index 3.
    // The third entry carries the edited text and the fourth the closing sign.
    EXPECT_EQ(form(f.store->score()), (std::vector<std::string>{"-", "-", "1'1. 3.'", "1:|"}));
    EXPECT_FALSE(f.store->dialogs.showCloseRepeat());
}

TEST(CloseRepeatDialog, RemoveRepeatTakesTheMarksAwayAndCloses) {
    DialogFixture f;
    store_test::openTune(*f.store, store_test::formTune({"|:", "-", "-", ":|"}));
    // Index 3 is the last measure, the one that holds the closing sign.
    f.selectMeasures({3});
    f.store->askCloseRepeat();
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showCloseRepeat);
    auto* remove = child<QPushButton>(dialog, "removeRepeat");
    EXPECT_TRUE(remove->toolTip().startsWith(QStringLiteral("Removes repeat signs and endings")));
    QTest::mouseClick(remove, Qt::LeftButton);
    // Only the selected measure loses its mark; the opening sign in the first one stays.
    EXPECT_EQ(form(f.store->score()), (std::vector<std::string>{"|:", "-", "-", "-"}));
    EXPECT_FALSE(f.store->dialogs.showCloseRepeat());
    // Closing may either delete the dialog, which sets the QPointer to null, or just hide it. Both
    // are accepted, and the pointer is tested first so that a deleted dialog is not touched.
    EXPECT_TRUE(!dialog || !dialog->isVisible());
}

TEST(OpenRepeatDialog, TheCountStopsAtTheTuneLengthAndIsOffForTheSignAlone) {
    // Five measures with the first selected: the count opens on 5, the whole tune, so there is no
    // room to step up.
    DialogFixture f(5);
    f.selectMeasures({0});
    f.store->openRepeat();
    ASSERT_TRUE(f.store->dialogs.showOpenRepeat());
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showOpenRepeat);
    auto* count = child<QWidget>(dialog, "count");
    EXPECT_EQ(count->findChild<QLabel*>()->text(), QStringLiteral("How many measures? 5"));
    EXPECT_FALSE(count->findChild<QToolButton*>(QStringLiteral("stepUp"))->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(dialog, "choice0")->isChecked());
    EXPECT_TRUE(count->isEnabled());

    // Choosing the sign alone turns the count off, since no end is placed, and going back turns it
    // on again.
    clickChoice(child<QRadioButton>(dialog, "choice1"));
    EXPECT_TRUE(f.store->dialogs.openSignOnly());
    EXPECT_FALSE(count->isEnabled());
    clickChoice(child<QRadioButton>(dialog, "choice0"));
    EXPECT_TRUE(count->isEnabled());

    QTest::mouseClick(count->findChild<QToolButton*>(QStringLiteral("stepDown")), Qt::LeftButton);
    QTest::mouseClick(count->findChild<QToolButton*>(QStringLiteral("stepDown")), Qt::LeftButton);
    EXPECT_EQ(f.store->dialogs.openCount(), 3);
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    // Two steps down took the count from 5 to 3. A repeat of three measures from index 0 ends at
    // index 2.
    EXPECT_EQ(form(f.store->score()), (std::vector<std::string>{"|:", "-", ":|", "-", "-"}));
    EXPECT_FALSE(f.store->dialogs.showOpenRepeat());
}

TEST(OpenRepeatDialog, TheSignAlonePlacesNoEnd) {
    DialogFixture f(3);
    f.selectMeasures({1});
    f.store->openRepeat();
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showOpenRepeat);
    clickChoice(child<QRadioButton>(dialog, "choice1"));
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    // The tune has a measure after the selected one, yet only the opening sign appears.
    EXPECT_EQ(form(f.store->score()), (std::vector<std::string>{"-", "|:", "-"}));
}

}  // namespace
}  // namespace skerrowin::dialog_test
