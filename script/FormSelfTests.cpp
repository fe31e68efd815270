// The self-tests of a tune's form and of dragging: the blank second-time
// version of an in-measure variant, removing a repeat with its endings, and
// a note dragged along the staff.
#include <string>
#include <vector>

#include "script/Printing.h"
#include "script/SelfTestModes.h"
#include "script/SelfTestTunes.h"
#include "store/InputState.h"
#include "store/NoteRules.h"
#include "store/ScoreStore.h"

namespace skerrowin::SelfTestModes {

using namespace SelfTestTunes;

namespace {

// Both layouts in tailBlank use this width, so the blank spans printed before and after the first
// click can be compared.
constexpr double tailWidth = 700;
constexpr double dragWidth = 800;

// "c/v1": the pitch and the variant, 0 for a note of both versions.
std::vector<std::string> variantDescriptions(const ScoreStore& store) {
    std::vector<std::string> descriptions;
    for (const Note& note : store.score().measures.front().notes)
        descriptions.push_back(std::string(caseName(note.pitch)) + "/v" +
                               std::to_string(note.variant.value_or(0)));
    return descriptions;
}

// The retreat's 16 measures with a repeat from measure 0 whose first-time
// ending is measures 6-7 and second-time ending 8-9 (the template's own
// start repeat on 8 stays).
Score repeatWithEndings() {
    Score tune = fromTemplate(TuneTemplate::retreat);
    tune.measures[0].repeatStart = true;
    // The template's own end repeats are cleared first, which leaves measure 7, marked below, as
    // the only one that closes a repeat.
    for (Measure& measure : tune.measures) measure.repeatEnd = false;
    tune.measures[6].ending = 1;
    tune.measures[6].endingText = "1.";
    tune.measures[7].ending = 1;
    tune.measures[7].repeatEnd = true;
    tune.measures[8].ending = 2;
    tune.measures[8].endingText = "2.";
    tune.measures[9].ending = 2;
    return tune;
}

// Gives the 0-based positions of the measures that satisfy the predicate, in ascending order; the
// list is empty when none does.
template <typename Marked>
std::vector<std::int64_t> indicesWhere(const Score& tune, Marked marked) {
    std::vector<std::int64_t> indices;
    for (std::size_t m = 0; m < tune.measures.size(); ++m)
        if (marked(tune.measures[m])) indices.push_back(static_cast<std::int64_t>(m));
    return indices;
}

// drag() uses four different pitches, so these numbers also show the order the notes stand in
// after each step.
std::vector<std::int64_t> rawPitches(const ScoreStore& store) {
    std::vector<std::int64_t> pitches;
    for (const Note& note : store.score().measures.front().notes) pitches.push_back(rawValue(note.pitch));
    return pitches;
}

}  // namespace

// Selects the c, the third of four notes, before makeTail, then fills the resulting blank with two
// clicks, printing the notes after each change. The first PDF shows the measure before the clicks,
// the second after them.
void tailBlank(const std::string& out1, const std::string& out2) {
    Score tune = fromTemplate(TuneTemplate::retreat);
    tune.measures[0].notes = {Note(Pitch::lowA, Value::quarter), Note(Pitch::b, Value::quarter),
                              Note(Pitch::c, Value::eighth), Note(Pitch::d, Value::eighth)};
    const auto store = storeWith(std::move(tune));
    store->input.selection = store->score().measures[0].notes[2].id;
    store->makeTail();
    Printing::print("dopo makeTail: note", variantDescriptions(*store));
    writePdf(store->score(), out1);

    const ScoreLayout first = ScoreLayout::make(store->score(), tailWidth);
    const std::optional<XSpan> blank = firstMeasure(first).tail2Placeholder;
    if (!blank) {
        Printing::print("nessuno spazio riservato");
        // Without a blank there is nowhere to click: the run ends here with out1 written and out2
        // untouched.
        return;
    }
    Printing::print("spazio riservato x:", blank->a, blank->b);
    store->input.inputValue = Value::eighth;
    // Aims at the middle of the blank, so a span from 300 to 400 is clicked at x 350. The two
    // clicks use different pitches, e and then f, which tells them apart in the printed list.
    click(*store, first, {(blank->a + blank->b) / 2, pitchHeight(first, Pitch::e)});
    Printing::print("dopo clic: note", variantDescriptions(*store));

    // The first click may have changed the score, so the remaining blank and the second click's
    // position come from a new layout.
    const ScoreLayout second = ScoreLayout::make(store->score(), tailWidth);
    if (const std::optional<XSpan> still = firstMeasure(second).tail2Placeholder) {
        Printing::print("spazio ancora libero dopo la 1ª nota:", still->a, still->b, "barra a",
                        firstMeasure(second).x1);
        click(*store, second, {(still->a + still->b) / 2, pitchHeight(second, Pitch::f)});
    } else {
        Printing::print("NESSUNO spazio libero dopo la 1ª nota");
    }
    Printing::print("dopo 2 clic: note", variantDescriptions(*store));
    writePdf(store->score(), out2);
}

void removeRepeat() {
    // The cases are the end of the first ending, the start of the second, the start of the first,
    // and a measure after both. Each round builds its own store, so no removal affects the next.
    for (const std::int64_t clicked : {7, 8, 6, 10}) {
        const auto store = storeWith(repeatWithEndings());
        store->input.selectedMeasures = {store->score().measures[static_cast<std::size_t>(clicked)].id};
        store->removeRepeat();

        const Score& tune = store->score();
        std::string endings;
        // Eleven measures reach just past the highest index clicked, 10. With 0 for a measure
        // outside the endings, the untouched tune would read 00000011220.
        for (std::size_t m = 0; m < tune.measures.size() && m < 11; ++m)
            endings += std::to_string(tune.measures[m].ending);
        Printing::print("clic su", clicked, "→ ending:", endings,
                        "fine ritornello:", indicesWhere(tune, [](const Measure& m) { return m.repeatEnd; }),
                        "inizio:", indicesWhere(tune, [](const Measure& m) { return m.repeatStart; }));
    }
}

// Drags the first note to the right at constant height, against one layout made before the drag
// starts. That layout must stay alive throughout, because the grabbed note is a reference into it.
void drag() {
    const auto store =
        storeWith(withMeasures({{Note(Pitch::d, Value::eighth), Note(Pitch::e, Value::eighth),
                                 Note(Pitch::f, Value::eighth), Note(Pitch::b, Value::eighth)}}));
    const ScoreLayout layout = ScoreLayout::make(store->score(), dragWidth);
    std::vector<double> xs;
    std::vector<double> ys;
    for (const LayoutNote& note : firstMeasure(layout).notes) {
        xs.push_back(note.x);
        ys.push_back(note.y);
    }
    Printing::print("cap", store->score().capacity(0), "units",
                    NoteRules::neededUnits(store->score().measures.front().notes), "x:", xs, "y:", ys);

    const LayoutNote& grabbed = firstNote(layout);
    // The drag has to begin on the note itself; if the store finds nothing to grab there, no
    // dragNote call follows.
    if (!store->beginNoteDrag({grabbed.x, grabbed.y}, layout)) {
        Printing::print("hit fallito");
        return;
    }
    // Thirteen positions, from 0 to 120. Each is measured from the note's original x and not from
    // the previous step, so step 30 means grabbed.x + 30 wherever the note has moved meanwhile.
    for (int step = 0; step <= 120; step += 10) {
        store->dragNote({grabbed.x + step, grabbed.y}, layout);
        Printing::print(step, rawPitches(*store));
    }
}

}  // namespace skerrowin::SelfTestModes
