#include "ui/shell/WindowPlacement.h"

#include <algorithm>

namespace skerrowin {

QPoint WindowPlacement::moved(const QRect& frame, const QRect& from, const QRect& to) {
    int x = frame.x() - from.x() + to.x();
    int y = frame.y() - from.y() + to.y();
    // QRect::right() and bottom() lie one pixel inside; the sums do not.
    x = std::max(x, to.x());
    x = std::min(x, to.x() + to.width() - frame.width());
    y = std::min(y, to.y() + to.height() - frame.height());
    y = std::max(y, to.y());
    return {x, y};
}

}  // namespace skerrowin
