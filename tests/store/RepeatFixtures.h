#pragma once

#include <string>
#include <vector>

#include "EntryFixtures.h"
#include "MeasureFixtures.h"

namespace skerrowin::store_test {

// The repeat marks of each measure as a short text, so that a whole tune's
// form reads as one list: "|:" a start sign, the ending number with its label
// in quotes ("1'1.'"; an empty label shows as "1''"), ":|" an end sign, and
// "-" for a measure with none of these. "|:1'1.':|" starts a repeat, opens a
// first-time bracket labelled "1." and ends the repeat.
inline std::vector<std::string> form(const Score& score) {
    std::vector<std::string> marks;
    for (const Measure& m : score.measures) {
        std::string mark;
        if (m.repeatStart) mark += "|:";
        if (m.ending != 0) mark += std::to_string(m.ending);
        if (m.endingText) mark += "'" + *m.endingText + "'";
        if (m.repeatEnd) mark += ":|";
        marks.push_back(mark.empty() ? "-" : mark);
    }
    return marks;
}

// Sets the marks of a tune from the same notation (labels without spaces).
inline void setForm(Score& score, const std::vector<std::string>& marks) {
    for (std::size_t k = 0; k < marks.size() && k < score.measures.size(); ++k) {
        Measure& m = score.measures[k];
        std::string mark = marks[k];
        m.repeatStart = m.repeatEnd = false;
        m.ending = 0;
        m.endingText.reset();
        if (mark.starts_with("|:")) {
            m.repeatStart = true;
            mark.erase(0, 2);
        }
        if (mark.ends_with(":|")) {
            m.repeatEnd = true;
            mark.erase(mark.size() - 2);
        }
        if (!mark.empty() && mark != "-") {
            m.ending = mark[0] - '0';
            const std::size_t quote = mark.find('\'');
            if (quote != std::string::npos) m.endingText = mark.substr(quote + 1, mark.size() - quote - 2);
        }
    }
}

// `count` measures of two quarter notes (B, C) in 2/4, with these marks.
inline Score formTune(const std::vector<std::string>& marks) {
    std::vector<std::vector<Note>> measures;
    for (std::size_t k = 0; k < marks.size(); ++k)
        measures.push_back({quarterNote(Pitch::b), quarterNote(Pitch::c)});
    Score score = tuneOf(2, 4, measures);
    setForm(score, marks);
    return score;
}

}  // namespace skerrowin::store_test
