// The renderer's fixed colours and its fallback clef outline.
#include "engraving/ScoreRenderer.h"

#include "engraving/ClefOutline.h"

namespace skerrowin {

QColor ScoreRenderer::accentColor() { return QColor(0, 122, 255); }

QColor ScoreRenderer::placeholderColor() {
    QColor gray(142, 142, 147);
    // Only the alpha changes, so the shade seen on the page depends on what was painted beneath.
    gray.setAlphaF(0.55);
    return gray;
}

QColor ScoreRenderer::warningColor() { return QColor(255, 59, 48); }

const std::optional<QPainterPath>& ScoreRenderer::clefPath() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::optional<QPainterPath> path = [] {
        QPainterPath outline = fallbackClefOutline();
        // An empty outline becomes nullopt, so a path that is present has elements to draw.
        return outline.isEmpty() ? std::nullopt : std::optional<QPainterPath>(outline);
    }();
    return path;
}

}  // namespace skerrowin
