// Every edit dialog closes the same ways: cancel, Escape and the window's
// close button change nothing and clear the dialog's flag; Return confirms,
// also while the cancel button has the focus, and clears the flag too.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "store/EditDialogValues.h"
#include "tests/ui/dialogs/EditDialogFixtures.h"

namespace skerrowin::dialog_test {
namespace {

// One dialog with a store prepared so that confirming it changes something.
struct Sheet {
    const char* name;
    EditSheets::Flag flag;
    std::function<void(DialogFixture&)> prepare;
};

const std::vector<Sheet>& sheets() {
    static const std::vector<Sheet> all{
        {"pickup", &EditDialogValues::showPickup,
         [](DialogFixture& f) { f.store->dialogs.pickupValue = Value::eighth; }},
        {"insert measures", &EditDialogValues::showInsert, [](DialogFixture& f) { f.selectMeasures({0}); }},
        {"add system", &EditDialogValues::showAddLine, [](DialogFixture& f) { f.selectMeasures({0}); }},
        {"open repeat", &EditDialogValues::showOpenRepeat, [](DialogFixture& f) { f.selectMeasures({0}); }},
        {"print margins", &EditDialogValues::showPrintMargins, [](DialogFixture&) {}},
        {"staff spacing", &EditDialogValues::showSpacing,
         [](DialogFixture& f) { f.store->dialogs.spacingValue = 30.0; }},
        {"measures per system", &EditDialogValues::showArrange,
         [](DialogFixture& f) {
             f.selectMeasures({0, 1});
             f.store->dialogs.arrangePerLine = 1;
         }},
        {"top margin", &EditDialogValues::showTopMargin,
         [](DialogFixture& f) { f.store->dialogs.topMarginValue = 30.0; }},
        {"close repeat", &EditDialogValues::showCloseRepeat, [](DialogFixture& f) { f.selectMeasures({1}); }},
    };
    return all;
}

// What a dialog can change: the score, the undo history and the print margins.
struct Outcome {
    Score score;
    std::size_t undoSteps;
    int marginWrites;

    explicit Outcome(const DialogFixture& f)
        : score(f.store->score()), undoSteps(f.store->undoStack().size()), marginWrites(f.margins->writes) {}
    bool operator==(const Outcome&) const = default;
};

struct Closing {
    const char* name;
    std::function<void(QDialog&)> close;
};

TEST(DialogClosing, CancelEscapeAndCloseChangeNothingAndClearTheFlag) {
    const Closing closings[] = {
        {"cancel", [](QDialog& d) { QTest::mouseClick(child<QPushButton>(&d, "cancel"), Qt::LeftButton); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"window close", [](QDialog& d) { d.close(); }},
    };
    for (const Sheet& sheet : sheets()) {
        for (const Closing& closing : closings) {
            SCOPED_TRACE(std::string(sheet.name) + " by " + closing.name);
            DialogFixture f;
            sheet.prepare(f);
            const Outcome before(f);
            QPointer<QDialog> dialog = f.open(sheet.flag);
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(dialog->isVisible());
            closing.close(*dialog);
            EXPECT_FALSE((f.store->dialogs.*sheet.flag)());
            EXPECT_TRUE(!dialog || !dialog->isVisible());
            EXPECT_TRUE(Outcome(f) == before);
        }
    }
}

TEST(DialogClosing, ReturnConfirmsEvenWhileCancelHasTheFocus) {
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.name);
        DialogFixture f;
        sheet.prepare(f);
        const Outcome before(f);
        QPointer<QDialog> dialog = f.open(sheet.flag);
        auto* cancel = child<QPushButton>(dialog, "cancel");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        EXPECT_FALSE((f.store->dialogs.*sheet.flag)());
        EXPECT_TRUE(!dialog || !dialog->isVisible());
        EXPECT_FALSE(Outcome(f) == before);
        EXPECT_TRUE(f.alerts->alerts().empty());
    }
}

// The document window's sheet host also clears the flag when the dialog
// finishes, and closes the dialog when the flag turns false: the dialog must
// still finish exactly once, however it is closed.
TEST(DialogClosing, FinishesOnceBesideAHostThatWatchesTheFlagToo) {
    const Closing closings[] = {
        {"confirm", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"cancel", [](QDialog& d) { QTest::mouseClick(child<QPushButton>(&d, "cancel"), Qt::LeftButton); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.name);
        DialogFixture f;
        f.selectMeasures({0});
        QPointer<QDialog> dialog = f.open(&EditDialogValues::showInsert);
        int finished = 0;
        QObject::connect(dialog, &QDialog::finished, [&] {
            ++finished;
            f.store->dialogs.showInsert = false;
        });
        Subscription host = f.store->subscribe(FieldSet::all(), Delivery::immediate, [&] {
            if (!f.store->dialogs.showInsert() && dialog) dialog->reject();
        });
        closing.close(*dialog);
        host.reset();
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(f.store->dialogs.showInsert());
    }
}

TEST(DialogClosing, TheDialogGoesWhenItsFlagIsClearedElsewhere) {
    DialogFixture f;
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showSpacing);
    f.store->dialogs.showSpacing = false;
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    // A flag that presents no edit dialog makes none.
    EXPECT_EQ(EditSheets::make(&EditDialogValues::insertAfter, f.store, f.margins, &f.window), nullptr);
}

}  // namespace
}  // namespace skerrowin::dialog_test
