// The edit-script runner driven as a user drives it: a short script per case
// on a small document (tests/data/edit-script/small.skwin: measure 0 holds
// low A and D with a G gracenote, quarters of a 4/4 measure with room for
// 16 units more; measure 1 is full, C E F E eighths and a high A half;
// measure 2 is empty; one free text), and the fields of the state file.
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "EditScriptRun.h"

namespace skerrowin::testing {
namespace {

using nlohmann::json;

// One script and the fields to look at in its result. Fields that are not listed are not compared,
// so a case names whatever else must have stayed the same.
struct Case {
    const char* what;
    std::string script;
    // A nullptr value demands that the field is absent. Braces follow the JSON library's rule: a
    // list made up of pairs that start with a string becomes an object, anything else an array, so
    // {6} is an array of one number.
    std::vector<Field> fields;
};

class EditScriptFamilies : public EditScriptRun {
protected:
    // Starts the program anew for each case, so the scripts are independent and may stand in any
    // order. What an operation needs, such as a selection or a tool, has to be set up within the
    // same script.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            const std::optional<json> state = stateAfter(editFixture("small.skwin"), c.script, c.what);
            // Leaves check() at once, because the state is dereferenced next; the remaining cases
            // of the table are then skipped. A wrong field, by contrast, is reported and the loop
            // goes on.
            ASSERT_TRUE(state) << c.what << ": no state file";
            expectFields(*state, c.fields, c.what);
        }
    }
};

// Compares the whole state, so an added, lost or renamed field fails here even if no other case
// mentions it. A deliberate change to the format of the state file needs small-state.json changed
// with it.
TEST_F(EditScriptFamilies, AnEmptyScriptWritesTheDocumentWithTheStoreAsItStarts) {
    QFile expectedFile(editFixture("small-state.json"));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const json expected = json::parse(expectedFile.readAll().toStdString());

    const std::optional<json> state = stateAfter(editFixture("small.skwin"), "[]");
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, expected);
}

// Works on the raw text, which stateAfter does not hand out: it parses the file and deletes it.
// That is why the script is written and the program started by hand here.
TEST_F(EditScriptFamilies, TheStateFileListsTheKeysOfEveryObjectSorted) {
    QFile script(path("empty.json"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("[]");
    script.close();
    run({"--edit-script", editFixture("small.skwin"), path("empty.json"), path("state.json")});
    QFile written(path("state.json"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The comparison below is exact to the byte, so it also fixes the indentation of two spaces
    // and the absence of a line break at the end.
    const std::string text = written.readAll().toStdString();
    // A parsed object keeps its keys sorted, so its pretty form is the file
    // exactly when the file was sorted at every level.
    EXPECT_EQ(text, json::parse(text).dump(2));
}

// Values count in units where a quarter is 8 and a full 4/4 measure 32. Pitches count up from low
// G as 0 to high A as 8, and a `prev` of -1 means that no note comes before. A run starts with a
// quarter as its input value, so a click without a preceding "value" enters 8 units.
TEST_F(EditScriptFamilies, ClicksEnterEraseAndSelect) {
    // A dotted eighth takes 4 + 2 = 6 units, which brings measure 0 from 16 to 22, and the note
    // behind it gets the new pitch as its `prev`. The first free gracenote goes into "gp" and the
    // next into "mg". Comparing the whole note entry after the eraser shows that no gracenote
    // field stays behind. When low A is erased, D moves to index 0 and its `prev` goes from 1 to
    // -1. The last case uses indices just outside: measures end at 2, the notes of measure 0 at 1,
    // and D has one gracenote, number 0.
    check({
        {"a click at the end of a measure with room enters the input value there",
         R"([{"op":"tapEnd","m":0,"pitch":5}])",
         {{"/measures/0/notes/2", noteEntry(5, 8, 4)},
          {"/measures/0/units", 24},
          {"/state/selection", json::array()}}},
        {"an unknown operation is passed over",
         R"([{"op":"jump","m":0},{"op":"tapEnd","m":0,"pitch":5}])",
         {{"/measures/0/notes/2", noteEntry(5, 8, 4)}}},
        {"a click in front of a note enters the dotted eighth there",
         R"([{"op":"value","v":4},{"op":"dot","v":true},{"op":"tapBefore","m":0,"i":1,"pitch":2}])",
         {{"/measures/0/notes/1", noteEntry(2, 4, 1, "none", true)},
          {"/measures/0/notes/2/prev", 2},
          {"/measures/0/units", 22},
          {"/state/inputValue", 4},
          {"/state/inputDotted", true}}},
        {"a full measure refuses the note",
         R"([{"op":"tapEnd","m":1,"pitch":2}])",
         {{"/measures/1/notes/5", nullptr}, {"/measures/1/units", 32}}},
        {"an embellishment key goes with the next note and offers its choice",
         R"([{"op":"key","v":"f"},{"op":"value","v":2},{"op":"tapEnd","m":0,"pitch":6}])",
         {{"/measures/0/notes/2", noteEntry(6, 2, 4, "doubling")},
          {"/state/menuNote", {0, 2}},
          {"/state/inputOrnament", "doubling"}}},
        {"free gracenotes gather on the note after them; the eraser takes them off",
         R"([{"op":"orn","v":"freeGrace"},{"op":"tapBefore","m":0,"i":0,"pitch":7},
             {"op":"tapBefore","m":0,"i":0,"pitch":6}])",
         {{"/measures/0/notes/0/o", "freeGrace"},
          {"/measures/0/notes/0/gp", 7},
          {"/measures/0/notes/0/mg", {6}}}},
        {"the eraser on a free gracenote",
         R"([{"op":"orn","v":"freeGrace"},{"op":"tapBefore","m":0,"i":0,"pitch":7},
             {"op":"tool","v":"eraser"},{"op":"tapGrace","m":0,"i":0,"k":0}])",
         {{"/measures/0/notes/0", noteEntry(1, 8, -1)}, {"/state/tool", "eraser"}}},
        {"the eraser on a note",
         R"([{"op":"tool","v":"eraser"},{"op":"tapNote","m":0,"i":0}])",
         {{"/measures/0/notes/0", noteEntry(4, 8, -1, "graceG")}, {"/measures/0/notes/1", nullptr}}},
        {"the select tool selects measures, Shift a range of them",
         R"([{"op":"tool","v":"select"},{"op":"tapMeasure","m":2},{"op":"tapMeasure","m":0,"shift":true}])",
         {{"/state/selectedMeasures", {0, 1, 2}}, {"/state/tool", "select"}}},
        {"Shift on a second note of the measure marks the notes between",
         R"([{"op":"tapNote","m":1,"i":0},{"op":"tapNote","m":1,"i":2,"shift":true}])",
         {{"/state/rectNotes", {{1, 0}, {1, 1}, {1, 2}}}, {"/state/selection", json::array()}}},
        {"numbers that name no measure, note or gracenote click nowhere",
         R"([{"op":"tapEnd","m":3,"pitch":5},{"op":"tapNote","m":0,"i":2},{"op":"tapNote","m":0,"i":-1},
             {"op":"tapGrace","m":0,"i":1,"k":-1},{"op":"tapGrace","m":0,"i":1,"k":1},
             {"op":"tapMeasure","m":-1},{"op":"tapTail","m":0,"pitch":3}])",
         {{"/measures/0/notes/2", nullptr}, {"/state/selection", json::array()}, {"/measures/3", nullptr}}},
    });
}

// These commands name no note. They act on the selected one or, for the choices "hia" and "grace",
// on the note just entered. With nothing selected, the value keys only set what the next click
// enters.
TEST_F(EditScriptFamilies, NoteCommandsAndTheChoiceMenu) {
    // In the first case D rises from 4 to 5 and is nudged twice to a "dx" of 2; then low A falls
    // from 1 to 0, and the second "down" finds no lower pitch. In the second, the selection
    // crosses into measure 1 and stops at E, so deleting it leaves 28 units and gives F the `prev`
    // of C, 3. A longer value is taken while it fits: 16 + 8 = 24 in measure 0, but 32 - 4 + 8 =
    // 36 in the full measure 1 is refused.
    check({
        {"arrows move the pitch within the staff, Shift nudges, plain arrows move the selection",
         R"([{"op":"tapNote","m":0,"i":1},{"op":"up"},{"op":"right","shift":true},{"op":"right","shift":1},
             {"op":"left"},{"op":"down"},{"op":"down"}])",
         {{"/measures/0/notes/0", noteEntry(0, 8, -1)},
          {"/measures/0/notes/1",
           {{"p", 5}, {"v", 8}, {"prev", 0}, {"o", "graceG"}, {"dot", false}, {"dx", 2.0}}},
          {"/state/selection", {0, 0}}}},
        {"the selection moves across measures; delete removes the note",
         R"([{"op":"tapNote","m":0,"i":1},{"op":"right"},{"op":"right"},{"op":"delete"}])",
         {{"/measures/1/notes/1", noteEntry(6, 4, 3)},
          {"/measures/1/units", 28},
          {"/state/selection", json::array()}}},
        {"the value command changes the selected note",
         R"([{"op":"tapNote","m":0,"i":0},{"op":"value","v":16}])",
         {{"/measures/0/notes/0", noteEntry(1, 16, -1)}, {"/measures/0/units", 24}}},
        {"the dot command changes the selected note",
         R"([{"op":"tapNote","m":0,"i":0},{"op":"dot","v":true}])",
         {{"/measures/0/notes/0", noteEntry(1, 8, -1, "none", true)}, {"/measures/0/units", 20}}},
        {"a value that no longer fits leaves the note",
         R"([{"op":"tapNote","m":1,"i":0},{"op":"value","v":8}])",
         {{"/measures/1/notes/0", noteEntry(3, 4, 4)}}},
        {"the digit keys choose the input value", R"([{"op":"num","v":2}])", {{"/state/inputValue", 16}}},
        {"the high-A choice of a doubling",
         R"([{"op":"key","v":"f"},{"op":"tapEnd","m":0,"pitch":6},{"op":"hia","v":true}])",
         {{"/measures/0/notes/2/gp", 8}, {"/state/inputGracePitch", 8}}},
        {"the gracenote of a strike on D",
         R"([{"op":"orn","v":"strike"},{"op":"tapEnd","m":0,"pitch":4},{"op":"grace","v":0}])",
         {{"/measures/0/notes/2/gp", 0}, {"/measures/0/notes/2/o", "strike"}}},
        {"undo takes back the last entry only",
         R"([{"op":"tapEnd","m":0,"pitch":5},{"op":"tapEnd","m":0,"pitch":6},{"op":"undo"}])",
         {{"/measures/0/notes/2/p", 5}, {"/measures/0/notes/3", nullptr}}},
        {"undo at the start finds nothing to take back",
         R"([{"op":"undo"}])",
         {{"/measures/0/notes/1", noteEntry(4, 8, 1, "graceG")}}},
    });
}

// Both commands work on notes marked by a click and a Shift click. Without marked notes, "triplet"
// instead makes the next three entered notes a group, so its place in the script decides its
// meaning.
TEST_F(EditScriptFamilies, TiesAndTriplets) {
    // Only the first note of a tie carries "tied"; the second is left without the field. A refused
    // tie keeps the marks, F and E at indices 2 and 3. Three eighths count 12 * 2 / 3 = 8 units,
    // so measure 1 falls from 32 to 8 + 4 + 16 = 28, and the group entered into the empty measure
    // 2 makes 8.
    check({
        {"a tie across the barline between two high As",
         R"([{"op":"tapEnd","m":2,"pitch":8},{"op":"tapNote","m":1,"i":4},{"op":"tapNote","m":2,"i":0,"shift":true},
             {"op":"tie"}])",
         {{"/measures/1/notes/4/tied", true}, {"/measures/2/notes/0/tied", nullptr}}},
        {"no tie between two pitches",
         R"([{"op":"tapNote","m":1,"i":2},{"op":"tapNote","m":1,"i":3,"shift":true},{"op":"tie"}])",
         {{"/measures/1/notes/2/tied", nullptr}, {"/state/rectNotes", {{1, 2}, {1, 3}}}}},
        {"three marked eighths become a triplet counting two thirds",
         R"([{"op":"tapNote","m":1,"i":0},{"op":"tapNote","m":1,"i":2,"shift":true},{"op":"triplet"}])",
         {{"/measures/1/notes/0/trip", 0},
          {"/measures/1/notes/2/trip", 0},
          {"/measures/1/notes/3/trip", nullptr},
          {"/measures/1/units", 28}}},
        {"triplet entry groups the next three notes",
         R"([{"op":"triplet"},{"op":"value","v":4},{"op":"tapEnd","m":2,"pitch":1},{"op":"tapEnd","m":2,"pitch":2},
             {"op":"tapEnd","m":2,"pitch":3}])",
         {{"/measures/2/notes/0/trip", 0}, {"/measures/2/notes/2/trip", 0}, {"/measures/2/units", 8}}},
    });
}

// Inserting or erasing shifts the indices of the measures behind. The cases recognise an old
// measure by its content: measure 1 of the fixture by its 32 units, measure 0 by its low A.
// Measures just added become the selection, so a following command would act on them.
TEST_F(EditScriptFamilies, MeasuresPickupsAndSystems) {
    const std::string selectMeasure1 = R"({"op":"tool","v":"select"},{"op":"tapMeasure","m":1})";
    // Two measures inserted behind measure 1 take indices 2 and 3 and push the empty one to 4, so
    // index 5 is absent. A pickup of 8 units becomes a new measure 0, while one of 32 is not
    // shorter than the 4/4 measure and adds nothing. A new system brings four measures even with
    // two per line: at the end they are 3 to 6, and in front of measure 1 they are 1 to 4, moving
    // the full measure to 5.
    check({
        {"a measure added after the selected one",
         R"([{"op":"tool","v":"select"},{"op":"tapMeasure","m":0},{"op":"addMeasure"}])",
         {{"/measures/1/notes", json::array()}, {"/measures/2/units", 32}, {"/state/selectedMeasures", {1}}}},
        {"measures inserted after the selection are selected",
         "[" + selectMeasure1 + R"(,{"op":"insertMeasures","count":2,"after":true}])",
         {{"/measures/2/notes", json::array()},
          {"/measures/4/notes", json::array()},
          {"/measures/5", nullptr},
          {"/state/selectedMeasures", {2, 3}}}},
        {"erasing the selected measure",
         "[" + selectMeasure1 + R"(,{"op":"eraseMeasures"}])",
         {{"/measures/1/notes", json::array()}, {"/measures/2", nullptr}}},
        {"the barline of the selected measure",
         "[" + selectMeasure1 + R"(,{"op":"barline","v":"double"}])",
         {{"/measures/1/bar", "double"}, {"/measures/0/bar", ""}}},
        {"a pickup shorter than the measure opens the tune",
         R"([{"op":"pickup","value":8}])",
         {{"/measures/0/pk", 8}, {"/measures/0/notes", json::array()}, {"/measures/1/notes/0/p", 1}}},
        {"a pickup as long as the measure is no pickup",
         R"([{"op":"pickup","value":32}])",
         {{"/measures/0/pk", -1}, {"/measures/3", nullptr}}},
        {"the time signature is stored as given",
         R"([{"op":"time","n":3,"d":8}])",
         {{"/doc/num", 3}, {"/doc/den", 8}}},
        {"a line break after the selection and a new system of four at the end",
         R"([{"op":"perLine","v":2},)" + selectMeasure1 +
             R"(,{"op":"breakAfter","v":true},{"op":"addStaffLine"}])",
         {{"/doc/perLine", 2},
          {"/measures/1/brk", true},
          {"/measures/6/notes", json::array()},
          {"/state/selectedMeasures", {3, 4, 5, 6}}}},
        {"a system before the selected one",
         "[" + selectMeasure1 + R"(,{"op":"arrange","v":1},{"op":"staffLine","choice":0}])",
         {{"/measures/5/units", 32}, {"/state/selectedMeasures", {1, 2, 3, 4}}}},
    });
}

// The settings are kept exactly as given, even a zoom of 0 or below that no page could be laid out
// with. The click that follows such a zoom shows that the layout does not use the stored number
// directly.
TEST_F(EditScriptFamilies, PageSettingsAndTexts) {
    // The footer starts switched on, so one call turns it off and two restore it. Undo after a
    // typed title leaves "Nuovo" in place, since typing made no step to take back. The fixture has
    // one free text, so index 1 is already outside. An ending index of -1 or 3 is passed over
    // completely: even the note selected before stays selected.
    check({
        {"page settings are stored as given",
         R"([{"op":"zoom","v":1.25},{"op":"landscape","v":true},{"op":"spacing","v":12.5},{"op":"topMargin","v":-3}])",
         {{"/doc/zoom", 1.25}, {"/doc/landscape", true}, {"/doc/gap", 12.5}, {"/doc/top", -3.0}}},
        {"a zoom of 0 is stored, and clicks are still laid out on a usable page",
         R"([{"op":"zoom","v":0},{"op":"tapEnd","m":0,"pitch":5}])",
         {{"/doc/zoom", 0.0}, {"/measures/0/notes/2/p", 5}}},
        {"a negative zoom likewise",
         R"([{"op":"zoom","v":-2},{"op":"tapEnd","m":0,"pitch":6}])",
         {{"/doc/zoom", -2.0}, {"/measures/0/notes/2/p", 6}}},
        {"the footer switched off", R"([{"op":"footer"}])", {{"/doc/footer", false}}},
        {"the footer switched off and on again",
         R"([{"op":"footer"},{"op":"footer"}])",
         {{"/doc/footer", true}}},
        {"a page text typed in is no undo step",
         R"([{"op":"pageText","field":"title","v":"Nuovo"},{"op":"undo"},
             {"op":"pageText","field":"footerRight","v":"pagina"}])",
         {{"/doc/title", "Nuovo"}, {"/doc/fr", "pagina"}}},
        {"a free text deleted by its index",
         R"([{"op":"freeDelete","i":0}])",
         {{"/doc/free", json::array()}}},
        {"free-text indices that name none delete nothing",
         R"([{"op":"freeDelete","i":1},{"op":"freeDelete","i":-1}])",
         {{"/doc/free/0/text", "Nota"}, {"/doc/free/0/x", 100.0}}},
        {"selecting an ending clears the note and measure selection",
         R"([{"op":"tapNote","m":0,"i":0},{"op":"selectEnding","m":1}])",
         {{"/state/selection", json::array()}, {"/state/selectedMeasures", json::array()}}},
        {"an ending index that names no measure selects nothing",
         R"([{"op":"tapNote","m":0,"i":0},{"op":"selectEnding","m":-1},{"op":"selectEnding","m":3}])",
         {{"/state/selection", {0, 0}}}},
    });
}

TEST_F(EditScriptFamilies, RepeatsEndingsAndVariants) {
    // The select tool stays active after this, so the "tapMeasure" operations added by the cases
    // select measures too.
    const std::string selectFirst = R"({"op":"tool","v":"select"},{"op":"tapMeasure","m":0})";
    // Makes the E at index 3 the start of the tail. Notes 3 and 4 become the first-time version
    // and notes 0 to 2 are shared by both; the second-time version is still blank.
    const std::string tailOfMeasure1 = R"({"op":"tapNote","m":1,"i":3},{"op":"makeTail"})";
    // A second "openRepeat" on a start sign only removes that sign: its count of 3 is ignored and
    // the end sign from the first call stays. Kind 3 splits three measures into two for the first
    // ending and one for the second, and so needs more than one. The note entered by "tapTail" has
    // F, 6, as its `prev`, not the high A before it in the list, because the second time the tail
    // follows the shared notes. The measure stays at 32 units, as the two versions are not added
    // together. Tail and ending keep separate lifts, "tl" and "el", where -1 means none was set.
    check({
        {"repeat signs on the selected measure",
         "[" + selectFirst +
             R"(,{"op":"repeatStart","v":true},{"op":"tapMeasure","m":1},{"op":"repeatEnd","v":true}])",
         {{"/measures/0/rs", true}, {"/measures/1/re", true}, {"/measures/0/re", false}}},
        {"the start-repeat dialog filled in and confirmed",
         "[" + selectFirst + R"(,{"op":"openRepeat","count":2}])",
         {{"/measures/0/rs", true}, {"/measures/1/re", true}, {"/state/selectedMeasures", {0, 1}}}},
        {"the start-repeat button on a start sign takes it away",
         "[" + selectFirst + R"(,{"op":"openRepeat","count":2},{"op":"openRepeat","count":3}])",
         {{"/measures/0/rs", false}, {"/measures/1/re", true}, {"/measures/2/re", false}}},
        {"a first-time ending of two measures gets its number as label",
         "[" + selectFirst + R"(,{"op":"closeRepeat","kind":1,"count":2}])",
         {{"/measures/0/end", 1},
          {"/measures/0/et", "1."},
          {"/measures/1/end", 1},
          {"/measures/1/re", true},
          {"/measures/2/end", 0}}},
        {"a second-time ending keeps its own label",
         "[" + selectFirst + R"(,{"op":"closeRepeat","kind":2,"text":"Fine"}])",
         {{"/measures/0/end", 2}, {"/measures/0/et", "Fine"}, {"/measures/1/end", 0}}},
        {"kind 3 splits the selection into both endings",
         "[" + selectFirst + R"(,{"op":"tapMeasure","m":2,"shift":true},{"op":"closeRepeat","kind":3}])",
         {{"/measures/0/et", "1."},
          {"/measures/1/re", true},
          {"/measures/2/end", 2},
          {"/measures/2/et", "2."}}},
        {"kind 3 with one selected measure is not taken",
         "[" + selectFirst + R"(,{"op":"closeRepeat","kind":3}])",
         {{"/measures/0/end", 0}, {"/measures/0/re", false}}},
        {"the tail from the selected note: the rest of the measure is the first-time version",
         "[" + tailOfMeasure1 + "]",
         {{"/measures/1/notes/2/var", nullptr},
          {"/measures/1/notes/3/var", 1},
          {"/measures/1/notes/4/var", 1},
          {"/state/selectedMeasures", {1}}}},
        {"kind 4 of the end-repeat dialog is the tail",
         R"([{"op":"tapNote","m":1,"i":3},{"op":"closeRepeat","kind":4}])",
         {{"/measures/1/notes/3/var", 1}}},
        {"a click on the blank second-time version enters its first note",
         "[" + tailOfMeasure1 + R"(,{"op":"tapTail","m":1,"pitch":2}])",
         {{"/measures/1/notes/5",
           {{"p", 2}, {"v", 4}, {"prev", 6}, {"o", "none"}, {"dot", false}, {"var", 2}}},
          {"/measures/1/units", 32}}},
        {"the tail's brackets lifted by the arrow keys",
         "[" + tailOfMeasure1 + R"(,{"op":"selectEnding","m":1,"tail":true},{"op":"lift","d":12}])",
         {{"/measures/1/tl", 12.0}, {"/measures/1/el", -1}}},
        {"a handle dragged beyond the highest lift stops there",
         "[" + tailOfMeasure1 + R"(,{"op":"dragEnding","m":1,"tail":true,"lift":200}])",
         {{"/measures/1/tl", 150.0}}},
        {"an ending's handle dragged, then lowered by the arrow keys",
         "[" + selectFirst +
             R"(,{"op":"closeRepeat","kind":1},{"op":"dragEnding","m":0,"lift":30.5},{"op":"lift","d":-10}])",
         {{"/measures/0/el", 20.5}, {"/measures/1/notes/0/prev", -1}}},
        {"one undo takes back a whole handle drag",
         "[" + selectFirst +
             R"(,{"op":"closeRepeat","kind":1},{"op":"dragEnding","m":0,"lift":30},{"op":"undo"}])",
         {{"/measures/0/el", -1}, {"/measures/0/end", 1}}},
        {"removing the repeat of a measure keeps the first-time notes as plain ones",
         "[" + tailOfMeasure1 +
             R"(,{"op":"tool","v":"select"},{"op":"tapMeasure","m":1},{"op":"removeRepeat"}])",
         {{"/measures/1/notes/3/var", nullptr},
          {"/measures/1/notes/4/var", nullptr},
          {"/measures/1/notes/5", nullptr}}},
    });
}

// Coordinates are points with y growing downwards, so a negative "dy" raises a note. A step of the
// staff is 5 points: -10 takes low A from 1 to 3, and the note behind it gets 3 as its `prev`.
TEST_F(EditScriptFamilies, DragsAndTheRubberBand) {
    // A drag wants a whole measure number, whereas "tapEnd" cuts 0.9 down to 0. The drag by -100
    // points would carry D far past high A; it is refused as a whole, leaving pitch 4, and does
    // not stop at the highest pitch the gracenote allows. The large rubber band also selects
    // measure 2, which has no notes to mark. The backwards one has its corners swapped and must
    // still cover the same area.
    check({
        {"a note dragged 10 points up rises two steps",
         R"([{"op":"drag","m":0,"i":0,"dy":-10}])",
         {{"/measures/0/notes/0/p", 3}, {"/measures/0/notes/1/prev", 3}, {"/state/selection", {0, 0}}}},
        {"one undo takes back the drag",
         R"([{"op":"drag","m":0,"i":0,"dy":-10},{"op":"undo"}])",
         {{"/measures/0/notes/0/p", 1}}},
        {"a measure number that is not whole drags nothing",
         R"([{"op":"drag","m":0.5,"i":0,"dy":-10}])",
         {{"/measures/0/notes/0/p", 1}, {"/state/selection", json::array()}}},
        {"a G gracenote cannot go up to high A with its note",
         R"([{"op":"drag","m":0,"i":1,"dy":-100}])",
         {{"/measures/0/notes/1/p", 4}, {"/state/inputOrnament", "graceG"}}},
        {"a rubber band over everything",
         R"([{"op":"rect","x0":0,"y0":0,"x1":2000,"y1":2000}])",
         {{"/state/rectNotes", {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
          {"/state/selectedMeasures", {0, 1, 2}}}},
        {"a rubber band drawn backwards, added to an empty one",
         R"([{"op":"rect","x0":0,"y0":0,"x1":1,"y1":1},{"op":"rect","x0":2000,"y0":2000,"x1":0,"y1":0,"extend":true}])",
         {{"/state/selectedMeasures", {0, 1, 2}}}},
    });
}

// A selected free text takes precedence: style and font commands go to it even when they name a
// page text. The first case therefore expects "styles" and "fonts" of the document to stay empty.
TEST_F(EditScriptFamilies, FreeTextsPageTextsAndStyles) {
    // The free text ends at x = 740 because the move of 10,000 points is stopped at the page edge,
    // while y is simply 60 - 5 = 55. In a style, -1 marks a property that was not given, which
    // differs from switching it off. Page texts are stored only where they differ from the
    // default: moving the title by 5 and 6 and back removes its offset, "reset" leaves the
    // composer without a style, and "textFont" without "v" drops the title's font.
    check({
        {"a free text added, moved against the page's right edge, then styled while selected",
         R"([{"op":"freeAdd","page":0,"x":50,"y":60,"text":"Ciao"},{"op":"freeMove","i":1,"dx":10000,"dy":-5},
             {"op":"textStyle","field":"title","size":20,"bold":true},{"op":"textFont","field":"composer","v":"Serif"}])",
         {{"/doc/free/1",
           {{"page", 0},
            {"x", 740.0},
            {"y", 55.0},
            {"text", "Ciao"},
            {"font", "Serif"},
            {"size", 20.0},
            {"bold", 1},
            {"italic", -1}}},
          {"/doc/styles", json::object()},
          {"/doc/fonts", json::object()}}},
        {"a free text left empty is removed",
         R"([{"op":"freeAdd","page":0,"x":50,"y":60,"text":""}])",
         {{"/doc/free/1", nullptr}}},
        {"undo removes an added free text",
         R"([{"op":"freeAdd","page":0,"x":50,"y":60,"text":"A"},{"op":"undo"}])",
         {{"/doc/free/1", nullptr}}},
        {"page texts moved, one back onto its anchor; styles and fonts of page texts",
         R"([{"op":"fieldMove","field":"title","dx":5,"dy":6},{"op":"fieldMove","field":"title","dx":-5,"dy":-6},
             {"op":"fieldMove","field":"composer","dx":1,"dy":2},{"op":"textStyle","field":"tuneType","size":18},
             {"op":"textStyle","field":"composer","size":20,"reset":true},{"op":"textFont","field":"title","v":"Serif"},
             {"op":"textFont","field":"footerLeft","v":"Sans"},{"op":"textFont","field":"title"}])",
         {{"/doc/offsets", {{"composer", {1.0, 2.0}}}},
          {"/doc/styles", {{"tuneType", {{"size", 18.0}, {"bold", -1}, {"italic", -1}}}}},
          {"/doc/fonts", {{"footerLeft", "Sans"}}}}},
    });
}

}  // namespace
}  // namespace skerrowin::testing
