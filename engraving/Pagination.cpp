// Cutting a layout's systems into A4 pages.

#include "engraving/Pagination.h"

#include <algorithm>
#include <cmath>

namespace skerrowin {

double PageFrame::usableZoom(double zoom) {
    return std::isfinite(zoom) && zoom > 0 ? std::clamp(zoom, minZoom, maxZoom) : Score::standardZoom;
}

double PageFrame::usableDistance(double distance) {
    return std::isfinite(distance) ? std::clamp(distance, -maxDistance, maxDistance) : 0;
}

PageFrame PageFrame::a4(bool landscape, double zoom) {
    PageFrame frame;
    frame.pageWidth = landscape ? 842 : 595;
    frame.pageHeight = landscape ? 595 : 842;
    frame.zoom = usableZoom(zoom);
    return frame;
}

PageFrame PageFrame::of(const Score& score) { return a4(score.landscape, score.zoom); }

namespace Pagination {

namespace {

// Systems per page: the truncated quotient, at least 1 and at most all of
// them. Converting a double outside the integer range is undefined, so the
// quotient is limited while still a double; a height of 0 or less, or a
// quotient that is not a number, gives one system per page.
std::int64_t systemsPerPage(double height, double systemHeight, std::int64_t systems) {
    if (!(systemHeight > 0)) return 1;
    const double perPage = std::trunc(height / systemHeight);
    if (!(perPage >= 1)) return 1;
    return perPage >= static_cast<double>(systems) ? systems : static_cast<std::int64_t>(perPage);
}

}  // namespace

std::vector<SystemRange> ranges(const ScoreLayout& layout, double contentHeight) {
    const auto systems = static_cast<std::int64_t>(layout.systems.size());
    if (systems == 0) return {SystemRange{0, 0}};
    const std::int64_t first = systemsPerPage(contentHeight - Staff::firstSystemTop - layout.topOffset,
                                              layout.systemHeight, systems);
    const std::int64_t later = systemsPerPage(contentHeight - layout.topOffset, layout.systemHeight, systems);
    std::vector<SystemRange> result;
    for (std::int64_t start = 0; start < systems;) {
        const std::int64_t take = result.empty() ? first : later;
        const std::int64_t end = std::min(start + take, systems);
        result.push_back(SystemRange{start, end});
        start = end;
    }
    return result;
}

std::vector<LayoutPage> pages(const Score& score, const ScoreLayout& layout) {
    const PageFrame frame = PageFrame::of(score);
    const std::vector<SystemRange> split = ranges(layout, frame.contentHeight(score.footerEnabled));
    std::vector<LayoutPage> result;
    result.reserve(split.size());
    for (std::size_t k = 0; k < split.size(); ++k) {
        LayoutPage page;
        page.index = static_cast<std::int64_t>(k);
        page.systems = split[k];
        const auto first = static_cast<std::size_t>(split[k].lower);
        // A later page moves its first system up to topOffset below the page's top.
        if (k > 0 && first < layout.systems.size())
            page.yOffset = layout.systems[first].top - layout.topOffset;
        result.push_back(page);
    }
    return result;
}

}  // namespace Pagination

}  // namespace skerrowin
