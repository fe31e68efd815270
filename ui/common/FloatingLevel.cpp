#include "ui/common/FloatingLevel.h"

#include <QVariant>
#include <QWidget>

namespace skerrowin::FloatingLevel {

namespace {

// A property of the window itself: it goes with the window.
constexpr const char* property = "skerrowinFloats";

}  // namespace

void mark(QWidget& window) { window.setProperty(property, true); }

bool floats(const QWidget& window) { return window.property(property).toBool(); }

}  // namespace skerrowin::FloatingLevel
