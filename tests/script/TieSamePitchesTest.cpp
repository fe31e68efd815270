/*
 * Checks that tieSamePitches joins neighbouring notes of equal pitch, even across a barline or an
 * empty measure, and keeps the ids of the notes. Scores are built with an embellishment on each
 * note and reduced to short strings, so that ties and lost embellishments show in one comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/BWWModes.h"

namespace skerrowin {
namespace {

// Measures as lists of notes: pitch, then "~" when tied and "+" when embellished.
std::vector<std::vector<std::string>> describe(const Score& score) {
    std::vector<std::vector<std::string>> measures;
    for (const Measure& measure : score.measures) {
        // Added before the notes are read, so an empty measure still yields an empty list and the
        // positions match the score's.
        auto& notes = measures.emplace_back();
        for (const Note& note : measure.notes)
            notes.push_back(std::string(caseName(note.pitch)) + (note.isTied() ? "~" : "") +
                            (note.ornament != Ornament::none ? "+" : ""));
    }
    return measures;
}

Measure embellished(std::vector<Pitch> pitches) {
    std::vector<Note> notes;
    for (Pitch p : pitches) notes.emplace_back(p, Value::eighth, false, Ornament::graceG);
    return Measure(std::move(notes));
}

TEST(TieSamePitches, TiesRunsOfOnePitchAcrossBarlinesAndDropTheirLaterEmbellishments) {
    Score score;
    score.measures = {embellished({Pitch::e, Pitch::e, Pitch::e, Pitch::f}), Measure(),
                      embellished({Pitch::f, Pitch::d}), embellished({Pitch::c, Pitch::d})};
    // Three e's become "e~+", "e~", "e": the last has no tie onward, and the first alone keeps its
    // embellishment. The f ties over the empty measure to the next f. The two d's stay apart
    // because a c stands between them.
    const Score tied = BWWModes::tieSamePitches(score);
    const std::vector<std::vector<std::string>> expected{
        {"e~+", "e~", "e", "f~+"},
        {},
        {"f", "d+"},
        {"c+", "d+"},
    };
    EXPECT_EQ(describe(tied), expected);
    // The notes stay the same notes.
    for (std::size_t m = 0; m < score.measures.size(); ++m)
        for (std::size_t n = 0; n < score.measures[m].notes.size(); ++n)
            EXPECT_EQ(tied.measures[m].notes[n].id, score.measures[m].notes[n].id);
}

}  // namespace
}  // namespace skerrowin
