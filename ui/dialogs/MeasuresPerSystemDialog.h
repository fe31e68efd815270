#pragma once

#include <QDialog>
#include <memory>

namespace skerrowin {
class ScoreStore;
}

namespace skerrowin::MeasuresPerSystemDialog {

// How many measures each system of the selection holds (showArrange,
// arrangePerLine, stepper 1 ... 12); confirms with arrangeSelection. Not yet
// shown; `parent` owns it.
QDialog* make(std::shared_ptr<ScoreStore> store, QWidget* parent);

}  // namespace skerrowin::MeasuresPerSystemDialog
