// Moving the five page texts away from their anchors. The move is kept as
// the field's offset in Score::textOffsets, unlimited; an offset of exactly
// zero is no entry.
#include <cmath>
#include <string>

#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

void ScoreStore::beginFieldDrag(PageTextField field) {
    snapshot();
    const std::map<std::string, TextOffset>& offsets = score().textOffsets;
    const auto entry = offsets.find(std::string(PageTextFields::key(field)));
    input.fieldDragOrigin =
        entry == offsets.end() ? QSizeF(0, 0) : QSizeF(entry->second.width, entry->second.height);
}

void ScoreStore::moveField(PageTextField field, QSizeF translation) {
    if (!input.fieldDragOrigin) return;
    const TextOffset offset{input.fieldDragOrigin->width() + translation.width(),
                            input.fieldDragOrigin->height() + translation.height()};
    // A document cannot store an offset that is not a finite number.
    if (!std::isfinite(offset.width) || !std::isfinite(offset.height)) return;
    Score changed = score();
    const std::string key(PageTextFields::key(field));
    if (offset.width == 0 && offset.height == 0)
        changed.textOffsets.erase(key);
    else
        changed.textOffsets[key] = offset;
    score = std::move(changed);
}

}  // namespace skerrowin
