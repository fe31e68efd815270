// The print-margins dialog: it opens on the saved margins, edits them with
// fields and steppers, saves them only on "OK" where printing reads them,
// and its preview shades the area a printed page is shrunk into.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "engraving/PrintMargins.h"
#include "store/EditDialogValues.h"
#include "tests/ui/dialogs/EditDialogFixtures.h"
#include "ui/dialogs/PrintPreview.h"

namespace skerrowin::dialog_test {
namespace {

// The order matches the braces of PrintMargins, so the n-th text of fieldTexts belongs to the n-th
// margin. Each word is also the name by which a field is looked up and the first half of its
// stepper's name, as in "leftStepper".
const char* const sides[] = {"left", "right", "top", "bottom"};

// Returns what the fields show and not what is saved, so a test sees edits before "OK" and how
// numbers are written, such as "12.5" and "0".
std::vector<QString> fieldTexts(const QWidget* dialog) {
    std::vector<QString> texts;
    for (const char* side : sides) texts.push_back(child<QLineEdit>(dialog, side)->text());
    return texts;
}

// Selecting everything first makes the typed keys replace the old text instead of joining it. The
// closing Tab takes the focus away, which ends the editing of the field; without it the text would
// still be half entered when a test reads the result.
void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// The search runs in two steps because the buttons are called stepUp and stepDown whatever the
// side. Looking in the dialog directly could find another side's button. The temporary byte array
// behind constData() lives until the whole expression ends, so the name stays valid during the
// lookup.
QToolButton* stepButton(const QWidget* dialog, const char* side, const char* which) {
    const QString stepper = QLatin1String(side) + QStringLiteral("Stepper");
    return child<QWidget>(dialog, stepper.toLatin1().constData())
        ->findChild<QToolButton*>(QLatin1String(which));
}

TEST(PrintMarginsDialog, OpensOnTheSavedMarginsAndSavesOnlyOnOK) {
    DialogFixture f;
    PrintMargins{5, 0, 12.5, 0}.save(*f.margins);
    // Clearing the counter after preparing the saved margins leaves only writes made from here on,
    // so a later 0 speaks for the dialog alone.
    f.margins->writes = 0;
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showPrintMargins);
    EXPECT_EQ(fieldTexts(dialog), (std::vector<QString>{"5", "0", "12.5", "0"}));

    typeInto(child<QLineEdit>(dialog, "right"), QStringLiteral("75"));
    // One click adds a half: the left margin goes from 5 to 5.5. The 75 typed on the right lies
    // above the 60 at which a stepper stops, and is kept.
    QTest::mouseClick(stepButton(dialog, "left", "stepUp"), Qt::LeftButton);
    EXPECT_EQ(fieldTexts(dialog), (std::vector<QString>{"5.5", "75", "12.5", "0"}));
    EXPECT_EQ(f.margins->writes, 0);

    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    // Printing reads the margins through the same settings.
    EXPECT_EQ(PrintMargins::load(*f.margins), (PrintMargins{5.5, 75, 12.5, 0}));
    EXPECT_FALSE(f.store->dialogs.showPrintMargins());
    // Margins are settings and no part of the tune, so saving them must leave nothing to undo.
    EXPECT_TRUE(f.store->undoStack().empty());
}

TEST(PrintMarginsDialog, ResetThenCancelKeepsTheSavedMargins) {
    DialogFixture f;
    PrintMargins{10, 10, 10, 10}.save(*f.margins);
    f.margins->writes = 0;
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showPrintMargins);
    // Reset only fills the fields with zeros. The dialog stays open and nothing is written, so
    // Cancel can still drop the change.
    QTest::mouseClick(child<QPushButton>(dialog, "reset"), Qt::LeftButton);
    EXPECT_EQ(fieldTexts(dialog), (std::vector<QString>{"0", "0", "0", "0"}));
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(child<QPushButton>(dialog, "cancel"), Qt::LeftButton);
    EXPECT_EQ(f.margins->writes, 0);

    // The second opening must read the settings again. Zeros here would mean that the cancelled
    // reset had outlived its dialog.
    QPointer<QDialog> again = f.open(&EditDialogValues::showPrintMargins);
    EXPECT_EQ(fieldTexts(again), (std::vector<QString>{"10", "10", "10", "10"}));
}

TEST(PrintMarginsDialog, SteppersStopAtTheirBoundsWhileFieldsTakeAnyNumber) {
    DialogFixture f;
    // The left margin starts on the lower bound and the right one half a step below the upper:
    // 59.5 + 0.5 = 60, after which stepping up is disabled.
    PrintMargins{0, 59.5, 0, 0}.save(*f.margins);
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showPrintMargins);
    EXPECT_FALSE(stepButton(dialog, "left", "stepDown")->isEnabled());
    QTest::mouseClick(stepButton(dialog, "right", "stepUp"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(dialog, "right")->text(), QStringLiteral("60"));
    EXPECT_FALSE(stepButton(dialog, "right", "stepUp")->isEnabled());

    // Typing is not held to the steppers' range: -4 is kept and saved. A text that gives no usable
    // number, here "nan", turns into 0 once the field is left.
    typeInto(child<QLineEdit>(dialog, "top"), QStringLiteral("-4"));
    typeInto(child<QLineEdit>(dialog, "bottom"), QStringLiteral("nan"));
    EXPECT_EQ(child<QLineEdit>(dialog, "bottom")->text(), QStringLiteral("0"));
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    EXPECT_EQ(PrintMargins::load(*f.margins), (PrintMargins{0, 60, -4, 0}));
}

TEST(PrintMarginsDialog, ShowsTheLocaleDecimalSeparator) {
    DialogFixture f;
    PrintMargins{12.5, 0, 0, 0}.save(*f.margins);
    // A default-built QLocale takes the default in force at that moment, so this copy must be made
    // before the default is changed.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showPrintMargins);
    EXPECT_EQ(child<QLineEdit>(dialog, "left")->text(), QStringLiteral("12,5"));
    typeInto(child<QLineEdit>(dialog, "right"), QStringLiteral("7,5"));
    QTest::mouseClick(child<QPushButton>(dialog, "confirm"), Qt::LeftButton);
    // The default locale belongs to the whole process. It is put back before the last check so
    // that later tests do not inherit the decimal comma.
    QLocale::setDefault(before);
    EXPECT_EQ(PrintMargins::load(*f.margins), (PrintMargins{12.5, 7.5, 0, 0}));
}

TEST(PrintMarginsDialog, ThePreviewShadesTheContentArea) {
    DialogFixture f;
    PrintMargins{30, 0, 0, 0}.save(*f.margins);
    QPointer<QDialog> dialog = f.open(&EditDialogValues::showPrintMargins);
    auto* preview = child<QWidget>(dialog, "preview");
    // The rectangles below are computed for this same size. With another size the sampled points
    // would miss the areas they stand for, so the test ends here.
    ASSERT_EQ(preview->size(), QSize(110, 156));
    // Grabs the widget anew at each call, so the check after Reset sees the repainted preview. Any
    // colour other than pure white counts as shaded.
    auto expectAt = [&](QPointF point, bool shaded) {
        const QImage image = preview->grab().toImage();
        const QColor colour = image.pixelColor(point.toPoint());
        SCOPED_TRACE(testing::Message()
                     << point.x() << "," << point.y() << " " << colour.name().toStdString());
        if (shaded)
            EXPECT_NE(colour, QColor(Qt::white));
        else
            EXPECT_EQ(colour, QColor(Qt::white));
    };
    PrintPreviewRects rects = PrintPreviewRects::make({30, 0, 0, 0}, QSizeF(110, 156));
    // This point lies halfway between the preview's left edge and the content, in the strip that
    // the left margin of 30 keeps free.
    expectAt(QPointF(rects.content.left() / 2, rects.page.center().y()), false);
    expectAt(rects.content.center(), true);

    QTest::mouseClick(child<QPushButton>(dialog, "reset"), Qt::LeftButton);
    rects = PrintPreviewRects::make({}, QSizeF(110, 156));
    // Without margins the shading must reach out to x = 4, close to the left edge.
    expectAt(QPointF(4, rects.page.center().y()), true);
}

}  // namespace
}  // namespace skerrowin::dialog_test
