/*
 * Presents through the wrapped host first, then restacks the floating windows.
 */
#include "ui/shell/FloatingOnTopHost.h"

#include <QWidget>
#include <algorithm>
#include <vector>

#include "ui/shell/AuxWindows.h"

namespace skerrowin {

void FloatingOnTopHost::present(QWidget& window) {
    desktop_->present(window);
    const std::vector<QWidget*> floating = AuxWindows::all();
    // A floating window just presented stops here: raising the others would put them over it.
    if (std::find(floating.begin(), floating.end(), &window) != floating.end()) return;
    for (QWidget* other : floating)
        if (other->isVisible()) other->raise();
}

}  // namespace skerrowin
