#pragma once

#include <QDialog>
#include <memory>

namespace skerrowin {
class ScoreStore;
}

namespace skerrowin::DistanceDialogs {

// The two page distances, in layout units, each a slider with a number field
// and a "Standard" button that sets 0: the distance between systems
// (showSpacing, spacingValue, slider -30 ... 120, confirms with applySpacing)
// and the distance of the first system from the top edge (showTopMargin,
// topMarginValue, slider -30 ... 200, applyTopMargin). A typed value outside
// the slider's range is kept as typed. Not yet shown; `parent` owns them.
QDialog* makeStaffSpacing(std::shared_ptr<ScoreStore> store, QWidget* parent);
QDialog* makeTopMargin(std::shared_ptr<ScoreStore> store, QWidget* parent);

}  // namespace skerrowin::DistanceDialogs
