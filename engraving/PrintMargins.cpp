/*
 * Keeps four print margins in a settings store and turns them into the rectangle a page is shrunk
 * into. Loading replaces unusable values with 0, while limits on size apply only in contentRect,
 * so saving writes the fields unchanged.
 */
#include "engraving/PrintMargins.h"

#include <algorithm>
#include <cmath>

namespace skerrowin {

namespace {

const QString leftKey = QStringLiteral("printMarginLeft");
const QString rightKey = QStringLiteral("printMarginRight");
const QString topKey = QStringLiteral("printMarginTop");
const QString bottomKey = QStringLiteral("printMarginBottom");

double readMargin(const PrintMarginSettings& settings, const QString& key) {
    bool ok = false;
    const double value = settings.value(key).toDouble(&ok);
    // A hand-edited settings file must not turn the page into NaN geometry.
    return ok && std::isfinite(value) ? value : 0.0;
}

}  // namespace

PrintMargins PrintMargins::load(const PrintMarginSettings& settings) {
    return {readMargin(settings, leftKey), readMargin(settings, rightKey), readMargin(settings, topKey),
            readMargin(settings, bottomKey)};
}

void PrintMargins::save(PrintMarginSettings& settings) const {
    settings.setValue(leftKey, left);
    settings.setValue(rightKey, right);
    settings.setValue(topKey, top);
    settings.setValue(bottomKey, bottom);
}

QRectF PrintMargins::contentRect(const QRectF& page) const {
    const double k = pointsPerMillimetre;
    const auto limited = [](double margin) {
        return std::isfinite(margin) ? std::clamp(margin, -maximumMargin, maximumMargin) : 0.0;
    };
    const double left = limited(this->left);
    const double right = limited(this->right);
    const double top = limited(this->top);
    const double bottom = limited(this->bottom);
    // The floor keeps the box from collapsing or inverting when margins exceed the page. A
    // negative margin widens the box beyond the page.
    const double boxWidth = std::max(page.width() - (left + right) * k, minimumBox);
    const double boxHeight = std::max(page.height() - (top + bottom) * k, minimumBox);
    // With y pointing up, QRectF's top() is the lower edge, hence the bottom margin here.
    const QRectF box(page.left() + left * k, page.top() + bottom * k, boxWidth, boxHeight);
    if (page.width() <= 0 || page.height() <= 0) return QRectF(box.center(), QSizeF(0, 0));
    // The tighter direction sets the scale: side margins of 25.4 mm on 595 x 842 leave 451 x 842,
    // so s is about 0.758 and the height about 638.
    const double s = std::min(box.width() / page.width(), box.height() / page.height());
    const QSizeF size(page.width() * s, page.height() * s);
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

}  // namespace skerrowin
