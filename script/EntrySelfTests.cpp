// The self-tests of note entry: triplets, the G-D-E figure and the
// note-choice menu after entry.
#include <string>
#include <utility>
#include <vector>

#include "model/UnitMath.h"
#include "script/Printing.h"
#include "script/SelfTestModes.h"
#include "script/SelfTestTunes.h"
#include "store/InputState.h"
#include "store/NoteRules.h"
#include "store/ScoreStore.h"

namespace skerrowin::SelfTestModes {

using namespace SelfTestTunes;

namespace {

constexpr double tripletWidth = 700;
constexpr double menuWidth = 800;

// "lowA quarter terzina", or "d quarter " for a note outside a triplet.
std::string tripletDescription(const Note& note) {
    return std::string(caseName(note.pitch)) + " " + std::string(caseName(note.value)) + " " +
           (note.triplet ? "terzina" : "");
}

// "c eighth gde".
std::string gdeDescription(const Note& note) {
    return std::string(caseName(note.pitch)) + " " + std::string(caseName(note.value)) + " " +
           std::string(rawValue(note.ornament));
}

template <typename Describe>
std::vector<std::string> describeMeasure(const ScoreStore& store, std::size_t m, Describe describe) {
    std::vector<std::string> descriptions;
    for (const Note& note : store.score().measures.at(m).notes) descriptions.push_back(describe(note));
    return descriptions;
}

// A click at x from the first measure's left barline, at the height of
// `pitch`, on a fresh layout.
void tapInFirstMeasure(ScoreStore& store, Pitch pitch, double x) {
    const ScoreLayout layout = ScoreLayout::make(store.score(), tripletWidth);
    click(store, layout, {x + firstMeasure(layout).x0, pitchHeight(layout, pitch)});
}

// A tune of two measures, the first holding one eighth of `pitch`; the
// embellishment is chosen and a note entered on the staff 60 units after
// that first note, at its height.
void enterAfterFirstNote(ScoreStore& store, Pitch pitch, Ornament ornament) {
    store.adoptScore(withMeasures({{Note(pitch, Value::eighth)}, {}}));
    const ScoreLayout layout = ScoreLayout::make(store.score(), menuWidth);
    const LayoutNote& first = firstNote(layout);
    store.input.inputOrnament = ornament;
    click(store, layout, {first.x + 60, first.y});
}

// The store line: whether a note is selected, the menu names a note, and the
// menu has a note to act on.
std::string menuState(std::string_view label, const ScoreStore& store) {
    return Printing::line(label, store.input.selection().has_value(), "menuID",
                          store.input.menuNoteID().has_value(), "menuNote", store.menuNote().has_value());
}

}  // namespace

void tripletBeam(const std::string& path) {
    Score tune = fromTemplate(TuneTemplate::retreat);
    const Uuid group = Uuid::make();
    std::vector<Note>& notes = tune.measures.front().notes;
    notes.clear();
    for (const Pitch pitch : {Pitch::lowA, Pitch::b, Pitch::c}) {
        notes.emplace_back(pitch, Value::eighth);
        notes.back().triplet = group;
    }
    notes.emplace_back(Pitch::d, Value::eighth);
    notes.emplace_back(Pitch::e, Value::eighth);
    tune.refreshContext();
    writePdf(tune, path);
}

void tripletQuarter(const std::string& path) {
    const auto store = storeWith(fromTemplate(TuneTemplate::march44));
    store->input.inputValue = Value::quarter;
    store->tripletAction();
    tapInFirstMeasure(*store, Pitch::lowA, 40);
    tapInFirstMeasure(*store, Pitch::b, 80);
    tapInFirstMeasure(*store, Pitch::c, 120);
    store->input.inputTriplet = false;
    store->input.inputValue = Value::quarter;
    tapInFirstMeasure(*store, Pitch::d, 200);

    const Score& tune = store->score();
    Printing::print("note:", describeMeasure(*store, 0, tripletDescription),
                    "unità:", NoteRules::neededUnits(tune.measures.front().notes), "di",
                    timeUnits(tune.timeNumerator, tune.timeDenominator));
    writePdf(tune, path);
}

void gde() {
    const auto store = storeWith(fromTemplate(TuneTemplate::retreat));
    store->input.inputValue = Value::eighth;
    store->setOrnament(Ornament::gde);
    Printing::print("modo:", store->input.inputOrnament());

    // Fixed once: the clicks aim where the first layout put the staff.
    const ScoreLayout first = ScoreLayout::make(store->score(), tripletWidth);
    const double x0 = firstMeasure(first).x0;
    const double h = first.systems.front().top + Staff::topLine + 40;
    const auto clickFresh = [&](double x, double y) {
        click(*store, ScoreLayout::make(store->score(), tripletWidth), {x, y});
    };
    clickFresh(x0 + 60, h - 25);   // C
    clickFresh(x0 + 200, h - 35);  // E
    clickFresh(x0 + 120, h - 15);  // low A
    Printing::print("note:", describeMeasure(*store, 0, gdeDescription));

    store->input.inputValue = Value::quarter;
    clickFresh(x0 + 150, h - 30);  // D
    Printing::print("dopo valore semiminima, note:", store->score().measures.front().notes.size());
}

void menu() {
    const auto store = storeWith(Score());
    enterAfterFirstNote(*store, Pitch::d, Ornament::doubling);
    const std::optional<Note> offered = store->menuNote();
    Printing::print("dopo inserimento: sel", store->input.selection().has_value(), "menuID",
                    store->input.menuNoteID().has_value(), "menuNote",
                    offered ? std::string(rawValue(offered->ornament)) : std::string("assente"));
    store->setDoublingChoice(true);
    Printing::print(menuState("dopo scelta: sel", *store));

    const ScoreLayout again = ScoreLayout::make(store->score(), menuWidth);
    click(*store, again, {firstNote(again).x, firstNote(again).y});
    Printing::print("clic su nota: sel", store->input.selection().has_value(), "menuNote",
                    store->menuNote().has_value());
    store->setDoublingChoice(false);
    Printing::print(menuState("dopo scelta: sel", *store));

    for (const auto& [ornament, pitch] :
         {std::pair{Ornament::birl, Pitch::lowA}, std::pair{Ornament::strike, Pitch::d}}) {
        enterAfterFirstNote(*store, pitch, ornament);
        Printing::print(ornament, "inserita: menuNote", store->menuNote().has_value());
        if (ornament == Ornament::birl)
            store->setOrnament(Ornament::birl5);
        else
            store->setGracePitch(Pitch::lowG);
        Printing::print(ornament, menuState("dopo scelta: sel", *store));
    }
}

}  // namespace skerrowin::SelfTestModes
