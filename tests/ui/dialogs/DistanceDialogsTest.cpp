// The staff-spacing and top-margin dialogs: slider and field show one value,
// a typed value goes to the score as typed, a non-number is refused, and
// "Standard" sets 0 without closing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "store/EditDialogValues.h"
#include "tests/ui/dialogs/EditDialogFixtures.h"

namespace skerrowin::dialog_test {
namespace {

// The member pointers let one test body run for both dialogs: the flag opens the dialog, `value`
// is what the dialog edits in the store, and `scoreValue` is the score field that confirming fills
// from it.
struct Distance {
    const char* name;
    EditSheets::Flag flag;
    Published<double> EditDialogValues::*value;
    double Score::*scoreValue;
};

const Distance distances[] = {
    {"staff spacing", &EditDialogValues::showSpacing, &EditDialogValues::spacingValue, &Score::systemGap},
    {"top margin", &EditDialogValues::showTopMargin, &EditDialogValues::topMarginValue, &Score::topOffset},
};

// The field already shows the current value, so its text is selected first and the first key
// replaces it; otherwise "250" typed over "0" would leave both. The caller must still commit the
// text, with Return or by taking the focus away.
void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

TEST(DistanceDialogs, ATypedValueBeyondTheSliderIsAppliedAsTyped) {
    for (const Distance& d : distances) {
        SCOPED_TRACE(d.name);
        DialogFixture f;
        QPointer<QDialog> dialog = f.open(d.flag);
        auto* field = child<QLineEdit>(dialog, "numberField");
        auto* slider = child<QSlider>(dialog, "slider");
        // 250 lies past the slider's end. The slider can only stop at its maximum, so the checks
        // below fail if that clamped position is ever sent back to the store in place of 250.
        typeInto(field, QStringLiteral("250"));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(f.store->score().*d.scoreValue, 250);
        EXPECT_DOUBLE_EQ((f.store->dialogs.*d.value)(), 250);
        EXPECT_EQ(slider->value(), slider->maximum());
        EXPECT_FALSE((f.store->dialogs.*d.flag)());
    }
}

TEST(DistanceDialogs, ShowingAValueOutsideTheSliderNeverWritesItBack) {
    DialogFixture f;
    f.store->dialogs.spacingValue = -75.5;
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showSpacing);
    // The slider has to stop at its lower end, -30, while the field and the store keep -75.5. If
    // moving the slider here counted as a user's change, merely opening the dialog would turn
    // -75.5 into -30.
    EXPECT_EQ(child<QSlider>(dialog, "slider")->value(), -30);
    EXPECT_EQ(child<QLineEdit>(dialog, "numberField")->text(), QStringLiteral("-75.5"));
    EXPECT_DOUBLE_EQ(f.store->dialogs.spacingValue(), -75.5);
    // Confirming without touching anything applies the value shown.
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(f.store->score().systemGap, -75.5);
}

TEST(DistanceDialogs, NonNumbersAreRefused) {
    // "nan" and "inf" are listed beside "abc" because the usual text-to-double conversions accept
    // them, so a successful conversion alone does not make a value usable.
    for (const char* typed : {"nan", "inf", "-inf", "abc"}) {
        SCOPED_TRACE(typed);
        DialogFixture f;
        f.store->dialogs.spacingValue = 12.0;
        QPointer<QDialog> dialog = f.open(&EditDialogValues::showSpacing);
        auto* field = child<QLineEdit>(dialog, "numberField");
        typeInto(field, QString::fromLatin1(typed));
        // Losing the focus ends the editing of a line edit, so the refused text is dealt with
        // before the click. Confirming then applies the 12 that was there before.
        field->clearFocus();
        QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(f.store->dialogs.spacingValue(), 12);
        EXPECT_DOUBLE_EQ(f.store->score().systemGap, 12);
        EXPECT_TRUE(std::isfinite(f.store->score().systemGap));
    }
}

TEST(DistanceDialogs, TheSliderWritesWholeNumbersAndStandardResetsWithoutClosing) {
    DialogFixture f;
    f.store->dialogs.topMarginValue = 7.25;
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showTopMargin);
    auto* slider = child<QSlider>(dialog, "slider");
    auto* field = child<QLineEdit>(dialog, "numberField");
    EXPECT_EQ(field->text(), QStringLiteral("7.25"));
    // The slider holds whole numbers only: it stands at 7 for 7.25, and one step to the right
    // gives 8, so the fraction is gone from the store and the field.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(f.store->dialogs.topMarginValue(), 8);
    EXPECT_EQ(field->text(), QStringLiteral("8"));

    QTest::mouseClick(child<QPushButton>(dialog, "standard"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(f.store->dialogs.topMarginValue(), 0);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(field->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(f.store->dialogs.showTopMargin());
    // The score changes only by "OK", and an unchanged value adds no undo step.
    EXPECT_DOUBLE_EQ(f.store->score().topOffset, 0);
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    EXPECT_TRUE(f.store->undoStack().empty());
}

TEST(DistanceDialogs, TypingSurvivesAnUnrelatedStoreNotice) {
    DialogFixture f;
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showSpacing);
    auto* field = child<QLineEdit>(dialog, "numberField");
    typeInto(field, QStringLiteral("4"));
    // The warning arrives in the middle of typing. If the dialog refilled its field on such a
    // notice, the "4" or the cursor position would be lost, and the "2" typed next would not make
    // 42.
    f.store->warn("Seleziona prima una o più battute");
    EXPECT_EQ(field->text(), QStringLiteral("4"));
    QTest::keyClicks(field, QStringLiteral("2"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(f.store->score().systemGap, 42);
}

}  // namespace
}  // namespace skerrowin::dialog_test
