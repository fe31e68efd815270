#pragma once

#include <QRectF>

#include "engraving/PrintMarginSettings.h"

namespace skerrowin {

// The four print margins in millimetres, kept through a PrintMarginSettings
// (the user settings in the application) under "printMarginLeft",
// "printMarginRight", "printMarginTop" and "printMarginBottom".
struct PrintMargins {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    // One millimetre in points.
    static constexpr double pointsPerMillimetre = 72.0 / 25.4;
    // The smallest width and height of the box inside the margins, in points.
    static constexpr double minimumBox = 50;
    // The widest a margin is taken, either way, in millimetres: more than
    // three times the long side of A4, so a wider one would put the page as
    // far off the paper, while a PDF page cannot hold the coordinates of a
    // margin of any size. The settings keep the value as it was given.
    static constexpr double maximumMargin = 1000;

    // Reads the four settings; a missing, non-numeric or non-finite one reads as 0.
    static PrintMargins load(const PrintMarginSettings& settings);
    // Writes the four fields to their settings.
    void save(PrintMarginSettings& settings) const;

    // The rectangle, in PDF coordinates (points, origin bottom left, y up),
    // into which a page with the rectangle `page` is shrunk: the page's
    // proportions, as large as fits the box inside the margins (at least
    // 50 x 50 points), centred on that box. Each margin counts within
    // -maximumMargin ... maximumMargin.
    QRectF contentRect(const QRectF& page) const;

    bool operator==(const PrintMargins&) const = default;
};

}  // namespace skerrowin
