// Playing, resuming and stopping the store's tune.
#include "store/ScoreStore.h"

namespace skerrowin {

void ScoreStore::stop() {
    if (playTask_) services_.scheduler->cancel(*playTask_);
    playTask_.reset();
    player_.stop();
    isPlaying = false;
    isPaused = false;
    playingNote = std::nullopt;
}

}  // namespace skerrowin
