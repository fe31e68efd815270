// The page settings: notation size, orientation, staff spacing, top margin
// and footer. Values are stored as given; layout, pagination and drawing
// stand any number (PageFrame, ScoreLayout::make).
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

template <typename T>
void ScoreStore::setPageValue(T Score::*field, const T& value) {
    if (!hasScore() || score().*field == value) return;
    snapshot();
    Score changed = score();
    changed.*field = value;
    score = std::move(changed);
}

void ScoreStore::setZoom(double zoom) { setPageValue(&Score::zoom, zoom); }

void ScoreStore::setLandscape(bool landscape) { setPageValue(&Score::landscape, landscape); }

void ScoreStore::applySpacing() { setPageValue(&Score::systemGap, dialogs.spacingValue()); }

void ScoreStore::applyTopMargin() { setPageValue(&Score::topOffset, dialogs.topMarginValue()); }

void ScoreStore::toggleFooter() {
    if (!hasScore()) return;
    snapshot();
    Score changed = score();
    changed.footerEnabled = !changed.footerEnabled;
    const bool on = changed.footerEnabled;
    score = std::move(changed);
    if (on)
        input.editingText = PageTextTarget{PageTextField::footerLeft, 0};
    else
        input.editingText = std::nullopt;
}

}  // namespace skerrowin
