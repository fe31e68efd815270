// The looks and texts of the palette cells, the tool row and the
// embellishment row, as tables over store states.
#include <gtest/gtest.h>

#include <functional>

#include "model/Translations.h"
#include "store/InputState.h"
#include "tests/ui/palettes/PaletteFixtures.h"
#include "ui/palettes/EmbellishmentChoices.h"
#include "ui/palettes/ToolRow.h"

namespace skerrowin {
namespace {

using ui_test::cellOf;
using ui_test::PaletteFixture;

// Each test builds a store through a fixture, changes it, then reads what the palette, tool row or
// embellishment functions derive from it, with no widget shown. Cells are looked up by their
// Italian help text, and that same text is the key into the English translations. Rewording a help
// text therefore touches the lookups here, the translation table and the expected strings
// together.
constexpr std::string_view dotHelp = "Punto di valore";
constexpr std::string_view graceHelp =
    "Gracenote libera: gracenote d'abbellimento di altezza a scelta, ovunque";

// Taken by position, index 8 being the ninth value cell, so inserting or reordering cells before
// it makes the tie rows test another cell. A function rather than a namespace constant, so the
// list is read when a test runs and not during static initialization.
std::string_view tieHelp() { return PaletteCells::values()[8].help; }
std::string_view tripletHelp() { return PaletteCells::values()[9].help; }

// One row: `arrange` changes a fresh fixture, then the cell of `palette` whose text is `help` must
// have exactly `look`.
struct LookCase {
    const char* name;
    std::function<void(PaletteFixture&)> arrange;
    PaletteKind palette;
    std::string_view help;
    // A row that gives fewer values leaves the rest at the defaults of CellLook, so {true} still
    // checks the fields it does not name.
    CellLook look;
};

TEST(PaletteCells, LooksFollowTheStore) {
    const std::vector<LookCase> cases{
        {"note tool by default", [](PaletteFixture&) {}, PaletteKind::tools, "Inserisci note", {true}},
        {"select tool leaves note",
         [](PaletteFixture& f) { f.store->input.tool = Tool::select; },
         PaletteKind::tools,
         "Inserisci note",
         {false}},
        {"quarter by default", [](PaletteFixture&) {}, PaletteKind::values, "Semiminima", {true}},
        {"eighth chosen",
         [](PaletteFixture& f) { f.store->setValue(Value::eighth); },
         PaletteKind::values,
         "Croma",
         {true}},
        {"dot off", [](PaletteFixture&) {}, PaletteKind::values, dotHelp, {false, true, false}},
        {"dot on", [](PaletteFixture& f) { f.store->setDotted(true); }, PaletteKind::values, dotHelp, {true}},
        {"no dot on a thirty-second",
         [](PaletteFixture& f) { f.store->setValue(Value::thirtysecond); },
         PaletteKind::values,
         dotHelp,
         {false, false, true}},
        {"free gracenote armed",
         [](PaletteFixture& f) { f.store->setOrnament(Ornament::freeGrace); },
         PaletteKind::values,
         graceHelp,
         {true}},
        {"tie faint with nothing to tie",
         [](PaletteFixture&) {},
         PaletteKind::values,
         tieHelp(),
         {false, true, true}},
        {"tie ready for two equal neighbours",
         [](PaletteFixture& f) {
             // Only this selection differs from the row before, and only the last look value
             // changes with it, from true to false.
             f.store->input.rectNotes = std::vector<Uuid>{f.noteID(0, 0), f.noteID(0, 1)};
         },
         PaletteKind::values,
         tieHelp(),
         {false, true, false}},
        {"triplet entry on without a selection",
         [](PaletteFixture& f) { f.store->input.inputTriplet = true; },
         PaletteKind::values,
         tripletHelp(),
         {true}},
        {"no barline without a selected measure",
         [](PaletteFixture&) {},
         PaletteKind::barlines,
         "Stanghetta semplice",
         {false}},
        {"plain measure shows single",
         [](PaletteFixture& f) { f.selectMeasures({0}); },
         PaletteKind::barlines,
         "Stanghetta semplice",
         {true}},
        {"last measure shows final",
         [](PaletteFixture& f) { f.selectMeasures({3}); },
         PaletteKind::barlines,
         "Stanghetta di fine brano",
         {true}},
        {"differing barlines show none",
         [](PaletteFixture& f) {
             // Measure 0 alone lights the single barline, as the plain measure row shows; adding
             // measure 1 with another barline to the selection must put it out.
             f.setBarline(1, Barline::double_);
             f.selectMeasures({0, 1});
         },
         PaletteKind::barlines,
         "Stanghetta semplice",
         {false}},
        {"equal own barlines show theirs",
         [](PaletteFixture& f) {
             // The counterpart of the row above: both measures are given the same barline, so the
             // selection agrees and that cell lights.
             f.setBarline(0, Barline::dashed);
             f.setBarline(1, Barline::dashed);
             f.selectMeasures({0, 1});
         },
         PaletteKind::barlines,
         "Stanghetta tratteggiata",
         {true}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so a value or selection set by one row cannot reach the next
        // and the rows may stand in any order.
        PaletteFixture fixture;
        c.arrange(fixture);
        const std::vector<PaletteCell> cells = paletteCells(c.palette);
        EXPECT_EQ(cellOf(cells, c.help).look(*fixture.store), c.look);
    }
}

// The samples pin exact wording; the loop after them asks only that each cell's help text has an
// entry, whatever its wording.
TEST(PaletteCells, EveryTooltipHasItsEnglishText) {
    const std::vector<std::pair<std::string_view, std::string_view>> samples{
        {"Selezione (trascina per selezionare battute)", "Select (drag to select measures)"},
        {"Semibreve", "Whole note"},
        {"Biscroma", "Thirty-second note"},
        {dotHelp, "Dot"},
        {"Stanghetta di fine brano", "Final barline"},
        {"Chiudi ritornello…", "Close repeat…"},
    };
    for (const auto& [italian, english] : samples) EXPECT_EQ(Translations::translate(italian, "en"), english);
    // The kinds are listed by hand, so a new palette is covered only once it is added here.
    for (PaletteKind kind : {PaletteKind::tools, PaletteKind::values, PaletteKind::barlines})
        for (const PaletteCell& cell : paletteCells(kind)) {
            SCOPED_TRACE(std::string(cell.help));
            EXPECT_TRUE(Translations::en().contains(std::string(cell.help)));
        }
}

// The handle's text depends on the palette and on whether it is visible: a hidden one offers to
// open, a visible one to close. The language is passed in, so one run covers both.
TEST(ToolRowTexts, HandleTooltipsNameThePalette) {
    struct Case {
        PaletteKind kind;
        bool visible;
        const char* language;
        const char* expected;
    };
    const Case cases[]{
        {PaletteKind::tools, false, "it", "Apri la palette strumenti in una finestra"},
        {PaletteKind::values, true, "it", "Chiudi la palette valori"},
        {PaletteKind::barlines, false, "en", "Open the barlines palette in a window"},
        {PaletteKind::tools, true, "en", "Close the tools palette"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToolRowTexts::handleHelp(c.kind, c.visible, c.language), c.expected);
    }
    // Only the difference between the two symbols is fixed here, not which symbol each state has.
    EXPECT_NE(ToolRowTexts::handleSymbol(true), ToolRowTexts::handleSymbol(false));
    EXPECT_EQ(
        Translations::translate(ToolRowTexts::textToolHelp(), "en"),
        "Text: click the page to write; use the handle to move it. Click T again to go back to the previous "
        "tool");
}

// Traced: eraser, toggle to text, toggle back to eraser. The last step sets text directly, with no
// toggle to record a tool, and still expects the eraser, so returning must not clear what was
// remembered.
TEST(ToolRowTexts, TextButtonReturnsToTheToolItLeft) {
    PaletteFixture fixture;
    ScoreStore& store = *fixture.store;
    store.input.tool = Tool::eraser;
    toggleTextTool(store);
    EXPECT_EQ(store.input.tool(), Tool::text);
    toggleTextTool(store);
    EXPECT_EQ(store.input.tool(), Tool::eraser);
    // The text tool reached another way returns to the tool remembered last.
    store.input.tool = Tool::text;
    toggleTextTool(store);
    EXPECT_EQ(store.input.tool(), Tool::eraser);
}

TEST(EmbellishmentChoices, EntriesCarryTheirKeys) {
    const auto italian = EmbellishmentChoices::entries("it");
    const auto english = EmbellishmentChoices::entries("en");
    // Must hold before the loop below, which indexes menuOrder up to the number of Italian
    // entries.
    ASSERT_EQ(italian.size(), Ornaments::menuOrder.size());
    EXPECT_EQ(italian.front().text, "Nessuno   [N]");
    EXPECT_EQ(english.front().text, "None   [N]");
    for (std::size_t i = 0; i < italian.size(); ++i) EXPECT_EQ(italian[i].ornament, Ornaments::menuOrder[i]);
}

// On a fresh store both name and pitch are empty; an input ornament gives the name and a selected
// note the pitch.
TEST(EmbellishmentChoices, NameAndPitchFollowTheStore) {
    PaletteFixture fixture;
    ScoreStore& store = *fixture.store;
    EXPECT_EQ(EmbellishmentChoices::name(store, "it"), std::nullopt);
    EXPECT_EQ(EmbellishmentChoices::pitch(store, "it"), std::nullopt);
    store.input.inputOrnament = Ornament::birl5;
    // The variant birl5 is shown as birl, and the name follows the shown ornament, not the stored
    // one.
    EXPECT_EQ(EmbellishmentChoices::shown(store), Ornament::birl);
    EXPECT_EQ(EmbellishmentChoices::name(store, "it"),
              std::string(Translations::translate(Ornaments::italianTitle(Ornament::birl), "it")));
    // The same selected note reads Re in Italian and D in English.
    store.select(fixture.noteID(0, 2));
    EXPECT_EQ(EmbellishmentChoices::pitch(store, "it"), "Re");
    EXPECT_EQ(EmbellishmentChoices::pitch(store, "en"), "D");
}

}  // namespace
}  // namespace skerrowin
