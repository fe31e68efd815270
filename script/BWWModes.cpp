#include "script/BWWModes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engraving/Exporter.h"
#include "model/UnitMath.h"
#include "script/ModeFiles.h"
#include "script/Printing.h"
#include "store/ScoreStore.h"

namespace skerrowin::BWWModes {

namespace {

using Printing::item;

// "title | tune type | composer | 6/8 | tempo 90.0 | battute 16".
std::string headerLine(const BWWTune& tune) {
    const Score& score = tune.score;
    return score.title + " | " + score.tuneType + " | " + score.composer + " | " + item(score.timeNumerator) +
           "/" + item(score.timeDenominator) + " | tempo " + Printing::real(tune.tempo.value_or(0)) +
           " | battute " + item(score.measures.size());
}

// Per measure, the length of its longest version in 32nds.
std::vector<std::int64_t> longestVersions(const Score& score) {
    std::vector<std::int64_t> units;
    units.reserve(score.measures.size());
    for (const Measure& measure : score.measures) {
        const std::vector<std::int64_t> versions = Measure::versionUnits(measure.notes);
        units.push_back(versions.empty() ? 0 : *std::max_element(versions.begin(), versions.end()));
    }
    return units;
}

// "7:1" for each measure under a bracket: its index and its ending number.
std::vector<std::string> endings(const Score& score) {
    std::vector<std::string> labels;
    for (std::size_t m = 0; m < score.measures.size(); ++m)
        if (score.measures[m].ending != 0) labels.push_back(item(m) + ":" + item(score.measures[m].ending));
    return labels;
}

// The pitches of the last notes of the measure as played on `pass`, as many
// as the measure has notes of that version.
std::vector<Pitch> versionTail(const Measure& measure, std::int64_t pass) {
    const auto count = static_cast<std::size_t>(std::count_if(
        measure.notes.begin(), measure.notes.end(), [&](const Note& n) { return n.variant == pass; }));
    const std::vector<Note> played = measure.playNotes(pass);
    std::vector<Pitch> pitches;
    for (std::size_t k = played.size() - std::min(count, played.size()); k < played.size(); ++k)
        pitches.push_back(played[k].pitch);
    return pitches;
}

void printVariants(const Score& score) {
    for (std::size_t m = 0; m < score.measures.size(); ++m) {
        const Measure& measure = score.measures[m];
        if (std::none_of(measure.notes.begin(), measure.notes.end(), [](const Note& n) { return n.variant; }))
            continue;
        Printing::print("  coda alternativa battuta " + item(m) + ": 1ª " + item(versionTail(measure, 1)) +
                        ", 2ª " + item(versionTail(measure, 2)));
    }
}

// The measure index of every tied note, in order.
std::vector<std::int64_t> tiedMeasures(const Score& score) {
    std::vector<std::int64_t> measures;
    for (std::size_t m = 0; m < score.measures.size(); ++m)
        for (const Note& note : score.measures[m].notes)
            if (note.isTied()) measures.push_back(static_cast<std::int64_t>(m));
    return measures;
}

// "0[" for a repeat start, "7]" for a repeat end, "4[]" for both.
std::vector<std::string> repeats(const Score& score) {
    std::vector<std::string> labels;
    for (std::size_t m = 0; m < score.measures.size(); ++m) {
        const Measure& measure = score.measures[m];
        if (!measure.repeatStart && !measure.repeatEnd) continue;
        labels.push_back(item(m) + (measure.repeatStart ? "[" : "") + (measure.repeatEnd ? "]" : ""));
    }
    return labels;
}

void printTune(const BWWTune& tune) {
    const Score& score = tune.score;
    Printing::print(headerLine(tune));
    // Computed without overflow whatever numerator the file gave.
    const std::int64_t capacity = timeUnits(score.timeNumerator, score.timeDenominator);
    Printing::print("  unità per battuta (capacità " + item(capacity) + "):", longestVersions(score));
    Printing::print("  finali:", endings(score));
    printVariants(score);
    // Score::playbackNotes stops at its own limits, however the repeats and
    // shared endings would multiply the tune.
    Printing::print("  note nel playback:", score.playbackNotes().size());
    Printing::print("  legature:", tiedMeasures(score));
    Printing::print("  ritornelli:", repeats(score));
}

}  // namespace

Score tieSamePitches(Score score) {
    Note* before = nullptr;
    for (Measure& measure : score.measures)
        for (Note& note : measure.notes) {
            if (before != nullptr && before->pitch == note.pitch) {
                before->tied = true;
                note.ornament = Ornament::none;
            }
            before = &note;
        }
    return score;
}

void bwwTest(const std::string& bwwPath) {
    const BWWResult result = ModeFiles::readBWW(bwwPath);
    for (const BWWTune& tune : result.tunes) printTune(tune);
    Printing::print("ignorati:", Printing::table(result.ignored));
}

void bwwPdf(const std::string& bwwPath, const std::string& pdfPath, bool tieSame) {
    std::optional<BWWTune> first = ModeFiles::readFirstBWWTune(bwwPath);
    if (!first) return;
    // All the pairs tied before the store takes the tune: tying them one by
    // one in the store would refresh the whole tune's context for each.
    if (tieSame) first->score = tieSamePitches(std::move(first->score));
    ScoreStore store;
    store.loadImported(std::move(*first));
    first.reset();
    ModeFiles::write(pdfPath, Exporter::pdfData(store.score()));
}

}  // namespace skerrowin::BWWModes
