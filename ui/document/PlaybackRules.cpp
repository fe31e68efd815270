/*
 * Decides what the playback window shows and what its transport buttons do, without holding state
 * of its own. The tempo functions work on plain numbers: factor comes first, and its result feeds
 * the range and the conversion between the stored and the shown tempo. The button functions read
 * the playing and paused flags from the store, and press acts on the store, so labels and enabled
 * states have to be asked for again after it.
 */
#include "ui/document/PlaybackRules.h"

#include <algorithm>
#include <cmath>

#include "model/Translations.h"
#include "playback/Beat.h"
#include "playback/Player.h"
#include "store/PlaybackSettings.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

QString translated(std::string_view italian) {
    return QString::fromStdString(Translations::translate(italian));
}

// A transport button: its symbol, accessible name and tooltip, in the order
// of PlaybackRules::transports.
struct TransportRow {
    std::string_view symbol;
    std::string_view label;
    std::string_view help;
};
// The rows must stay in the order of the Transport enumerators, because row uses the enumerator's
// value as an unchecked index.
constexpr std::array<TransportRow, 4> transportRows{{
    {"backward.end", "Indietro", "Torna all'inizio"},
    {"stop", "Stop", "Ferma e azzera"},
    {"play", "Play", "Ascolta dalla nota selezionata (o dall'inizio)"},
    {"pause", "Pausa", "Pausa"},
}};

const TransportRow& row(PlaybackRules::Transport button) {
    return transportRows[static_cast<std::size_t>(button)];
}

// Back to the start: the next play begins at the tune's start, and a
// playback that was sounding starts again from there at once. A paused
// playback is only stopped and rewound.
void backToStart(ScoreStore& store) {
    // Read before the stop, as what counts is whether the tune was sounding at the moment of the
    // press.
    const bool sounding = store.playback.isPlaying() && !store.playback.isPaused();
    store.stop();
    // Set before play is called, so that the restart already finds it.
    store.playback.fromStart = true;
    if (sounding) store.play();
}

void pause(ScoreStore& store) {
    // A second press while paused does nothing; resuming is left to the play button.
    if (!store.playback.isPlaying() || store.playback.isPaused()) return;
    if (store.player().engine().isRunning()) store.player().engine().pause();
    // Set even when the engine was not running, so the buttons and the play tooltip turn to the
    // paused state in either case.
    store.playback.isPaused = true;
}

}  // namespace

// The number of clicks shown per beat: 1 without subdivisions, else 3 in a compound time and 2 in
// the others.
int PlaybackRules::factor(std::int64_t numerator, std::int64_t denominator, bool subdivisions) {
    if (!subdivisions) return 1;
    return Beat::isCompound(numerator, denominator) ? 3 : 2;
}

// Scales both limits with the shown tempo, so the same stored tempos stay in reach: 40 to 200 for
// factor 1, 80 to 400 for 2 and 120 to 600 for 3.
PlaybackRules::TempoRange PlaybackRules::range(int factor) { return {40 * factor, 200 * factor}; }

double PlaybackRules::shown(double tempo, int factor) { return tempo * factor; }

// The inverse of shown: a stored 60 with factor 3 is shown as 180, and 180 / 3 gives 60 back. A
// factor of zero or less leaves the tempo as it is, which avoids a division by zero.
double PlaybackRules::stored(double shownTempo, int factor) {
    return factor > 0 ? shownTempo / factor : shownTempo;
}

int PlaybackRules::sliderPosition(double shownTempo, const TempoRange& range) {
    // Clamped as a double first, so that no tempo converts out of int's range.
    if (!std::isfinite(shownTempo)) return range.lower;
    // In a range of 80 to 400, 120.5 gives 121 and a tempo of a million gives 400.
    return static_cast<int>(std::round(std::clamp(shownTempo, double(range.lower), double(range.upper))));
}

QString PlaybackRules::tempoLabel(double shownTempo) {
    if (!std::isfinite(shownTempo)) return {};
    // std::round rounds halves away from zero; formatting the double keeps
    // a tempo beyond int's range from overflowing.
    return QString::number(std::round(shownTempo), 'f', 0);
}

PlaybackRules::BeatSymbol PlaybackRules::beatSymbol(std::int64_t numerator, std::int64_t denominator,
                                                    bool subdivisions) {
    // Tested before the compound rule, so a time in halves never shows a dotted note: 2/2 gives
    // the half note, or the quarter with subdivisions. In 4/4 the pair is quarter and eighth.
    if (denominator == 2) return {subdivisions ? quarterNote : halfNote, false};
    if (subdivisions) return {eighthNote, false};
    return {quarterNote, Beat::isCompound(numerator, denominator)};
}

bool PlaybackRules::enabled(Transport button, const ScoreStore& store) {
    switch (button) {
        case Transport::backToStart:
            return true;
        case Transport::stop:
            return store.playback.isPlaying();
        case Transport::play:
            // The exact opposite of the pause case below, so one of the two buttons is enabled at
            // any moment, never both.
            return !store.playback.isPlaying() || store.playback.isPaused();
        case Transport::pause:
            return store.playback.isPlaying() && !store.playback.isPaused();
    }
    // Reached only by a value outside the four enumerators, which counts as disabled.
    return false;
}

QString PlaybackRules::help(Transport button, const ScoreStore& store) {
    // While paused the play button resumes, so its tooltip departs from the fixed text in the
    // table.
    if (button == Transport::play && store.playback.isPaused()) return translated("Riprendi");
    return translated(row(button).help);
}

QString PlaybackRules::accessibleName(Transport button) { return translated(row(button).label); }

std::string_view PlaybackRules::symbol(Transport button) { return row(button).symbol; }

// Does not consult enabled itself; only the pause case checks the playback state here before
// acting.
void PlaybackRules::press(Transport button, ScoreStore& store) {
    switch (button) {
        case Transport::backToStart:
            backToStart(store);
            return;
        case Transport::stop:
            store.stop();
            return;
        case Transport::play:
            // One call serves both a fresh start and resuming from a pause.
            store.play();
            return;
        case Transport::pause:
            pause(store);
            return;
    }
}

bool PlaybackRules::controlsEnabled(const ScoreStore& store) { return store.hasScore(); }

bool PlaybackRules::introRollsEnabled(const ScoreStore& store) {
    // Needs the drones on as well as a score, so this control can be disabled while those under
    // controlsEnabled are usable.
    return store.hasScore() && store.playback.dronesOn();
}

QString PlaybackRules::clickSoundName(ClickSound sound) {
    switch (sound) {
        case ClickSound::click:
            return translated("Click");
        case ClickSound::wood:
            return translated("Legno");
        case ClickSound::cowbell:
            return translated("Campanaccio");
        case ClickSound::drum:
            return translated("Tamburo");
        case ClickSound::snap:
            return translated("Schiocco");
    }
    return {};
}

QString PlaybackRules::countInLabel(int measures) {
    // Zero is shown as a word instead of a digit; a count of 2 reads "2".
    return measures == 0 ? translated("Nessuna") : QString::number(measures);
}

}  // namespace skerrowin
