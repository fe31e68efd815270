/*
 * Builds the benchmarks' long tune in a single pass over the measures of a custom template. Each
 * measure gets its notes first, since the triplet is then set on notes already there, and after
 * them the repeat and ending marks of its place in the part.
 */
#include "bench/LongTune.h"

#include <array>

#include "model/TuneTemplate.h"

namespace skerrowin::bench {

Score longTune() {
    Score score = TuneTemplates::makeScore(TuneTemplate::custom, false, {4, 4}, 128);
    constexpr std::array<Pitch, 8> pitches{Pitch::lowA, Pitch::b, Pitch::c,     Pitch::d,
                                           Pitch::e,    Pitch::f, Pitch::highG, Pitch::highA};
    constexpr std::array<Ornament, 8> ornaments{Ornament::grip,      Ornament::graceG, Ornament::doubling,
                                                Ornament::throwD,    Ornament::strike, Ornament::none,
                                                Ornament::taorluath, Ornament::graceD};
    for (std::size_t i = 0; i < score.measures.size(); ++i) {
        Measure& measure = score.measures[i];
        for (std::size_t n = 0; n < 8; ++n) {
            // Pitch and ornament advance at different rates, so their pairing shifts by two each
            // measure: lowA has the grip in measure 0 and the doubling in measure 1.
            Note note(pitches[(i + n) % 8], Value::eighth, false, ornaments[(i * 3 + n) % 8]);
            if (note.ornament == Ornament::strike) note.gracePitch = Pitch::lowG;
            measure.notes.push_back(note);
        }
        const std::size_t part = i / 8;
        const std::size_t inPart = i % 8;
        if (inPart == 0) {
            measure.repeatStart = true;
            // The three notes share one id; a fresh one per part keeps the triplets apart.
            const Uuid triplet = Uuid::make();
            for (std::size_t n = 0; n < 3; ++n) measure.notes[n].triplet = triplet;
        }
        // In odd parts the repeat closes on the first ending: measure 14 has ending 1 and the
        // repeat, measure 15 ending 2.
        if (part % 2 == 1 && inPart == 6) {
            measure.ending = 1;
            measure.repeatEnd = true;
        } else if (part % 2 == 1 && inPart == 7) {
            measure.ending = 2;
        } else if (inPart == 7) {
            measure.repeatEnd = true;
        }
    }
    score.refreshContext();
    return score;
}

}  // namespace skerrowin::bench
