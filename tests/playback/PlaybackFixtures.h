#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Score.h"
#include "playback/Sequencer.h"

// Tunes written in code and ways to read a sequenced tune back in seconds.
namespace skerrowin::fixtures {

// A rate fine enough to read event times to 2.5 microseconds.
inline constexpr double fineRate = 400000;

inline Note note(Pitch pitch, Value value = Value::quarter, Ornament ornament = Ornament::none) {
    return Note(pitch, value, false, ornament);
}

inline Note dotted(Note n) {
    n.dotted = true;
    return n;
}

inline Note tied(Note n) {
    n.tied = true;
    return n;
}

inline Note inTriplet(Note n, const Uuid& group) {
    n.triplet = group;
    return n;
}

inline Measure pickup(std::vector<Note> notes, std::int64_t units) {
    Measure m(std::move(notes));
    m.pickup = units;
    return m;
}

// A tune of the given measures with its context (previous pitches) filled in.
inline Score tune(std::vector<Measure> measures, std::int64_t numerator = 2, std::int64_t denominator = 4,
                  std::string tuneType = "March") {
    Score score;
    score.timeNumerator = numerator;
    score.timeDenominator = denominator;
    score.tuneType = std::move(tuneType);
    score.measures = std::move(measures);
    while (score.refreshContext()) {
    }
    return score;
}

inline Score tuneOf(std::vector<Note> notes, std::int64_t numerator = 2, std::int64_t denominator = 4,
                    std::string tuneType = "March") {
    return tune({Measure(std::move(notes))}, numerator, denominator, std::move(tuneType));
}

inline SequencedTune sequence(const Score& score, double bpm = 80, std::optional<Uuid> from = std::nullopt,
                              std::int64_t countIn = 0, bool intro = false) {
    return Sequencer::segments(score, from, bpm, fineRate, countIn, intro);
}

inline double seconds(std::int64_t samples) { return static_cast<double>(samples) / fineRate; }

// The events that carry the note's id, in order: its gracenotes, then the
// note itself (and, for a repeated pitch, the silence before it is not among them).
inline std::vector<PlaySegment> eventsOf(const SequencedTune& t, const Uuid& id) {
    std::vector<PlaySegment> result;
    for (const PlaySegment& s : t.segments)
        if (s.noteID == id) result.push_back(s);
    return result;
}

// When the note itself (not its gracenotes) starts, in seconds; -1 when it never sounds.
inline double melodyStart(const SequencedTune& t, const Uuid& id) {
    const std::vector<PlaySegment> events = eventsOf(t, id);
    return events.empty() ? -1 : seconds(events.back().start);
}

// The ids of the melody notes as they sound, one per note (its last event).
inline std::vector<Uuid> melodyOrder(const SequencedTune& t) {
    std::vector<Uuid> order;
    for (std::size_t i = 0; i < t.segments.size(); ++i) {
        const auto& id = t.segments[i].noteID;
        if (!id) continue;
        const bool last = i + 1 == t.segments.size() || t.segments[i + 1].noteID != id;
        if (last) order.push_back(*id);
    }
    return order;
}

}  // namespace skerrowin::fixtures
