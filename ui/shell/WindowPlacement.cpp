#include "ui/shell/WindowPlacement.h"

#include <QMargins>
#include <algorithm>
#include <array>

namespace skerrowin {

namespace {

// QRect::right() and bottom() lie one pixel inside; these do not.
int rightOf(const QRect& rect) { return rect.x() + rect.width(); }
int bottomOf(const QRect& rect) { return rect.y() + rect.height(); }

// `frame` pushed inside `area`; the top-left corner wins where it does not fit.
QPoint inside(const QRect& frame, const QRect& area) {
    int x = std::min(frame.x(), rightOf(area) - frame.width());
    x = std::max(x, area.x());
    int y = std::min(frame.y(), bottomOf(area) - frame.height());
    y = std::max(y, area.y());
    return {x, y};
}

// The first of `standing` that `frame` comes closer to than the gap; null for none.
const QRect* crowded(const QRect& frame, const std::vector<QRect>& standing) {
    constexpr QMargins gap(WindowPlacement::paletteGap, WindowPlacement::paletteGap,
                           WindowPlacement::paletteGap, WindowPlacement::paletteGap);
    for (const QRect& other : standing)
        if (frame.intersects(other.marginsAdded(gap))) return &other;
    return nullptr;
}

// `frame` moved by `step` past each window it crowds, until it crowds none;
// each step leaves the window behind, so there are at most as many as windows.
template <typename Step>
QRect clear(QRect frame, const std::vector<QRect>& standing, Step step) {
    for (std::size_t i = 0; i <= standing.size(); ++i) {
        const QRect* other = crowded(frame, standing);
        if (other == nullptr) break;
        step(frame, *other);
    }
    return frame;
}

// How much of the frames `others` `frame` covers, in square pixels.
long long covered(const QRect& frame, const std::vector<QRect>& others) {
    long long area = 0;
    for (const QRect& other : others) {
        const QRect both = frame.intersected(other);
        area += static_cast<long long>(both.width()) * both.height();
    }
    return area;
}

// The four sides a window may stand on beside another, in the order tried.
void toRight(QRect& frame, const QRect& other) {
    frame.moveLeft(rightOf(other) + WindowPlacement::paletteGap);
}
void toLeft(QRect& frame, const QRect& other) {
    frame.moveLeft(other.x() - frame.width() - WindowPlacement::paletteGap);
}
void toTop(QRect& frame, const QRect& other) {
    frame.moveTop(other.y() - frame.height() - WindowPlacement::paletteGap);
}
void toBottom(QRect& frame, const QRect& other) {
    frame.moveTop(bottomOf(other) + WindowPlacement::paletteGap);
}
constexpr std::array sides{toRight, toLeft, toTop, toBottom};

}  // namespace

QPoint WindowPlacement::moved(const QRect& frame, const QRect& from, const QRect& to) {
    int x = frame.x() - from.x() + to.x();
    int y = frame.y() - from.y() + to.y();
    x = std::max(x, to.x());
    x = std::min(x, rightOf(to) - frame.width());
    y = std::min(y, bottomOf(to) - frame.height());
    y = std::max(y, to.y());
    return {x, y};
}

QRect WindowPlacement::filling(const QRect& area, const QMargins& frame) {
    return area.marginsRemoved(frame);
}

QPoint WindowPlacement::centred(const QSize& size, const QRect& area) {
    const QRect frame(area.x() + (area.width() - size.width()) / 2,
                      area.y() + (area.height() - size.height()) / 2, size.width(), size.height());
    return inside(frame, area);
}

QPoint WindowPlacement::stacked(const QRect& wanted, const std::vector<QRect>& standing, const QRect& area) {
    const QRect start(inside(wanted, area), wanted.size());
    const QRect below = clear(start, standing, [](QRect& frame, const QRect& other) {
        frame.moveTop(bottomOf(other) + paletteGap);
    });
    if (bottomOf(below) <= bottomOf(area)) return below.topLeft();
    const QRect beside = clear(start, standing, [](QRect& frame, const QRect& other) {
        frame.moveLeft(rightOf(other) + paletteGap);
    });
    if (rightOf(beside) <= rightOf(area)) return beside.topLeft();
    return inside(below, area);
}

QPoint WindowPlacement::beside(const QRect& wanted, const std::vector<Standing>& open, const QRect& area) {
    std::vector<QRect> frames;
    std::vector<QRect> floating;
    std::vector<QRect> others;
    for (const Standing& window : open) {
        frames.push_back(window.frame);
        (window.floating ? floating : others).push_back(window.frame);
    }
    const QRect start(inside(wanted, area), wanted.size());
    const QRect* first = crowded(start, frames);
    if (first == nullptr) return start.topLeft();

    // Beside the window it would cover first, then beside each of the others.
    std::vector<const QRect*> neighbours{first};
    for (const QRect& frame : frames)
        if (&frame != first) neighbours.push_back(&frame);
    std::vector<QRect> candidates;
    for (const QRect* neighbour : neighbours)
        for (const auto side : sides) {
            QRect frame = start;
            side(frame, *neighbour);
            candidates.push_back(clear(frame, frames, side));
        }
    for (const QRect& candidate : candidates)
        if (area.contains(candidate) && crowded(candidate, frames) == nullptr) return candidate.topLeft();

    candidates.push_back(start);
    QPoint best = start.topLeft();
    std::pair<long long, long long> least{-1, -1};
    for (const QRect& candidate : candidates) {
        const QRect pushed(inside(candidate, area), candidate.size());
        const std::pair<long long, long long> cover{covered(pushed, floating), covered(pushed, others)};
        if (least.first < 0 || cover < least) {
            least = cover;
            best = pushed.topLeft();
        }
    }
    return best;
}

}  // namespace skerrowin
