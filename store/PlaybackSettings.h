#pragma once

#include <cstdint>
#include <optional>

#include "model/Uuid.h"
#include "playback/ClickSound.h"
#include "store/Published.h"

namespace skerrowin {

// The published fields of a store's PlaybackSettings, as its subscribers
// hear them.
enum class PlaybackField : std::uint8_t {
    tempo,
    tempoInSubdivisions,
    dronesOn,
    introRolls,
    metronomeOn,
    countInMeasures,
    clickSound,
    songVolume,
    clickVolume,
    isPlaying,
    isPaused,
    playingNote,
};
constexpr FieldGroup fieldGroup(PlaybackField) { return storeGroup(StoreGroup::playback); }

// A store's playback settings and state (ScoreStore::playback), never
// clamped here. The store's reactions to them: drones off turn the intro
// rolls off; intro rolls on set the count-in to 0; a count-in of 1 or more
// turns the metronome on and the intro rolls off; the metronome switch,
// click sound and volumes reach the player and its running synthesizer
// state at once.
struct PlaybackSettings {
private:
    // Declared first: every published field below reports to it.
    StoreNotifier& notifier_;

public:
    explicit PlaybackSettings(StoreNotifier& notifier) : notifier_(notifier) {}
    PlaybackSettings(const PlaybackSettings&) = delete;
    PlaybackSettings& operator=(const PlaybackSettings&) = delete;

    // Beats per minute.
    Published<double> tempo{notifier_, PlaybackField::tempo, 80};
    Published<bool> tempoInSubdivisions{notifier_, PlaybackField::tempoInSubdivisions, false};
    Published<bool> dronesOn{notifier_, PlaybackField::dronesOn, true};
    Published<bool> introRolls{notifier_, PlaybackField::introRolls, false};
    Published<bool> metronomeOn{notifier_, PlaybackField::metronomeOn, false};
    Published<std::int64_t> countInMeasures{notifier_, PlaybackField::countInMeasures, 0};
    Published<ClickSound> clickSound{notifier_, PlaybackField::clickSound, ClickSound::click};
    // 0 to 1.
    Published<double> songVolume{notifier_, PlaybackField::songVolume, 1.0};
    Published<double> clickVolume{notifier_, PlaybackField::clickVolume, 1.0};
    Published<bool> isPlaying{notifier_, PlaybackField::isPlaying, false};
    Published<bool> isPaused{notifier_, PlaybackField::isPaused, false};
    // The note sounding, for highlighting.
    Published<std::optional<Uuid>> playingNote{notifier_, PlaybackField::playingNote, std::nullopt};
    // The next play starts at the beginning instead of the selected note.
    bool fromStart = false;
};

}  // namespace skerrowin
