#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

#include "playback/ClickSound.h"

namespace skerrowin {

class ScoreStore;

// What the playback window shows and allows, as plain functions of the
// store, and the two transport actions that are more than one store call.
// The stored tempo always counts beats per minute; the window's slider and
// label count beats or subdivisions, `factor` times the stored value.
namespace PlaybackRules {

// 1 with beat units; with subdivision units 3 in compound time (6/8, 9/8,
// 12/8...) and 2 otherwise.
int factor(std::int64_t numerator, std::int64_t denominator, bool subdivisions);

// The slider's whole-number range, 40 to 200 beats times the factor.
struct TempoRange {
    int lower = 0;
    int upper = 0;
    bool operator==(const TempoRange&) const = default;
};
TempoRange range(int factor);

// The stored tempo in the window's units, and back.
double shown(double tempo, int factor);
double stored(double shownTempo, int factor);
// Where the slider stands for a shown tempo: rounded and held inside the
// range, so a tempo the slider cannot reach (250 from a BWW file) still
// places the handle without being written back.
int sliderPosition(double shownTempo, const TempoRange& range);
// The label beside the slider: the shown tempo rounded half away from zero;
// empty for a tempo that is not a finite number.
QString tempoLabel(double shownTempo);

// The beat symbol: a music-font metronome mark, with a dot after it for the
// dotted quarter of compound time in beat units.
struct BeatSymbol {
    char32_t codePoint = 0;
    bool dotted = false;
    bool operator==(const BeatSymbol&) const = default;
};
inline constexpr char32_t halfNote = 0xECA3;     // metNoteHalfUp
inline constexpr char32_t quarterNote = 0xECA5;  // metNoteQuarterUp
inline constexpr char32_t eighthNote = 0xECA7;   // metNote8thUp
BeatSymbol beatSymbol(std::int64_t numerator, std::int64_t denominator, bool subdivisions);

// The transport buttons, left to right.
enum class Transport : std::uint8_t { backToStart, stop, play, pause };
inline constexpr std::array<Transport, 4> transports{Transport::backToStart, Transport::stop, Transport::play,
                                                     Transport::pause};
// Whether the button can be pressed (the whole window is disabled apart
// from this while the store holds no tune: see `controlsEnabled`).
bool enabled(Transport button, const ScoreStore& store);
// The button's tooltip and its accessible name, translated.
QString help(Transport button, const ScoreStore& store);
QString accessibleName(Transport button);
// The symbol of the window designs, for Symbols::pixmap.
std::string_view symbol(Transport button);
// Presses the button: back to the start, stop, play (which resumes when
// paused) or pause.
void press(Transport button, ScoreStore& store);

// Every control works only while the store holds a tune.
bool controlsEnabled(const ScoreStore& store);
// The intro rolls need the drones.
bool introRollsEnabled(const ScoreStore& store);

// The metronome sounds in menu order with their translated names.
inline constexpr std::array<ClickSound, 5> clickSounds{
    ClickSound::click, ClickSound::wood, ClickSound::cowbell, ClickSound::drum, ClickSound::snap};
QString clickSoundName(ClickSound sound);
// The count-in choices 0 to 4, 0 shown as "Nessuna".
inline constexpr int maxCountIn = 4;
QString countInLabel(int measures);

}  // namespace PlaybackRules

}  // namespace skerrowin
