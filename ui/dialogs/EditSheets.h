#pragma once

#include <QDialog>
#include <memory>

#include "engraving/PrintMarginSettings.h"
#include "store/EditDialogValues.h"

namespace skerrowin {
class ScoreStore;
}

namespace skerrowin::EditSheets {

using Flag = Published<bool> EditDialogValues::*;

// The edit dialog that the store's `flag` presents, made afresh from the
// store's values and parented to `parent` (the document window), not yet
// shown: show it window-modal with open(). However it closes, it sets its
// flag false. The print-margins dialog reads and writes `printMargins`.
// Null for a flag that presents no edit dialog.
QDialog* make(Flag flag, std::shared_ptr<ScoreStore> store, std::shared_ptr<PrintMarginSettings> printMargins,
              QWidget* parent);

}  // namespace skerrowin::EditSheets
