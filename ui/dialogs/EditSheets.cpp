/*
 * Picks the dialog for a flag by comparing member pointers, so what counts is which flag is
 * passed, not whether it is true at the moment. The flags are different members, so at most one
 * comparison matches, and the order of the tests does not matter.
 */
#include "ui/dialogs/EditSheets.h"

#include "store/EditDialogValues.h"
#include "ui/dialogs/DistanceDialogs.h"
#include "ui/dialogs/MeasureDialogs.h"
#include "ui/dialogs/MeasuresPerSystemDialog.h"
#include "ui/dialogs/PrintMarginsDialog.h"
#include "ui/dialogs/RepeatDialogs.h"

namespace skerrowin::EditSheets {

QDialog* make(Flag flag, std::shared_ptr<ScoreStore> store, std::shared_ptr<PrintMarginSettings> printMargins,
              QWidget* parent) {
    QDialog* dialog = nullptr;
    if (flag == &EditDialogValues::showPickup) dialog = MeasureDialogs::makePickup(store, parent);
    if (flag == &EditDialogValues::showInsert) dialog = MeasureDialogs::makeInsertMeasures(store, parent);
    if (flag == &EditDialogValues::showAddLine) dialog = MeasureDialogs::makeAddSystem(store, parent);
    if (flag == &EditDialogValues::showOpenRepeat) dialog = RepeatDialogs::makeOpenRepeat(store, parent);
    if (flag == &EditDialogValues::showCloseRepeat) dialog = RepeatDialogs::makeCloseRepeat(store, parent);
    if (flag == &EditDialogValues::showSpacing) dialog = DistanceDialogs::makeStaffSpacing(store, parent);
    if (flag == &EditDialogValues::showTopMargin) dialog = DistanceDialogs::makeTopMargin(store, parent);
    if (flag == &EditDialogValues::showArrange) dialog = MeasuresPerSystemDialog::make(store, parent);
    // A null printMargins leaves the result null even though the flag matches, so a caller must
    // check the result for this flag too.
    if (flag == &EditDialogValues::showPrintMargins && printMargins)
        dialog = PrintMarginsDialog::make(store, std::move(printMargins), parent);
    // Set before the dialog is first shown, because Qt ignores a change of modality on a visible
    // window. Window-modal blocks the parent window and its ancestors and leaves other documents
    // usable.
    if (dialog) dialog->setWindowModality(Qt::WindowModal);
    return dialog;
}

}  // namespace skerrowin::EditSheets
