#pragma once

#include <QPoint>
#include <QRect>

// Where windows go on the desktop. Rectangles are in global device-independent
// pixels, y growing downwards.
namespace skerrowin::WindowPlacement {

// The top-left corner of a window whose frame is `frame` once it moves from
// the screen area `from` to `to`: its offset from the area's top-left corner
// is kept, then it is pushed inside `to`. A window wider than `to` ends with
// its right edge on the area's right edge; one taller than `to` ends with its
// top edge on the area's top edge, so its title bar stays within reach.
QPoint moved(const QRect& frame, const QRect& from, const QRect& to);

}  // namespace skerrowin::WindowPlacement
