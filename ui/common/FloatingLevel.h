#pragma once

class QWidget;

// Which windows float above the document windows: the floating palettes, the
// auxiliary windows and a single window shown floating. ui/shell's
// WindowLevels decides it and marks them here; whoever else asks (a palette
// giving the keys back to the page) reads the same mark. Main thread only.
namespace skerrowin::FloatingLevel {

// Marks `window` as floating, for as long as it lives.
void mark(QWidget& window);
bool floats(const QWidget& window);

}  // namespace skerrowin::FloatingLevel
