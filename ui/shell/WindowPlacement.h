#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// Where windows go on the desktop. Rectangles are window frames and screen
// areas in global device-independent pixels, y growing downwards.
namespace skerrowin::WindowPlacement {

// Space kept between two floating palettes placed one below (or beside) the other.
inline constexpr int paletteGap = 8;

// The top-left corner of a window whose frame is `frame` once it moves from
// the screen area `from` to `to`: its offset from the area's top-left corner
// is kept, then it is pushed inside `to`. A window wider than `to` ends with
// its right edge on the area's right edge; one taller than `to` ends with its
// top edge on the area's top edge, so its title bar stays within reach.
QPoint moved(const QRect& frame, const QRect& from, const QRect& to);

// The client rectangle of a window that fills `area` with its frame: the
// area less the frame's margins (none without a window manager), so that its
// title bar stands inside the area too.
QRect filling(const QRect& area, const QMargins& frame);

// The top-left corner of a window of frame size `size` centred on `area`.
// A window larger than the area keeps its top-left corner inside it, where
// its title and close button are.
QPoint centred(const QSize& size, const QRect& area);

// The top-left corner of a floating palette that would stand at `wanted`,
// among the palettes already `standing`: inside `area`, then below each one
// it would overlap, its top `paletteGap` under that one's bottom; where that
// runs past the bottom of `area`, beside them instead, `paletteGap` right of
// the one it overlaps; where neither fits, below them, pushed inside `area`.
QPoint stacked(const QRect& wanted, const std::vector<QRect>& standing, const QRect& area);

// A window standing on the desktop: its frame, and whether it floats above
// the others (an auxiliary window or a floating palette).
struct Standing {
    QRect frame;
    bool floating = false;
};

// The top-left corner of a single window that would first open at `wanted`
// while the windows `open` stand: there when it comes no closer than
// `paletteGap` to any of them; else beside the one it would cover, right of
// it, else left, else above, else below, `paletteGap` apart and past every
// window it meets on the way, then beside each other window in the same
// order: the first of these whose whole frame stays inside `area`. Where
// none does, of those places pushed inside `area`, the one that covers the
// least of the floating windows, which would stand over it and hide it,
// then the least of the others; the earlier on a tie.
QPoint beside(const QRect& wanted, const std::vector<Standing>& open, const QRect& area);

}  // namespace skerrowin::WindowPlacement
