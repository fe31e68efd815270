/*
 * Builds a fixed five-measure tune in code, with a repeat, two endings, a dotted note and several
 * ornaments.
 */
#include "model/Score.h"

namespace skerrowin {

// Measures 0 to 3 each fill 2/4 exactly (16 units); measure 4 stays empty.
// Title and composer are fixed Italian texts, never translated.
Score Score::demo() {
    Score score;
    score.title = "Prova";
    score.composer = "Anonimo";

    Measure opening({Note(Pitch::lowA, Value::quarter),
                     Note(Pitch::e, Value::eighth, false, Ornament::doubling),
                     Note(Pitch::d, Value::eighth, false, Ornament::graceG)});
    opening.repeatStart = true;
    // The dotted eighth counts 6, so the measure is 6 + 2 + 4 + 4 = 16.
    Measure second({Note(Pitch::b, Value::eighth, true, Ornament::grip), Note(Pitch::c, Value::sixteenth),
                    Note(Pitch::d, Value::eighth), Note(Pitch::e, Value::eighth)});
    Measure firstTime({Note(Pitch::highA, Value::quarter, false, Ornament::doubling),
                       Note(Pitch::f, Value::quarter, false, Ornament::taorluath)});
    // Closes the repeat that the opening measure starts; the second ending follows it.
    firstTime.repeatEnd = true;
    firstTime.ending = 1;
    Measure secondTime({Note(Pitch::lowG, Value::half, false, Ornament::birl)});
    secondTime.ending = 2;

    // The list copies the measures, so their repeat and ending flags must be set before this line.
    score.measures = {opening, second, firstTime, secondTime, Measure(std::vector<Note>{})};
    return score;
}

}  // namespace skerrowin
