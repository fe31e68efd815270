#pragma once

#include <QDialog>
#include <memory>

#include "engraving/PrintMarginSettings.h"

namespace skerrowin {
class ScoreStore;
}

namespace skerrowin::PrintMarginsDialog {

// The four print margins in millimetres, read from `settings` when the
// dialog is made and written back only by "OK"; shown while the store's
// showPrintMargins is true, touching nothing else of the store. Each margin
// has a number field (any number) and a stepper (0 ... 60, step 0.5); a
// preview shows the printed area. Not yet shown; `parent` owns it.
QDialog* make(std::shared_ptr<ScoreStore> store, std::shared_ptr<PrintMarginSettings> settings,
              QWidget* parent);

}  // namespace skerrowin::PrintMarginsDialog
