// One realistic editing session through store operations only: a two-part
// 2/4 march from its template, with a pickup, first- and second-time endings
// in both parts, page texts, a free text, notes entered by click with
// embellishments, a note dragged and a bracket raised, and the first part
// copied over the second. The result is checked against a document file.
#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "RepeatFixtures.h"
#include "model/ScoreCoding.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"

namespace skerrowin::store_test {
namespace {

// Clicks a note of `value` with `ornament` in front of note i of measure m.
void enter(ScoreStore& s, std::int64_t m, std::int64_t i, Pitch pitch, Value value, Ornament ornament) {
    s.input.inputValue = value;
    s.input.inputOrnament = ornament;
    tap(s, Clicks(s).before(m, i, pitch));
}

// The end-repeat dialog on the selected measures, confirmed with `kind`.
void closeRepeat(ScoreStore& s, std::vector<std::size_t> measures, std::int64_t kind, std::string text) {
    selectMeasures(s, measures);
    s.askCloseRepeat();
    ASSERT_TRUE(s.dialogs.showCloseRepeat());
    s.dialogs.closeKind = kind;
    s.dialogs.closeText = std::move(text);
    s.closeRepeat();
    s.dialogs.showCloseRepeat = false;
}

void writeTheTune(ScoreStore& s) {
    NewTuneSetup setup;
    setup.tune = TuneTemplate::march2;
    setup.title = " The Skerrowin March ";
    setup.composer = "P/M A. Piper";
    setup.footerLeft = "Pipe Band";
    s.startNewScore(setup);

    // An eighth pickup: measure 0; part one is 1 to 8, part two 9 to 16.
    s.dialogs.pickupValue = Value::eighth;
    s.addPickup(false);
    closeRepeat(s, {7, 8}, 3, "");
    closeRepeat(s, {15}, 1, "1.");
    closeRepeat(s, {16}, 2, "2.");

    enter(s, 0, 0, Pitch::e, Value::eighth, Ornament::graceG);
    enter(s, 1, 0, Pitch::lowA, Value::quarter, Ornament::graceG);
    enter(s, 1, 1, Pitch::c, Value::quarter, Ornament::doubling);
    enter(s, 2, 0, Pitch::d, Value::quarter, Ornament::throwD);
    enter(s, 2, 1, Pitch::e, Value::quarter, Ornament::graceG);
    enter(s, 7, 0, Pitch::lowA, Value::half, Ornament::graceG);
    enter(s, 8, 0, Pitch::lowA, Value::quarter, Ornament::graceG);
    enter(s, 8, 1, Pitch::lowA, Value::quarter, Ornament::none);

    // The E of measure 2 dragged a step up to F.
    const QPointF head = Clicks(s).onNote(2, 1);
    ASSERT_TRUE(s.beginNoteDrag(head, layoutOf(s.score())));
    s.dragNote(head - QPointF(0, 5), layoutOf(s.score()));
    s.input.noteDragID = std::nullopt;
}

void placeTheTexts(ScoreStore& s) {
    // Typed into the on-page editor, without a snapshot.
    s.addFreeText(0, {560, 60});
    const Uuid freeID = *s.input.selectedFree();
    s.setFreeText(freeID, "Dedicated to the band");
    s.finishFreeEdit();
    s.beginFreeDrag(freeID);
    s.moveFree(freeID, {-40, 10});
    s.input.freeDragOrigin = std::nullopt;
    s.setTextStyle(TextStyleChanges::italicToggled(false));
    s.input.selectedFree = std::nullopt;

    s.input.editingText = PageTextTarget{PageTextField::tuneType, 0};
    s.setTextStyle(TextStyleChanges::size(14));
    s.input.editingText = std::nullopt;
    s.beginFieldDrag(PageTextField::composer);
    s.moveField(PageTextField::composer, {0, 6});
    s.input.fieldDragOrigin = std::nullopt;
}

// Raises part one's first-time bracket by 10, grabbing its handle.
void raiseTheFirstEnding(ScoreStore& s) {
    const Clicks clicks(s);
    const QPointF handle(clicks.measure(7).x0 + 2, clicks.top(7) - 2);
    const std::optional<EndingHit> hit = s.endingHitInfo(handle, clicks.layout);
    ASSERT_TRUE(hit);
    s.beginEndingDrag(*hit);
    s.dragEnding(handle - QPointF(0, 10), clicks.layout);
}

void copyPartOneOverPartTwo(ScoreStore& s) {
    selectMeasures(s, {1, 2, 3, 4, 5, 6, 7, 8});
    s.copyMeasures();
    selectMeasures(s, {9});
    s.pasteMeasures();
}

// The made score with the ids of the fixture's measures, notes and free
// texts, place by place: the session makes fresh ones on every run.
Score withIDsOf(Score made, const Score& fixture) {
    for (std::size_t m = 0; m < made.measures.size() && m < fixture.measures.size(); ++m) {
        made.measures[m].id = fixture.measures[m].id;
        std::vector<Note>& notes = made.measures[m].notes;
        for (std::size_t i = 0; i < notes.size() && i < fixture.measures[m].notes.size(); ++i)
            notes[i].id = fixture.measures[m].notes[i].id;
    }
    for (std::size_t k = 0; k < made.freeTexts.size() && k < fixture.freeTexts.size(); ++k)
        made.freeTexts[k].id = fixture.freeTexts[k].id;
    return made;
}

TEST(EditingSession, ATwoPartMarchWrittenThroughTheStoreIsTheFixtureDocument) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    writeTheTune(s);
    placeTheTexts(s);
    raiseTheFirstEnding(s);
    copyPartOneOverPartTwo(s);
    EXPECT_EQ(f.beep->count(), 0);
    EXPECT_FALSE(s.warning());
    EXPECT_TRUE(f.dialogs->alerts().empty());

    QFile file(QStringLiteral(SKERROWIN_TEST_DATA "/store/two-part-march.skwin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Coded<Score> fixture = ScoreCoding::decodeDocument(file.readAll().toStdString());
    ASSERT_TRUE(fixture) << fixture.error;
    const Score& made = s.score();
    EXPECT_EQ(form(made), form(*fixture.value));
    EXPECT_EQ(withIDsOf(made, *fixture.value), *fixture.value);

    // The pasted notes are new notes: every note id of the tune is its own.
    std::set<Uuid> ids;
    std::size_t notes = 0;
    for (const Measure& measure : made.measures)
        for (const Note& note : measure.notes) {
            ids.insert(note.id);
            ++notes;
        }
    EXPECT_EQ(ids.size(), notes);
    EXPECT_EQ(notes, 1 + 2 * 7u);

    // Every step was one undo step back to the new tune.
    while (!s.undoStack().empty()) s.undo();
    EXPECT_FALSE(s.isDirty());
}

}  // namespace
}  // namespace skerrowin::store_test
