// Free texts on the pages: adding one, finding the one under the pointer and
// moving it within its page. Ending their editing is finishFreeEdit()
// (StoreLookups.cpp); their text is typed in through setFreeText()
// (TypedTexts.cpp).
#include <algorithm>
#include <cmath>

#include "engraving/PageTexts.h"
#include "engraving/Pagination.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

void ScoreStore::addFreeText(std::int64_t page, QPointF point) {
    // A document cannot store a position that is not a finite number.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y())) return;
    snapshot();
    FreeText text;
    text.id = Uuid::make();
    text.page = page;
    text.x = point.x();
    text.y = point.y();
    Score changed = score();
    changed.freeTexts.push_back(text);
    score = std::move(changed);
    input.selectedFree = text.id;
    input.editingFree = text.id;
}

std::optional<FreeText> ScoreStore::freeText(QPointF point, std::int64_t page) const {
    const std::vector<FreeText>& texts = score().freeTexts;
    // The last added lies on top.
    for (auto text = texts.rbegin(); text != texts.rend(); ++text)
        if (text->page == page && !text->text.empty() && FreeTexts::boxContains(*text, point)) return *text;
    return std::nullopt;
}

void ScoreStore::beginFreeDrag(const Uuid& freeID) {
    const std::optional<std::int64_t> index = freeIndex(freeID);
    if (!index) return;
    snapshot();
    const FreeText& text = score().freeTexts[static_cast<std::size_t>(*index)];
    input.freeDragOrigin = QPointF(text.x, text.y);
}

void ScoreStore::moveFree(const Uuid& freeID, QSizeF translation) {
    const std::optional<std::int64_t> index = freeIndex(freeID);
    if (!index || !input.freeDragOrigin) return;
    const double x = input.freeDragOrigin->x() + translation.width();
    const double y = input.freeDragOrigin->y() + translation.height();
    if (std::isnan(x) || std::isnan(y)) return;
    // The page box in layout units, from the zoom the pages are drawn at.
    const PageFrame frame = PageFrame::of(score());
    Score changed = score();
    FreeText& text = changed.freeTexts[static_cast<std::size_t>(*index)];
    text.x = std::clamp(x, 0.0, frame.layoutWidth());
    text.y = std::clamp(y, 0.0, frame.pageHeightUnits());
    score = std::move(changed);
}

}  // namespace skerrowin
