// The pickup, add-system and insert-measures dialogs: they show the store's
// values, the user's choices go to the store, and confirming calls the
// dialog's operation with what is shown.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "store/EditDialogValues.h"
#include "tests/ui/dialogs/EditDialogFixtures.h"

namespace skerrowin::dialog_test {
namespace {

// Gives one entry per measure, in 32nds, with 0 for a measure that has no pickup. The length of
// the list therefore also shows how many measures were inserted.
std::vector<std::int64_t> pickupLengths(const Score& score) {
    std::vector<std::int64_t> lengths;
    for (const Measure& m : score.measures) lengths.push_back(m.pickup.value_or(0));
    return lengths;
}

TEST(PickupDialog, AddsThePickupChosenInTheDialog) {
    DialogFixture f;
    // This tune replaces the four empty measures of the fixture. Its start repeat is on the third
    // measure, which gives the tune a second section for the "every section" choice to find.
    store_test::openTune(*f.store, store_test::formTune({"-", "-", "|:", "-"}));
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showPickup);
    auto* value = child<QComboBox>(dialog, "value");
    EXPECT_EQ(value->currentText(), QStringLiteral("Quarter note"));
    EXPECT_EQ(value->count(), 6);
    QTest::keyClick(value, Qt::Key_Down);
    EXPECT_EQ(f.store->dialogs.pickupValue(), Value::eighth);
    // The dot adds half the value: an eighth is 4 32nds and becomes 6. With both boxes ticked, a
    // new measure goes in before the first and before the third old one, so four measures become
    // six, with pickups at indices 0 and 3.
    QTest::mouseClick(child<QCheckBox>(dialog, "dotted"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(dialog, "everySection"), Qt::LeftButton);
    EXPECT_TRUE(f.store->dialogs.pickupDotted());
    EXPECT_TRUE(f.store->dialogs.pickupEverySection());

    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    // A dotted eighth (6 32nds) before the tune and before the start repeat.
    EXPECT_EQ(pickupLengths(f.store->score()), (std::vector<std::int64_t>{6, 0, 0, 6, 0, 0}));
    EXPECT_FALSE(f.store->dialogs.showPickup());
    EXPECT_TRUE(!dialog || !dialog->isVisible());
}

TEST(PickupDialog, ARefusedPickupIsReportedByTheStoreAndTheDialogCloses) {
    DialogFixture f;
    // A half note fills a whole 2/4 measure, so it is too long to be a pickup. The refusal must
    // leave the score as it was and give one alert, and the dialog closes all the same instead of
    // waiting for another value.
    f.store->dialogs.pickupValue = Value::half;
    const Score before = f.store->score();
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showPickup);
    EXPECT_EQ(child<QComboBox>(dialog, "value")->currentText(), QStringLiteral("Half note"));
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    ASSERT_EQ(f.alerts->alerts().size(), 1u);
    EXPECT_EQ(f.alerts->alerts()[0].message, QStringLiteral("Pickup not added"));
    EXPECT_EQ(f.store->score(), before);
    EXPECT_FALSE(f.store->dialogs.showPickup());
}

TEST(AddSystemDialog, InsertsTheSystemWhereTheRadioSays) {
    DialogFixture f;
    f.selectMeasures({0});
    // The measures are all empty and look alike, so the id is what tells the old first measure
    // from the inserted ones. It is copied because the insertion changes the list it is read from.
    const Uuid first = f.store->score().measures[0].id;
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showAddLine);
    EXPECT_TRUE(child<QRadioButton>(dialog, "choice1")->isChecked());
    // The second choice is ticked when the dialog opens, so the first must be clicked to insert
    // before the selected measure. Four new measures then go in front of the four old ones, and
    // the old first measure moves from index 0 to 4.
    clickChoice(child<QRadioButton>(dialog, "choice0"));
    EXPECT_EQ(f.store->dialogs.addLineChoice(), 0);
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    ASSERT_EQ(f.store->score().measures.size(), 8u);
    EXPECT_EQ(f.store->score().measures[4].id, first);
    EXPECT_FALSE(f.store->dialogs.showAddLine());
}

TEST(InsertMeasuresDialog, InsertsTheCountShownAfterTheMeasure) {
    DialogFixture f;
    f.selectMeasures({0});
    const Uuid first = f.store->score().measures[0].id;
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showInsert);
    auto* count = child<QWidget>(dialog, "count");
    EXPECT_TRUE(count->findChild<QLabel*>()->text() == QStringLiteral("Number of measures: 1"));
    clickChoice(child<QRadioButton>(dialog, "choice1"));
    // Each click raises the count by one, from 1 to 3, and the store and the label follow at once,
    // before anything is confirmed.
    QTest::mouseClick(count->findChild<QToolButton*>(QStringLiteral("stepUp")), Qt::LeftButton);
    QTest::mouseClick(count->findChild<QToolButton*>(QStringLiteral("stepUp")), Qt::LeftButton);
    EXPECT_TRUE(f.store->dialogs.insertAfter());
    EXPECT_EQ(f.store->dialogs.insertCount(), 3);
    EXPECT_EQ(count->findChild<QLabel*>()->text(), QStringLiteral("Number of measures: 3"));
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    ASSERT_EQ(f.store->score().measures.size(), 7u);
    EXPECT_EQ(f.store->score().measures[0].id, first);
    // The three new measures follow the selected one, so they take indices 1 to 3, the total goes
    // from 4 to 7, and the selection moves from the old measure to the new ones.
    EXPECT_EQ(f.store->selectedIndices(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_FALSE(f.store->dialogs.showInsert());
}

TEST(InsertMeasuresDialog, TheStepperShowsAnyCountAndStepsOnlyIntoItsRange) {
    struct Case {
        std::int64_t count;
        bool downEnabled;
        bool upEnabled;
        std::int64_t afterDown;
    };
    // The buttons step within 1 to 64, but the label shows whatever the store holds. From 100 a
    // step down lands on 64, not 99; at 0 the down button is disabled, so the click leaves 0 as it
    // is.
    const Case cases[] = {
        {1, false, true, 1}, {64, true, false, 63}, {100, true, false, 64}, {0, false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        DialogFixture f;
        // The count is set in the store before the dialog opens, because the buttons themselves
        // cannot reach values such as 0 or 100.
        f.store->dialogs.insertCount = c.count;
        QPointer<QDialog> dialog = f.open(&EditDialogValues::showInsert);
        auto* count = child<QWidget>(dialog, "count");
        auto* down = count->findChild<QToolButton*>(QStringLiteral("stepDown"));
        EXPECT_EQ(count->findChild<QLabel*>()->text(), QStringLiteral("Number of measures: %1").arg(c.count));
        EXPECT_EQ(down->isEnabled(), c.downEnabled);
        EXPECT_EQ(count->findChild<QToolButton*>(QStringLiteral("stepUp"))->isEnabled(), c.upEnabled);
        QTest::mouseClick(down, Qt::LeftButton);
        EXPECT_EQ(f.store->dialogs.insertCount(), c.afterDown);
    }
}

}  // namespace
}  // namespace skerrowin::dialog_test
