// Pickup measures from the pickup dialog, and its refusals in a modal alert.
#include <gtest/gtest.h>

#include "MeasureFixtures.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"

namespace skerrowin::store_test {
namespace {

// A pickup measure of `units` holding `notes`.
Measure pickupOf(std::int64_t units, std::vector<Note> notes = {}) {
    Measure measure(std::move(notes));
    measure.pickup = units;
    return measure;
}

// The pickup lengths of the measures, 0 for full measures.
std::vector<std::int64_t> pickups(const Score& score) {
    std::vector<std::int64_t> lengths;
    // A measure without a pickup length counts as 0, which keeps the list as long as the tune and
    // shows where pickups were put in.
    for (const Measure& m : score.measures) lengths.push_back(m.pickup.value_or(0));
    return lengths;
}

// The dialog refused with the alert "Pickup non aggiunto" and this reason,
// translated, and nothing else happened.
void expectAlert(const StoreFixture& f, const Score& before, const char* italian, const char* english) {
    // Guards the alerts()[0] below. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(f.dialogs->alerts().size(), 1u);
    EXPECT_EQ(f.dialogs->alerts()[0].message, QStringLiteral("Pickup not added"));
    EXPECT_EQ(f.dialogs->alerts()[0].informative, QString::fromUtf8(english));
    EXPECT_EQ(Translations::translate("Pickup non aggiunto", "en"), "Pickup not added");
    // The alert is already in English, so the Italian text serves only to check that the
    // translation table has this entry.
    EXPECT_EQ(Translations::translate(italian, "en"), english);
    EXPECT_EQ(f.store->score(), before);
    EXPECT_TRUE(f.store->undoStack().empty());
    // The alert replaces the other signals: no beep and no message in the status row.
    EXPECT_EQ(f.beep->count(), 0);
    EXPECT_FALSE(f.store->warning());
}

TEST(AddPickup, LengthAgainstTheFullMeasure) {
    struct Case {
        const char* name;
        std::int64_t numerator;
        std::int64_t denominator;
        Value value;
        bool dotted;
        std::int64_t expected;  // 0: refused
    };
    // A full measure is numerator x 32 / denominator units: 16 in 2/4 and 24 in 6/8. The pickup
    // must be strictly shorter, so a quarter (8) passes in 2/4 and a half (16) is refused. A
    // dotted thirty-second would be 1.5 units and is cut to 1.
    const Case cases[] = {
        {"quarter in 2/4", 2, 4, Value::quarter, false, 8},
        {"half in 2/4 is a full measure", 2, 4, Value::half, false, 0},
        {"dotted quarter in 6/8", 6, 8, Value::quarter, true, 12},
        {"dotted thirty-second counts 1", 2, 4, Value::thirtysecond, true, 1},
        {"whole in 4/4", 4, 4, Value::whole, false, 0},
        {"denominator 0 has no full measure", 4, 0, Value::thirtysecond, false, 0},
        {"negative numerator", -2, 4, Value::thirtysecond, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        Score tune = scoreOf({{Pitch::c}, {Pitch::d}});
        tune.timeNumerator = c.numerator;
        tune.timeDenominator = c.denominator;
        openTune(s, tune);
        // Selects a note in the second measure, to show that a refusal keeps the selection while a
        // new pickup clears it. It also shows that the pickup goes to the front of the tune
        // whatever is selected.
        s.select(noteAt(s.score(), 1, 0).id);
        s.dialogs.pickupValue = c.value;
        s.dialogs.pickupDotted = c.dotted;
        const Score before = s.score();
        s.addPickup(false);
        if (c.expected == 0) {
            expectAlert(f, before, "Il pickup deve durare meno di una battuta intera.",
                        "The pickup must be shorter than a full measure.");
            EXPECT_TRUE(s.input.selection());
            continue;
        }
        EXPECT_EQ(pickups(s.score()), (std::vector<std::int64_t>{c.expected, 0, 0}));
        EXPECT_TRUE(s.score().measures[0].notes.empty());
        EXPECT_FALSE(s.input.selection());
        EXPECT_TRUE(s.input.selectedMeasures().empty());
        s.undo();
        EXPECT_EQ(s.score(), before);
    }
}

TEST(AddPickup, WithoutTuneTheAlertSaysSo) {
    StoreFixture f;
    const Score before = f.store->score();
    // Asks for every section, but with no tune open this is the answer whatever the other settings
    // are.
    f.store->addPickup(true);
    expectAlert(f, before, "Nessun brano aperto.", "No tune is open.");
}

TEST(AddPickup, ExistingPickupsAreResizedWhenTheirNotesFit) {
    // A quarter pickup (8) over a pickup of 12 holding u or u + 1 32nds.
    struct Case {
        const char* name;
        std::vector<Note> notes;
        bool fits;
    };
    // The new length is 8 units. A quarter takes exactly 8 and fits; with the extra thirty-second
    // it is 9, which fitted the old 12 but not the new length.
    const Case cases[] = {
        {"notes of exactly the new length", {Note(Pitch::e, Value::quarter)}, true},
        {"one 32nd more", {Note(Pitch::e, Value::quarter), Note(Pitch::d, Value::thirtysecond)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        ScoreStore& s = *f.store;
        Score tune;
        tune.measures = {pickupOf(12, c.notes), Measure(std::vector<Note>{})};
        openTune(s, tune);
        const Score before = s.score();
        // The dialog's value is left at its default, the undotted quarter, which is where the 8
        // comes from.
        s.addPickup(false);
        if (!c.fits) {
            expectAlert(f, before, "Le note già scritte in un pickup non stanno nel nuovo valore.",
                        "The notes already written in a pickup do not fit the new value.");
            continue;
        }
        // Resized in place: nothing inserted.
        EXPECT_EQ(pickups(s.score()), (std::vector<std::int64_t>{8, 0}));
        EXPECT_EQ(s.undoStack().size(), 1u);
    }
}

TEST(AddPickup, EverySectionResizesAllAndFillsRepeatStartsWithoutOne) {
    // 0 pickup of 4, 1 full, 2 repeat start, 3 pickup of 4 holding a 32nd,
    // 4 repeat start after that pickup, 5 repeat start.
    Score tune = emptyTune(6);
    tune.measures[0].pickup = 4;
    tune.measures[2].repeatStart = true;
    tune.measures[3].pickup = 4;
    tune.measures[3].notes = {Note(Pitch::d, Value::thirtysecond)};
    tune.measures[4].repeatStart = true;
    tune.measures[5].repeatStart = true;
    const std::vector<Uuid> ids = measureIDs(tune);

    StoreFixture once;
    openTune(*once.store, tune);
    once.store->dialogs.pickupValue = Value::eighth;
    once.store->addPickup(false);
    // Without the option only the start of the tune is looked after. It already has a pickup, so
    // nothing is inserted before the repeat starts.
    EXPECT_EQ(pickups(once.store->score()), (std::vector<std::int64_t>{4, 0, 0, 4, 0, 0}));

    StoreFixture every;
    ScoreStore& s = *every.store;
    openTune(s, tune);
    s.dialogs.pickupValue = Value::eighth;
    s.addPickup(true);
    // New pickups before measures 2 and 5; measure 4 already follows one.
    EXPECT_EQ(pickups(s.score()), (std::vector<std::int64_t>{4, 0, 4, 0, 4, 0, 4, 0}));
    const std::vector<Uuid> now = measureIDs(s.score());
    // The pickup inserted before old measure 2 moves it to index 3. The second one, before old
    // measure 5, moves that by two, to 7. Matching ids show that the measures were shifted and not
    // made anew.
    EXPECT_EQ(now[3], ids[2]);
    EXPECT_EQ(now[7], ids[5]);
    // Both insertions belong to a single undo step.
    s.undo();
    EXPECT_EQ(s.score(), tune);
}

TEST(AddPickup, ARepeatStartAtTheBeginningGetsOnePickup) {
    StoreFixture f;
    ScoreStore& s = *f.store;
    Score tune = emptyTune(3);
    tune.measures[0].repeatStart = true;
    openTune(s, tune);
    s.addPickup(true);
    // Measure 0 is both the start of the tune and a repeat start, two reasons for a pickup, but
    // only one may be added: three measures become four, not five.
    EXPECT_EQ(pickups(s.score()), (std::vector<std::int64_t>{8, 0, 0, 0}));
    // The repeat sign stays on its own measure, now at index 1, and does not move to the pickup.
    EXPECT_TRUE(s.score().measures[1].repeatStart);
}

}  // namespace
}  // namespace skerrowin::store_test
