// Cut, copy and paste of measures through an in-memory clipboard, the paste
// that keeps only what fits, and clipboard bytes from other programs.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "Downstream.h"
#include "MeasureFixtures.h"
#include "model/ScoreCoding.h"
#include "store/InputState.h"
#include "store/MeasurePayload.h"
#include "tests/store/StoreTestAccess.h"

namespace skerrowin::store_test {
namespace {

// Drives copy, cut and paste on small tunes and checks the score, the undo stack, the beep and the
// warning. The fixture gives the store a clipboard that the test also holds, so raw bytes can be
// planted before a paste and read after a copy. Paste gives notes new ids, so pasted notes are
// compared through asWritten. Malformed bytes must be refused with nothing changed, while
// well-formed but extreme values must paste and then pass through the code that reads a score.
const char* const pasteRefusal = "Niente da incollare, o battute non selezionate";
const char* const pasteRefusalEnglish = "Nothing to paste, or no measures selected";
// Unlike the refusal above, this warning comes with a paste that has changed the score.
const char* const overflow = "Alcune note non entrano nella battuta e sono state tolte";
const char* const overflowEnglish = "Some notes did not fit in the measure and were removed";

// A fixture whose store uses a clipboard the test can look into.
struct ClipboardFixture : StoreFixture {
    std::shared_ptr<InMemoryClipboard> clipboard = std::make_shared<InMemoryClipboard>();

    // The store made by the base fixture is replaced by one with the same services except the
    // clipboard. Tests must therefore take their reference to *store after construction.
    ClipboardFixture() {
        StoreServices s = services();
        s.clipboard = clipboard;
        store = std::make_unique<ScoreStore>(s);
    }
    std::optional<QByteArray> held() const { return clipboard->data(ScoreStore::measuresType()); }
    void hold(const QByteArray& bytes) { clipboard->setData(ScoreStore::measuresType(), bytes); }
};

// The notes as written, apart from their ids and derived context.
std::vector<Note> asWritten(std::vector<Note> notes) {
    for (Note& note : notes) {
        note.id = Uuid();
        // prevPitch depends on the note before it, so the same note may carry another value in its
        // new place.
        note.prevPitch.reset();
    }
    return notes;
}

Note eighth(Pitch pitch) { return Note(pitch, Value::eighth); }

// In 2/4 (16 units a measure): C D (quarters), E (quarter), then an empty measure.
Score threeMeasures() { return scoreOf({{Pitch::c, Pitch::d}, {Pitch::e}, {}}); }

TEST(CopyMeasures, TheStoreTellsOfEveryChangeOfItsClipboard) {
    ClipboardFixture f;
    ScoreStore& s = *f.store;
    openTune(s, threeMeasures());
    int changes = 0;
    // Immediate delivery runs the callback inside the call that changes the clipboard, so the
    // count can be checked on the next line. The subscription lasts until heard is reset.
    Subscription heard = s.subscribeClipboard(Delivery::immediate, [&changes] { ++changes; });
    s.copyMeasures();  // nothing selected: nothing written
    EXPECT_EQ(changes, 0);
    selectMeasures(s, {0});
    s.copyMeasures();
    EXPECT_EQ(changes, 1);
    // This write bypasses the store, which must still report it. It also replaces the copied
    // measures, so canPaste() turns false although measure 0 is still selected.
    f.clipboard->setData(QStringLiteral("text/plain"), "another program's");
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(s.canPaste());
    heard.reset();
    s.copyMeasures();
    EXPECT_EQ(changes, 2);
}

TEST(CopyMeasures, PutsTheNoteListsOnTheClipboardAndChangesNothing) {
    ClipboardFixture f;
    ScoreStore& s = *f.store;
    openTune(s, threeMeasures());
    f.clipboard->setData(QStringLiteral("text/plain"), "kept");
    s.copyMeasures();  // nothing selected
    EXPECT_TRUE(f.clipboard->hasData(QStringLiteral("text/plain")));

    // Selected as 2, 0 but expected on the clipboard as 0, 2: the selection is a set of ids, so
    // the order has to come from the tune.
    selectMeasures(s, {2, 0});
    const Score before = s.score();
    s.copyMeasures();
    EXPECT_FALSE(f.clipboard->hasData(QStringLiteral("text/plain")));  // the clipboard was cleared
    ASSERT_TRUE(f.held());
    const nlohmann::json payload = nlohmann::json::parse(f.held()->toStdString());
    ASSERT_EQ(payload.size(), 2u);
    EXPECT_EQ(payload[0], nlohmann::json::array({*ScoreCoding::encode(before.measures[0].notes[0]).value,
                                                 *ScoreCoding::encode(before.measures[0].notes[1]).value}));
    EXPECT_EQ(payload[1], nlohmann::json::array());
    EXPECT_EQ(s.score(), before);
    EXPECT_EQ(s.input.selectedMeasures().size(), 2u);
    EXPECT_TRUE(s.undoStack().empty());
}

TEST(CutMeasures, EmptiesTheMeasuresWithNotesInOneUndoStep) {
    ClipboardFixture f;
    ScoreStore& s = *f.store;
    openTune(s, threeMeasures());
    const Score before = s.score();
    s.select(noteAt(before, 1, 0).id);
    selectMeasures(s, {1, 2});
    s.cutMeasures();
    EXPECT_TRUE(s.score().measures[1].notes.empty());
    EXPECT_EQ(s.score().measures[1].id, before.measures[1].id);
    EXPECT_EQ(s.input.selectedMeasures().size(), 2u);  // the emptied measures stay selected
    EXPECT_EQ(s.undoStack().size(), 1u);

    // Empty measures only: the clipboard takes their empty lists, nothing else.
    s.cutMeasures();
    // Two empty lists, one for each selected measure. The undo count stays at 1 because the score
    // did not change.
    EXPECT_EQ(f.held(), QByteArray("[[],[]]"));
    EXPECT_EQ(s.undoStack().size(), 1u);
    s.undo();
    EXPECT_EQ(s.score(), before);

    // Notes that cannot be written to the clipboard are not cut either.
    Score unwritable = before;
    // JSON has no infinity, so this note cannot be encoded. Cut has to write the clipboard before
    // it removes notes; otherwise they would be lost from both places. The earlier bytes stay as
    // well.
    unwritable.measures[0].notes[0].dx = std::numeric_limits<double>::infinity();
    StoreTestAccess::setScore(s, unwritable);
    selectMeasures(s, {0});
    s.cutMeasures();
    EXPECT_EQ(s.score().measures[0].notes.size(), 2u);
    EXPECT_EQ(f.held(), QByteArray("[[],[]]"));
}

TEST(PasteMeasures, RoundTripsWithNewIdsFromTheLowestSelectedMeasure) {
    ClipboardFixture f;
    ScoreStore& s = *f.store;
    Score tune = scoreOf({{Pitch::c, Pitch::d}, {Pitch::e}, {Pitch::f}, {}, {}});
    const Uuid group = Uuid::make();
    tune.measures[1].notes = {eighth(Pitch::e), eighth(Pitch::f), eighth(Pitch::highG)};
    for (Note& note : tune.measures[1].notes) note.triplet = group;
    tune.measures[1].notes[0].ornament = Ornament::doubling;
    openTune(s, tune);
    selectMeasures(s, {0, 1});
    s.copyMeasures();

    selectMeasures(s, {4, 2});
    const Score before = s.score();
    // Two measures are pasted from measure 2, the lowest selected, so they land on 2 and 3.
    // Measure 3 was not selected, and the selected measure 4 gets nothing: the selection sets only
    // the starting point.
    s.pasteMeasures();
    const Score now = s.score();
    EXPECT_EQ(asWritten(now.measures[2].notes), asWritten(tune.measures[0].notes));
    EXPECT_EQ(now.measures[3].notes.size(), 3u);
    // The D that ends the pasted measure 2 is the pitch before this note.
    EXPECT_EQ(now.measures[3].notes[0].prevPitch, Pitch::d);  // context recomputed
    EXPECT_EQ(now.measures[3].notes[1].triplet, group);
    EXPECT_NE(now.measures[2].notes[0].id, tune.measures[0].notes[0].id);
    EXPECT_EQ(now.measures[2].id, before.measures[2].id);
    EXPECT_FALSE(s.input.selection());
    EXPECT_TRUE(s.input.selectedMeasures().empty());
    EXPECT_EQ(f.beep->count(), 0);
    EXPECT_FALSE(s.warning());

    // Pasting again gives other new ids.
    selectMeasures(s, {2});
    s.pasteMeasures();
    EXPECT_NE(s.score().measures[2].notes[0].id, now.measures[2].notes[0].id);
    s.undo();
    s.undo();
    EXPECT_EQ(s.score(), before);
}

TEST(PasteMeasures, KeepsWhatFitsThenBeepsAndWarns) {
    struct Case {
        const char* name;
        std::vector<std::vector<Note>> copied;
        std::optional<std::int64_t> pickup;  // of the target
        bool lastMeasure;                    // paste onto the tune's last measure
        std::vector<Note> expected;          // ids aside
        bool overflowed;
    };
    const Note q = Note(Pitch::c, Value::quarter);
    const Note e = eighth(Pitch::d);
    const auto variant = [](Note note, std::int64_t v) {
        note.variant = v;
        return note;
    };
    // The tune is in 4/4, 32 units a measure, with a quarter at 8 and an eighth at 4. The pickup
    // of 8 keeps two eighths. Three quarters and two eighths make 32, so the third eighth goes.
    // Shared notes count in each version: 16 shared plus 16 in either version is 32, though all
    // notes together make 48. A third quarter in version 2 makes 40, so only that one is dropped.
    // A copied measure beyond the tune's end also counts as overflow, as no measure is added.
    const Case cases[] = {
        {"two copied measures onto the last", {{q}, {q}}, std::nullopt, true, {q}, true},
        {"a full 4/4 measure onto a pickup of 8", {{e, e, e, e, q, q}}, 8, false, {e, e}, true},
        {"exactly the capacity", {{q, q, q, q}}, std::nullopt, false, {q, q, q, q}, false},
        {"the first that passes and all after it",
         {{q, q, q, e, e, e}},
         std::nullopt,
         false,
         {q, q, q, e, e},
         true},
        {"each version counted by itself",
         {{q, q, variant(q, 1), variant(q, 1), variant(q, 2), variant(q, 2)}},
         std::nullopt,
         false,
         {q, q, variant(q, 1), variant(q, 1), variant(q, 2), variant(q, 2)},
         false},
        {"the longer version must fit",
         {{q, q, variant(q, 1), variant(q, 1), variant(q, 2), variant(q, 2), variant(q, 2)}},
         std::nullopt,
         false,
         {q, q, variant(q, 1), variant(q, 1), variant(q, 2), variant(q, 2)},
         true},
        {"an empty copied measure empties the target", {{}}, std::nullopt, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipboardFixture f;
        ScoreStore& s = *f.store;
        Score tune = scoreOf({{Pitch::e}, {Pitch::f}});
        tune.timeNumerator = 4;
        tune.measures[0].pickup = c.pickup;
        openTune(s, tune);
        const Score before = s.score();
        f.hold(*MeasurePayload::encode(c.copied));
        selectMeasures(s, {c.lastMeasure ? 1u : 0u});
        s.pasteMeasures();
        EXPECT_EQ(asWritten(s.score().measures[c.lastMeasure ? 1 : 0].notes), asWritten(c.expected));
        if (c.overflowed) {
            expectRefused(f, 0, overflow, overflowEnglish);
        } else {
            EXPECT_EQ(f.beep->count(), 0);
        }
        // An overflowing paste is still one undo step, like a complete one.
        EXPECT_EQ(s.undoStack().size(), 1u);
        s.undo();
        EXPECT_EQ(s.score(), before);
    }
}

TEST(PasteMeasures, RefusesWithoutSelectionOrUsableData) {
    const std::string note = R"({"id":"0B7A4C1E-0005-4000-8000-000000000001","pitch":4,"value":8,)"
                             R"("dotted":false,"ornament":"none"})";
    const auto repeated = [](const std::string& item, std::size_t count) {
        std::string list = "[";
        for (std::size_t k = 0; k < count; ++k) list += (k ? "," : "") + item;
        return list + "]";
    };
    struct Case {
        const char* name;
        bool selected;
        std::optional<std::string> bytes;
    };
    // Each case after the first two spoils one thing in data that is otherwise usable. The note
    // count is exceeded by rounding up: a limit of 2500 would give 2500 / 1000 + 1 = 3 lists of
    // 1000. The oversized text is valid JSON for one empty measure padded with spaces, so only its
    // length can refuse it. Pitches run from 0 to 8, which makes 9 the first one out of range. The
    // deep nesting must end in a refusal, not exhaust the stack.
    const Case cases[] = {
        {"no measure selected", false, "[[" + note + "]]"},
        {"nothing on the clipboard", true, std::nullopt},
        {"not JSON", true, "[[" + note},
        {"text after the value", true, "[[]] x"},
        {"an object", true, "{}"},
        {"an empty list", true, "[]"},
        {"a measure that is no list", true, "[" + note + "]"},
        {"a note without its value", true,
         R"([[{"id":"0B7A4C1E-0005-4000-8000-000000000001","pitch":4,)"
         R"("dotted":false,"ornament":"none"}]])"},
        {"a pitch out of range", true,
         R"([[{"id":"0B7A4C1E-0005-4000-8000-000000000001","pitch":9,)"
         R"("value":8,"dotted":false,"ornament":"none"}]])"},
        {"too many measures", true, repeated("[]", MeasurePayload::maxMeasures + 1)},
        {"too many notes", true, repeated(repeated(note, 1000), MeasurePayload::maxNotes / 1000 + 1)},
        {"too many bytes", true, "[[]" + std::string(MeasurePayload::maxBytes, ' ') + "]"},
        {"nested deeply", true, std::string(100'000, '[') + std::string(100'000, ']')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipboardFixture f;
        ScoreStore& s = *f.store;
        openTune(s, threeMeasures());
        if (c.bytes) f.hold(QByteArray::fromStdString(*c.bytes));
        if (c.selected) selectMeasures(s, {1});
        const Score before = s.score();
        const std::set<Uuid> selectedBefore = s.input.selectedMeasures();
        // Data of the type makes Paste available without being decoded.
        EXPECT_EQ(s.canPaste(), c.selected && c.bytes.has_value());
        s.pasteMeasures();
        expectRefused(f, 0, pasteRefusal, pasteRefusalEnglish);
        EXPECT_EQ(s.score(), before);
        // A successful paste clears the selection; a refused one keeps it, so the user can try
        // again.
        EXPECT_EQ(s.input.selectedMeasures(), selectedBefore);
        EXPECT_TRUE(s.undoStack().empty());
    }
}

TEST(CanPaste, NeedsATuneASelectedMeasureAndDataOfTheType) {
    ClipboardFixture f;
    ScoreStore& s = *f.store;
    // setScore alone does not mark a tune as open, which lets the first check fail for that reason
    // only.
    StoreTestAccess::setScore(s, threeMeasures());
    selectMeasures(s, {0});
    f.hold("[[]]");
    EXPECT_FALSE(s.canPaste());  // no tune
    StoreTestAccess::setHasScore(s, true);
    EXPECT_TRUE(s.canPaste());
    // The selection is not empty, but its id belongs to no measure of the tune.
    s.input.selectedMeasures = {Uuid::make()};
    EXPECT_FALSE(s.canPaste());
    selectMeasures(s, {0});
    // The same bytes under another type: the type decides, not the content.
    f.clipboard->setData(QStringLiteral("text/plain"), "[[]]");
    EXPECT_FALSE(s.canPaste());
}

TEST(MeasureClipboard, StoresWithoutAClipboardShareTheProcessOne) {
    // No clipboard is given to either store, so the measures can only travel through one that both
    // fall back on.
    StoreServices none;
    ScoreStore from(none);
    ScoreStore to(none);
    openTune(from, threeMeasures());
    openTune(to, emptyTune(2));
    selectMeasures(from, {0});
    from.copyMeasures();
    selectMeasures(to, {1});
    to.pasteMeasures();
    EXPECT_EQ(asWritten(to.score().measures[1].notes), asWritten(from.score().measures[0].notes));
}

// Values any program may put on the clipboard, though this one never writes
// them, reach the score and then every reader of it.
TEST(PasteMeasures, HostileValuesPasteAndEverythingDownstreamCopes) {
    // The length of extra supplies the last digit of the id: the 12 characters of a one-digit
    // variant give 2, an empty extra gives 0. Repeated ids do no harm, since paste makes new ones.
    const auto with = [](const std::string& extra) {
        return R"({"id":"0B7A4C1E-0005-4000-8000-00000000000)" + std::to_string(extra.size() % 10) +
               R"(","pitch":4,"value":4,"dotted":false,"ornament":"doubling")" + extra + "}";
    };
    // Versions other than 1 and 2, down to the smallest 64-bit integer; a version 2 without a
    // version 1; offsets near the largest double, where doubling would overflow to infinity, and
    // the smallest one above zero; a triplet mark on a single note of the measure; and a very long
    // list of gracenotes.
    const std::string cases[] = {
        R"(,"variant":3)",
        R"(,"variant":0)",
        R"(,"variant":-9223372036854775808)",
        R"(,"variant":2)",
        R"(,"dx":1e308)",
        R"(,"dx":-1.7976931348623157e308)",
        R"(,"dx":4.9e-324)",
        R"(,"triplet":"0B7A4C1E-0005-4000-8000-0000000000FF")",
        R"(,"moreGraces":[0,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8])",
        R"(,"gracePitch":8,"skipFirstGrace":true,"tied":true)",
    };
    for (const std::string& extra : cases) {
        SCOPED_TRACE(extra);
        ClipboardFixture f;
        ScoreStore& s = *f.store;
        openTune(s, scoreOf({{Pitch::b, Pitch::b}, {Pitch::b, Pitch::b}, {Pitch::b, Pitch::b}}));
        // The first list pairs the odd note with a plain one, the second holds it alone. They land
        // on measures 1 and 2, so measure 0 stays ordinary.
        f.hold(QByteArray::fromStdString("[[" + with(extra) + "," + with("") + "],[" + with(extra) + "]]"));
        selectMeasures(s, {1});
        s.pasteMeasures();
        ASSERT_EQ(s.score().measures[1].notes.size(), 2u);
        useEverywhere(s.score());
        // Paste has emptied the selection, so it is set again to have play() run with the pasted
        // measure selected.
        s.input.selectedMeasures = {s.score().measures[1].id};
        s.play();
        s.stop();
    }
}

}  // namespace
}  // namespace skerrowin::store_test
