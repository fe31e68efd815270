#include "LongScript.h"

#include <nlohmann/json.hpp>

namespace skerrowin::testing {

namespace {

using nlohmann::json;

// The notes of measure m: four pairs of a beat, every third pair a dotted
// eighth and a sixteenth, the others two eighths; pitches walk the scale.
std::vector<ExpectedNote> notesOf(int m) {
    std::vector<ExpectedNote> notes;
    for (int pair = 0; pair < 4; ++pair) {
        const bool dotted = (m + pair) % 3 == 0;
        for (int k = 0; k < 2; ++k) {
            const int j = 2 * pair + k;
            const int pitch = (m * 5 + j * 3) % 9;
            notes.push_back(dotted ? ExpectedNote{pitch, k == 0 ? 4 : 2, k == 0}
                                   : ExpectedNote{pitch, 4, false});
        }
    }
    return notes;
}

// Appends measure m and selects it; the note tool then clears the selection.
void addMeasure(json& ops, int m) {
    ops.push_back({{"op", "tool"}, {"v", "select"}});
    ops.push_back({{"op", "tapMeasure"}, {"m", m - 1}});
    ops.push_back({{"op", "addMeasure"}});
    ops.push_back({{"op", "tool"}, {"v", "note"}});
}

// Enters the notes at the end of measure m. After the second and the sixth
// a stray note goes in where there is still room, and is taken back.
void enterNotes(json& ops, int m, const std::vector<ExpectedNote>& notes) {
    for (std::size_t j = 0; j < notes.size(); ++j) {
        ops.push_back({{"op", "value"}, {"v", notes[j].value}});
        ops.push_back({{"op", "dot"}, {"v", notes[j].dotted}});
        ops.push_back({{"op", "tapEnd"}, {"m", m}, {"pitch", notes[j].pitch}});
        if (j == 1 || j == 5) {
            ops.push_back({{"op", "tapEnd"}, {"m", m}, {"pitch", (notes[j].pitch + 4) % 9}});
            ops.push_back({{"op", "undo"}});
        }
    }
}

// Moves the first note a step and back, away from the end of the staff.
void nudgeFirstNote(json& ops, int m, const ExpectedNote& first) {
    ops.push_back({{"op", "tapNote"}, {"m", m}, {"i", 0}});
    ops.push_back({{"op", first.pitch < 8 ? "up" : "down"}});
    ops.push_back({{"op", first.pitch < 8 ? "down" : "up"}});
}

}  // namespace

LongScript longScript(int measureCount) {
    LongScript result;
    result.document = R"({"timeNumerator": 4, "timeDenominator": 4, "measures": [{"notes": []}]})";
    json ops = json::array();
    for (int m = 0; m < measureCount; ++m) {
        if (m > 0) addMeasure(ops, m);
        result.measures.push_back(notesOf(m));
        enterNotes(ops, m, result.measures.back());
        nudgeFirstNote(ops, m, result.measures.back().front());
    }
    // The tool changes back and forth, which leaves nothing selected.
    ops.push_back({{"op", "tool"}, {"v", "select"}});
    ops.push_back({{"op", "tool"}, {"v", "note"}});
    result.operations = ops.size();
    result.script = ops.dump();
    return result;
}

}  // namespace skerrowin::testing
