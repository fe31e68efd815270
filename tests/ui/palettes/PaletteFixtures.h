#pragma once

#include <string_view>
#include <vector>

#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"
#include "tests/ui/document/DocumentFixtures.h"
#include "ui/palettes/PaletteCells.h"

namespace skerrowin::ui_test {

// A tune whose first measure holds C, C, D, E (quarters) and whose second
// holds D, D.
struct PaletteFixture : DocumentFixture {
    PaletteFixture() : DocumentFixture(4) {
        fill(0, {Pitch::c, Pitch::c, Pitch::d, Pitch::e});
        fill(1, {Pitch::d, Pitch::d});
    }
    const Uuid& noteID(std::size_t m, std::size_t i) const {
        return store->score().measures.at(m).notes.at(i).id;
    }
    const Uuid& measureID(std::size_t m) const { return store->score().measures.at(m).id; }
    void selectMeasures(std::initializer_list<std::size_t> indices) {
        std::set<Uuid> ids;
        for (std::size_t m : indices) ids.insert(measureID(m));
        store->input.selectedMeasures = ids;
    }
    void setBarline(std::size_t m, Barline barline) {
        Score changed = store->score();
        changed.measures.at(m).barline = barline;
        StoreTestAccess::setScore(*store, changed);
    }
};

// The cell of `cells` whose tooltip key is `help`.
inline const PaletteCell& cellOf(const std::vector<PaletteCell>& cells, std::string_view help) {
    for (const PaletteCell& cell : cells)
        if (cell.help == help) return cell;
    throw std::out_of_range(std::string(help));
}

}  // namespace skerrowin::ui_test
