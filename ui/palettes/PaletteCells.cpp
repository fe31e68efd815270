/*
 * Describes the buttons of three palettes as data, each cell with two callbacks: look reads a
 * store and says how the cell appears, press calls an operation on it. The callbacks capture at
 * most the tool, value or barline they stand for and are handed the store at each call, so a list
 * of cells is tied to no particular store. Tools and note values are built by looping over
 * constant tables, barlines and repeats by small helper functions, and the remaining cells one by
 * one.
 */
#include "ui/palettes/PaletteCells.h"

#include <array>
#include <utility>

#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin::PaletteCells {

namespace {

constexpr QSize toolSize{36, 36};
constexpr QSize valueSize{38, 44};
constexpr QSize barlineSize{38, 40};

// The views point at string literals, which last for the whole program, so cells can copy them
// without owning any text.
struct ToolRow {
    Tool tool;
    std::string_view symbol;
    std::string_view help;
};

constexpr std::array<ToolRow, 3> toolRows{{
    {Tool::select, "cursorarrow", "Selezione (trascina per selezionare battute)"},
    {Tool::note, "music.note", "Inserisci note"},
    {Tool::eraser, "eraser", "Gomma: clicca una nota per cancellarla; con battute selezionate le elimina"},
}};

// The SMuFL single notes, stems up, in palette order.
constexpr std::array<std::pair<Value, char32_t>, 6> valueGlyphs{{
    {Value::whole, 0xE1D2},
    {Value::half, 0xE1D3},
    {Value::quarter, 0xE1D5},
    {Value::eighth, 0xE1D7},
    {Value::sixteenth, 0xE1D9},
    {Value::thirtysecond, 0xE1DB},
}};

void chooseTool(ScoreStore& store, Tool tool) {
    // The eraser pressed while measures are selected with the select tool
    // deletes them first; a selected note keeps them.
    if (tool == Tool::eraser && store.input.tool() == Tool::select && !store.input.selection())
        store.eraseSelectedMeasures();
    // Comes after the test above, which needs the tool in use before the press. Pressing the
    // eraser while the note tool is active therefore only switches tools.
    store.input.tool = tool;
}

PaletteCell barlineCell(Barline barline, std::string_view help) {
    PaletteCell cell{help, barlineSize, CellIcon::barline};
    cell.barline = barline;
    // With no measure selected, or with barlines that differ, currentBarline() is empty; an empty
    // optional equals no barline, so none of the four cells is highlighted. The cell stays
    // pressable in that case.
    cell.look = [barline](const ScoreStore& store) {
        return CellLook{currentBarline(store) == barline, true, false};
    };
    cell.press = [barline](ScoreStore& store) { store.setBarline(barline); };
    return cell;
}

PaletteCell repeatCell(bool open) {
    PaletteCell cell{
        open ? "Apri ritornello (sulla battuta selezionata); se c'è già, lo toglie" : "Chiudi ritornello…",
        barlineSize, open ? CellIcon::openRepeat : CellIcon::closeRepeat};
    cell.framed = false;
    // The opening repeat carries the divider, which places it between the four barlines and the
    // two repeat signs.
    cell.dividerBefore = open;
    // A default look for any store: not highlighted, pressable, not faint.
    cell.look = [](const ScoreStore&) { return CellLook{}; };
    if (open)
        cell.press = [](ScoreStore& store) { store.openRepeat(); };
    else
        cell.press = [](ScoreStore& store) { store.askCloseRepeat(); };
    return cell;
}

}  // namespace

std::vector<PaletteCell> tools() {
    std::vector<PaletteCell> cells;
    for (const ToolRow& row : toolRows) {
        PaletteCell cell{row.help, toolSize, CellIcon::symbol, row.symbol};
        cell.look = [tool = row.tool](const ScoreStore& store) {
            // The fields left out keep their defaults, so a tool's cell is pressable and never
            // faint.
            return CellLook{store.input.tool() == tool};
        };
        cell.press = [tool = row.tool](ScoreStore& store) { chooseTool(store, tool); };
        cells.push_back(std::move(cell));
    }
    return cells;
}

std::vector<PaletteCell> values() {
    std::vector<PaletteCell> cells;
    for (const auto& entry : valueGlyphs) {
        // A named copy: a lambda may not capture a structured binding in C++20.
        const Value value = entry.first;
        PaletteCell cell{valueName(value), valueSize, CellIcon::glyph};
        cell.code = entry.second;
        cell.look = [value](const ScoreStore& store) { return CellLook{store.input.inputValue() == value}; };
        cell.press = [value](ScoreStore& store) { store.setValue(value); };
        cells.push_back(std::move(cell));
    }
    PaletteCell dot{"Punto di valore", valueSize, CellIcon::glyph};
    dot.code = augmentationDot;
    // A thirty-second note takes no dot: at that value the cell is faint and cannot be pressed. At
    // the other values a press flips the dotted state.
    dot.look = [](const ScoreStore& store) {
        const bool enabled = store.input.inputValue() != Value::thirtysecond;
        return CellLook{store.input.inputDotted(), enabled, !enabled};
    };
    dot.press = [](ScoreStore& store) { store.setDotted(!store.input.inputDotted()); };
    cells.push_back(std::move(dot));

    PaletteCell grace{"Gracenote libera: gracenote d'abbellimento di altezza a scelta, ovunque", valueSize,
                      CellIcon::grace};
    grace.look = [](const ScoreStore& store) {
        return CellLook{store.input.inputOrnament() == Ornament::freeGrace};
    };
    // Works as a toggle: a press while the free gracenote is the input embellishment goes back to
    // none, and a press with another embellishment chosen replaces that one.
    grace.press = [](ScoreStore& store) {
        store.setOrnament(store.input.inputOrnament() == Ornament::freeGrace ? Ornament::none
                                                                             : Ornament::freeGrace);
    };
    cells.push_back(std::move(grace));

    PaletteCell tie{
        "Legatura di valore: clicca una nota, Maiusc+clic sulla seconda (stessa altezza, "
        "consecutive), poi clicca qui; di nuovo per sciogliere",
        valueSize, CellIcon::tie};
    // Faint while no pair can be tied, yet pressable: the store explains why.
    tie.look = [](const ScoreStore& store) {
        const ControlState state = store.tieState();
        return CellLook{state.on, true, !state.enabled};
    };
    tie.press = [](ScoreStore& store) { store.toggleTie(); };
    cells.push_back(std::move(tie));

    PaletteCell triplet{
        "Terzina: senza selezione, attiva/disattiva la scrittura di una terzina (le tre note "
        "successive); con tre note selezionate (clic sulla prima, Maiusc+clic sulla terza, o "
        "trascinamento) le raggruppa; di nuovo per sciogliere",
        valueSize, CellIcon::triplet};
    // Two sources can light the cell: the triplet state the store reports, and the input flag that
    // is on while a triplet is being written without a selection.
    triplet.look = [](const ScoreStore& store) {
        return CellLook{store.tripletState().on || store.input.inputTriplet()};
    };
    triplet.press = [](ScoreStore& store) { store.tripletAction(); };
    cells.push_back(std::move(triplet));
    return cells;
}

std::vector<PaletteCell> barlines() {
    return {barlineCell(Barline::single, "Stanghetta semplice"),
            barlineCell(Barline::double_, "Stanghetta doppia"),
            barlineCell(Barline::dashed, "Stanghetta tratteggiata"),
            barlineCell(Barline::final, "Stanghetta di fine brano"),
            repeatCell(true),
            repeatCell(false)};
}

// Takes the first selected measure's barline and stops at the first one that differs: double,
// double, single gives nothing, double, double gives double. The empty test has to come first,
// since front() on an empty vector is undefined.
std::optional<Barline> currentBarline(const ScoreStore& store) {
    const std::vector<std::int64_t> indices = store.selectedIndices();
    if (indices.empty()) return std::nullopt;
    const Barline first = store.barline(indices.front());
    for (std::int64_t i : indices)
        if (store.barline(i) != first) return std::nullopt;
    return first;
}

char32_t valueGlyph(Value value) {
    for (const auto& [listed, code] : valueGlyphs)
        if (listed == value) return code;
    // A value missing from the table gets the quarter's glyph. This relies on the quarter being
    // third in valueGlyphs, so reordering the table changes the fallback; valueName() falls back
    // to the quarter as well.
    return valueGlyphs[2].second;
}

// The names also serve as the help text of the value cells, which is a key of the translation
// table, so rewording one here means changing its key there too.
std::string_view valueName(Value value) {
    switch (value) {
        case Value::whole:
            return "Semibreve";
        case Value::half:
            return "Minima";
        case Value::quarter:
            return "Semiminima";
        case Value::eighth:
            return "Croma";
        case Value::sixteenth:
            return "Semicroma";
        case Value::thirtysecond:
            return "Biscroma";
    }
    return "Semiminima";
}

}  // namespace skerrowin::PaletteCells
