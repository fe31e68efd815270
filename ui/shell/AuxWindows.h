#pragma once

#include <functional>
#include <vector>

#include "store/Observation.h"

class QScreen;
class QWidget;

// The process-wide list of the windows that float above the document windows
// and follow the active one to its screen: the auxiliary windows (new-tune,
// playback, keys) and the floating palettes. Entering a window gives it the
// floating level (WindowLevels). Main thread only.
namespace skerrowin::AuxWindows {

// Enters `window`; entering it twice keeps one entry. A window leaves the
// list by itself when it is deleted.
void add(QWidget& window);
// `listener` hears, until the subscription ends, each time a window is
// entered for the first time, before that window first shows.
Subscription subscribe(std::function<void()> listener);
// The windows entered that still exist, in the order entered.
std::vector<QWidget*> all();
bool contains(const QWidget& window);

// Moves `window` from the screen `from` to `to`, keeping its offset from the
// available area's top-left corner, pushed inside the new area.
void move(QWidget& window, const QScreen& from, const QScreen& to);
// Moves every visible window of the list that stands on another screen onto
// `screen`; hidden ones stay where they are.
void follow(const QScreen& screen);

}  // namespace skerrowin::AuxWindows
