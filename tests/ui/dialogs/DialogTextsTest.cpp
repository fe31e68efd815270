// Every text an edit dialog shows comes through the translation table: run in
// English, each label, button, choice, menu item and tooltip is the English
// side of a pair (or a text the table leaves as it is), so an Italian key
// that misses its pair shows up here.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

#include "model/Translations.h"
#include "store/EditDialogValues.h"
#include "tests/ui/dialogs/EditDialogFixtures.h"

namespace skerrowin::dialog_test {
namespace {

QSet<QString> englishTexts() {
    QSet<QString> texts{QStringLiteral("OK"), QStringLiteral("mm"), QStringLiteral("\u2212"),
                        QStringLiteral("+")};
    for (const auto& [italian, english] : Translations::en()) texts.insert(QString::fromStdString(english));
    return texts;
}

// The text as the table holds it: without the colon after a field's title,
// and with a count put back into its "%lld".
QString asInTable(QString text) {
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    static const QRegularExpression count(QStringLiteral("-?\\d+$"));
    return text.replace(count, QStringLiteral("%lld"));
}

TEST(DialogTexts, EveryShownTextIsEnglishFromTheTable) {
    const EditSheets::Flag flags[] = {
        &EditDialogValues::showPickup,       &EditDialogValues::showInsert,
        &EditDialogValues::showAddLine,      &EditDialogValues::showOpenRepeat,
        &EditDialogValues::showPrintMargins, &EditDialogValues::showSpacing,
        &EditDialogValues::showArrange,      &EditDialogValues::showTopMargin,
        &EditDialogValues::showCloseRepeat,
    };
    const QSet<QString> english = englishTexts();
    for (EditSheets::Flag flag : flags) {
        DialogFixture f;
        QDialog* dialog = f.open(flag);
        QStringList texts{dialog->windowTitle()};
        for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            texts << button->text() << button->toolTip();
        for (const QComboBox* combo : dialog->findChildren<QComboBox*>())
            for (int k = 0; k < combo->count(); ++k) texts << combo->itemText(k);
        for (const QString& text : texts) {
            if (text.isEmpty()) continue;
            SCOPED_TRACE(dialog->windowTitle().toStdString());
            EXPECT_TRUE(english.contains(asInTable(text))) << text.toStdString();
        }
        dialog->reject();
    }
}

}  // namespace
}  // namespace skerrowin::dialog_test
