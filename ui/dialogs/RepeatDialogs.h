#pragma once

#include <QDialog>
#include <memory>

namespace skerrowin {
class ScoreStore;
}

namespace skerrowin::RepeatDialogs {

// The start-repeat dialog (showOpenRepeat, openSignOnly, openCount; confirms
// with applyOpenRepeat) and the end-repeat dialog (showCloseRepeat,
// closeKind, closeText, closeCount; confirms with closeRepeat, and its
// "Elimina ritornello" button calls removeRepeat and closes). The kinds
// offered, the notes and the enabled controls follow RepeatOffers. Not yet
// shown; `parent` owns them.
QDialog* makeOpenRepeat(std::shared_ptr<ScoreStore> store, QWidget* parent);
QDialog* makeCloseRepeat(std::shared_ptr<ScoreStore> store, QWidget* parent);

}  // namespace skerrowin::RepeatDialogs
