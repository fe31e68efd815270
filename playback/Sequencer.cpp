#include "playback/Sequencer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "model/Durations.h"
#include "model/EmbellishmentTable.h"
#include "model/UnitMath.h"

namespace skerrowin {

namespace Sequencer {

namespace {

// Seconds.
constexpr double graceLength = 0.045;
constexpr double beatGraceLength = 0.072;
constexpr double startOffset = 0.3;
constexpr double repeatGap = 0.02;
constexpr double gripFloor = 0.4;
constexpr double introPitch = 705;
// Times this close count as the same instant.
constexpr double timeEpsilon = 1e-9;
// Sample positions stay exact integers in a double below 2^53.
constexpr double maxSample = 9'007'199'254'740'992.0;

constexpr std::array<double, 9> chanterFrequencies{
    423, 470, 528.75, 587.5, 626.6666666666666, 705, 783.3333333333334, 846, 940};

// A played note with what the timing needs of it.
struct Timed {
    Note note;
    std::vector<Pitch> graces;
    // Gracenotes sounding before the beat.
    std::size_t lead = 0;
    double start = 0;
    // Grip compression of the gracenote lengths.
    double squeeze = 1;
};

struct Event {
    double time;
    double freq;
    std::optional<Uuid> noteID;
};

// Any positive tempo and rate are played; whether the positions they give
// fit is checked once they are known.
bool playable(const Score& score, double bpm, double sampleRate) {
    return std::isfinite(bpm) && bpm > 0 && std::isfinite(sampleRate) && sampleRate > 0 &&
           score.timeDenominator > 0;
}

std::size_t leadGraces(const Note& note, const std::vector<Pitch>& graces) {
    const auto index = note.beatIndex();
    if (!index) return graces.size();
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(*index, 0, static_cast<std::int64_t>(graces.size())));
}

// The played notes from the first occurrence of `from` on; `fromBeginning`
// tells whether nothing was left out.
std::vector<Timed> playedNotes(const Score& score, std::optional<Uuid> from, bool& fromBeginning) {
    std::vector<Note> notes = score.playbackNotes();
    auto first = notes.begin();
    if (from) first = std::find_if(notes.begin(), notes.end(), [&](const Note& n) { return n.id == *from; });
    if (first == notes.end()) first = notes.begin();
    fromBeginning = first == notes.begin();
    std::vector<Timed> timed;
    timed.reserve(static_cast<std::size_t>(notes.end() - first));
    for (auto it = first; it != notes.end(); ++it) {
        Timed t{*it, it->graces(), 0, 0, 1};
        t.lead = leadGraces(t.note, t.graces);
        timed.push_back(std::move(t));
    }
    return timed;
}

// Nominal starts from the first note's beat on; returns the end time.
double layOut(std::vector<Timed>& notes, double unit) {
    double time = startOffset + graceLength * static_cast<double>(notes.front().lead);
    for (Timed& t : notes) {
        t.start = time;
        // The played notes carry triplet ids of valid groups only.
        time += Durations::time(t.note, t.note.triplet.has_value(), unit);
    }
    return time;
}

// Swing weight of the note after a dotted eighth or sixteenth.
double swingWeight(const Note& first, const Note& second) {
    const bool afterDottedSixteenth = first.value == Value::sixteenth;
    switch (second.value) {
        case Value::eighth:
            return second.dotted || afterDottedSixteenth ? 0 : 4;
        case Value::sixteenth:
            if (!second.dotted) return 2;
            return afterDottedSixteenth ? 0 : 3;
        case Value::thirtysecond:
            return 1;
        default:
            return 0;
    }
}

// Delays the short note after a dotted one; the end time stays.
void swing(std::vector<Timed>& notes, double lengthening, double unit) {
    for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
        const Note& a = notes[i].note;
        const Note& b = notes[i + 1].note;
        if (a.triplet || b.triplet || a.isTied() || !a.dotted) continue;
        if (a.value != Value::eighth && a.value != Value::sixteenth) continue;
        notes[i + 1].start += swingWeight(a, b) * lengthening * unit;
    }
}

// A grip squeezed behind a short note keeps its gracenotes inside the room
// that note leaves, but never below 40 % of their length.
void compressGrips(std::vector<Timed>& notes) {
    for (std::size_t i = 0; i + 1 < notes.size(); ++i) {
        Timed& next = notes[i + 1];
        if (!Ornaments::row(next.note.ornament).play.squeezedAfterShortNote) continue;
        const double graces = graceLength * static_cast<double>(next.lead);
        const double onBeat = static_cast<double>(notes[i].graces.size() - notes[i].lead);
        const double room = std::max(0.0, next.start - notes[i].start - graceLength * onBeat);
        if (graces > 0 && graces > gripFloor * room)
            next.squeeze = std::max(gripFloor * room / graces, gripFloor);
    }
}

// The first downbeat: after the pickup when playing the whole tune.
std::size_t downbeat(const Score& score, std::size_t count, bool fromBeginning) {
    std::size_t pickupNotes = 0;
    if (fromBeginning && !score.measures.empty() && score.measures.front().pickup)
        pickupNotes = score.measures.front().playNotes(1).size();
    return std::min(count - 1, pickupNotes);
}

void shift(std::vector<Timed>& notes, double& end, double by) {
    for (Timed& t : notes) t.start += by;
    end += by;
}

// Appends a sounding event; a pitch struck again right after itself is
// preceded by a short silence so that it is heard as a new attack.
void strike(std::vector<Event>& events, double time, double freq, const Uuid& id) {
    if (!events.empty() && events.back().freq == freq) {
        events.push_back({time, 0, std::nullopt});
        time += repeatGap;
    }
    events.push_back({time, freq, id});
}

// The gracenote on the beat of a throw on D and of a high-G doubling is held
// longer: the embellishments that hold it, whenever gracenotes sound before it.
bool holdsBeatGrace(const Timed& t, std::optional<std::int64_t> beatIndex) {
    return Ornaments::row(t.note.ornament).play.holdsBeatGrace && beatIndex && *beatIndex > 0;
}

void noteEvents(std::vector<Event>& events, const Timed& t, const Timed* previous) {
    const double pitch = frequency(t.note.pitch);
    if (previous && previous->note.isTied() && previous->note.pitch == t.note.pitch) {
        events.push_back({t.start, pitch, t.note.id});
        return;
    }
    const std::optional<std::int64_t> beatIndex = t.note.beatIndex();
    const bool holds = holdsBeatGrace(t, beatIndex);
    double time = t.start - static_cast<double>(t.lead) * graceLength * t.squeeze;
    for (std::size_t j = 0; j < t.graces.size(); ++j) {
        strike(events, time, frequency(t.graces[j]), t.note.id);
        const bool held = holds && static_cast<std::int64_t>(j) == *beatIndex;
        time += (held ? beatGraceLength : graceLength) * t.squeeze;
    }
    strike(events, time, pitch, t.note.id);
}

// Every note placed in seconds, with the end of the tune and the
// metronome's first beat.
struct Timeline {
    std::vector<Timed> notes;
    double end = 0;
    double firstBeat = 0;
    double beat = 0;
};

// Moves the tune later for the intro rolls and the count-in, so that the
// first downbeat falls two 4/4 bars after the tune's own start, and the
// count-in begins no earlier than the start offset.
void placeStart(Timeline& t, const Score& score, bool fromBeginning, std::int64_t countIn, bool introRolls) {
    const std::size_t down = downbeat(score, t.notes.size(), fromBeginning);
    if (introRolls)
        shift(t.notes, t.end, 8 * t.beat - std::min(4 * t.beat, t.notes[down].start - t.notes.front().start));
    const double unit = t.beat / static_cast<double>(Beat::units(score.timeNumerator, score.timeDenominator));
    const double measure = static_cast<double>(timeUnits(score.timeNumerator, score.timeDenominator)) * unit;
    t.firstBeat = t.notes[down].start - static_cast<double>(std::max<std::int64_t>(countIn, 0)) * measure;
    if (t.firstBeat < startOffset) {
        shift(t.notes, t.end, startOffset - t.firstBeat);
        t.firstBeat = startOffset;
    }
}

std::vector<Event> events(const Timeline& t, bool introRolls) {
    std::vector<Event> events{{0, 0, std::nullopt}};
    // A pickup of more than two beats starts before the intro's E would: the
    // pickup then takes the E's place instead of being cut short by it (the
    // player reads the segments in ascending order). A pickup of exactly two
    // beats starts with the E, which then lasts no time but still counts as
    // the pitch before the pickup's first event.
    const double introE = 6 * t.beat + startOffset;
    const Timed& first = t.notes.front();
    const double tuneStart = first.start - static_cast<double>(first.lead) * graceLength;
    if (introRolls && introE <= tuneStart + timeEpsilon)
        events.push_back({std::min(introE, tuneStart), introPitch, std::nullopt});
    for (std::size_t i = 0; i < t.notes.size(); ++i)
        noteEvents(events, t.notes[i], i > 0 ? &t.notes[i - 1] : nullptr);
    events.push_back({t.end, 0, std::nullopt});
    return events;
}

std::int64_t toSample(double time, double sampleRate) {
    return static_cast<std::int64_t>(std::max(0.0, time) * sampleRate);
}

// Times as sample indices; nothing when the latest would not fit exactly.
SequencedTune inSamples(const std::vector<Event>& events, const Timeline& t, double sampleRate) {
    double latest = std::max(t.end, t.firstBeat);
    for (const Event& e : events) latest = std::max(latest, e.time);
    if (!(latest * sampleRate < maxSample)) return {};
    SequencedTune tune;
    tune.segments.reserve(events.size());
    for (const Event& e : events) tune.segments.push_back({toSample(e.time, sampleRate), e.freq, e.noteID});
    tune.total = toSample(t.end, sampleRate);
    tune.firstBeat = toSample(t.firstBeat, sampleRate);
    tune.introStart = toSample(startOffset, sampleRate);
    return tune;
}

}  // namespace

double frequency(Pitch pitch) { return chanterFrequencies[static_cast<std::size_t>(rawValue(pitch))]; }

double dottedLengthening(const Score& score) {
    std::string type = score.tuneType;
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool strathspey = type.find("strathspey") != std::string::npos;
    if (!strathspey && (type.find("reel") != std::string::npos || type.find("hornpipe") != std::string::npos))
        return 0.1;
    return Beat::isCompound(score.timeNumerator, score.timeDenominator) ? 0.15 : 0.3;
}

SequencedTune segments(const Score& score, std::optional<Uuid> from, double bpm, double sampleRate,
                       std::int64_t countIn, bool introRolls) {
    if (!playable(score, bpm, sampleRate)) return {};
    bool fromBeginning = true;
    Timeline t;
    t.notes = playedNotes(score, from, fromBeginning);
    if (t.notes.empty()) return {};
    t.beat = 60 / bpm;
    const double unit = t.beat / static_cast<double>(Beat::units(score.timeNumerator, score.timeDenominator));
    t.end = layOut(t.notes, unit);
    swing(t.notes, dottedLengthening(score), unit);
    compressGrips(t.notes);
    placeStart(t, score, fromBeginning, countIn, introRolls);
    return inSamples(events(t, introRolls), t, sampleRate);
}

}  // namespace Sequencer

}  // namespace skerrowin
