#pragma once

#include <QDialog>
#include <memory>

namespace skerrowin {
class ScoreStore;
}

namespace skerrowin::MeasureDialogs {

// The dialogs that add measures, each bound to the store's values and shown
// while its flag is true: the pickup measure (showPickup; confirms with
// addPickup), a new system (showAddLine; insertStaffLine) and empty measures
// (showInsert; insertMeasures). Not yet shown; `parent` owns them.
QDialog* makePickup(std::shared_ptr<ScoreStore> store, QWidget* parent);
QDialog* makeAddSystem(std::shared_ptr<ScoreStore> store, QWidget* parent);
QDialog* makeInsertMeasures(std::shared_ptr<ScoreStore> store, QWidget* parent);

}  // namespace skerrowin::MeasureDialogs
