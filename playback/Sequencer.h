#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Pitch.h"
#include "model/Score.h"
#include "model/Uuid.h"
#include "playback/Beat.h"

namespace skerrowin {

// One timed pitch of playback; it lasts until the next segment's start.
struct PlaySegment {
    // Sample index from the start of playback.
    std::int64_t start = 0;
    // Hz; 0 is silence.
    double freq = 0;
    // The note sounding; absent for silences and the intro's E.
    std::optional<Uuid> noteID;

    bool operator==(const PlaySegment&) const = default;
};

// A tune turned into segments. Every position is a sample index.
struct SequencedTune {
    std::vector<PlaySegment> segments;
    // End of the tune.
    std::int64_t total = 0;
    // The metronome's first beat: the start of the count-in, else the first downbeat.
    std::int64_t firstBeat = 0;
    // Where the intro rolls begin.
    std::int64_t introStart = 0;

    bool operator==(const SequencedTune&) const = default;
};

namespace Sequencer {

// The chanter's sounding frequency in Hz, just intonation on A = 470 Hz.
double frequency(Pitch pitch);

// The swing of dotted notes for the score's tune type, in 32nds per unit of swing weight.
double dottedLengthening(const Score& score);

// The tune in playing order as timed segments, from the first occurrence of
// `from` (absent or not found: from the beginning), at `bpm` beats per minute
// and `sampleRate` Hz, with `countIn` measures of metronome before the first
// downbeat and optionally the two bars of intro rolls. An empty tune, a tempo
// or sample rate that is not a positive finite number, a time denominator
// below 1, or positions too large to fit an exact sample index give no
// segments and zero positions.
SequencedTune segments(const Score& score, std::optional<Uuid> from, double bpm, double sampleRate,
                       std::int64_t countIn, bool introRolls);

}  // namespace Sequencer

}  // namespace skerrowin
