#pragma once

#include <cstdint>
#include <vector>

#include "engraving/ScoreLayout.h"

namespace skerrowin {

// An A4 page and its notation frame. Page sizes are points (595 x 842, or
// 842 x 595 landscape); the notation area starts 20 points from the left and
// 10 from the top and is drawn at `zoom` points per layout unit.
struct PageFrame {
    double pageWidth = 595;             // points
    double pageHeight = 842;            // points
    double zoom = Score::standardZoom;  // points per layout unit, always finite and > 0

    static constexpr double footerBand = 24;  // layout units kept free for the footers

    // A document may hold any finite number, but a PDF page cannot: its
    // writer turns coordinates of 2^32 points and more into bytes that no
    // reader can parse. Layout and drawing therefore take every size and
    // distance of a document as the nearest one a page can hold, and the
    // document keeps its own value. The zoom lies between a notation 15 times
    // smaller and 6.7 times larger than the standard one (0.75).
    static constexpr double minZoom = 0.05;
    static constexpr double maxZoom = 5;
    // The farthest a distance reaches, in layout units: beyond the longest
    // page side (842 points) at the smallest zoom, so a larger distance would
    // lie off the page as well.
    static constexpr double maxDistance = 842 / minZoom;

    // The frame of a score's pages, at usableZoom(score.zoom), so no caller
    // ever divides by 0.
    static PageFrame of(const Score& score);
    static PageFrame a4(bool landscape, double zoom);
    // zoom within minZoom ... maxZoom when it is finite and above 0, else
    // the standard zoom.
    static double usableZoom(double zoom);
    // A distance within -maxDistance ... maxDistance; one that is not finite
    // counts as 0.
    static double usableDistance(double distance);

    double notationWidth() const { return pageWidth - 40; }    // points
    double notationHeight() const { return pageHeight - 20; }  // points
    // The layout width: notation width / zoom (740 portrait at zoom 0.75).
    double layoutWidth() const { return notationWidth() / zoom; }
    // The page height in layout units: notation height / zoom.
    double pageHeightUnits() const { return notationHeight() / zoom; }
    // Height available for systems: the page height less the footer band when shown.
    double contentHeight(bool footer) const { return pageHeightUnits() - (footer ? footerBand : 0); }
};

// A half-open range lower ..< upper of system indices.
struct SystemRange {
    std::int64_t lower = 0;
    std::int64_t upper = 0;
    std::int64_t count() const { return upper - lower; }
    bool operator==(const SystemRange&) const = default;
};

// One page of a laid-out tune.
struct LayoutPage {
    std::int64_t index = 0;  // zero-based page number
    SystemRange systems;     // the systems drawn on it
    // How far the page's systems are moved up, layout units: 0 on the first
    // page, else the first system's top less the layout's topOffset.
    double yOffset = 0;
};

namespace Pagination {

// The systems of each page, in page order. The first page gives up 56 for
// the title area; every page holds at least one system, so there are never
// more pages than systems. No systems: one empty range (one blank page).
// A system height of 0 or less, or counts that are not finite, give one
// system per page.
std::vector<SystemRange> ranges(const ScoreLayout& layout, double contentHeight);

// The pages of a score laid out as `layout`, with their y offsets, using the
// score's frame (footer band when the footer is shown).
std::vector<LayoutPage> pages(const Score& score, const ScoreLayout& layout);

}  // namespace Pagination

}  // namespace skerrowin
