#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <array>

#include "ui/document/ShiftWatcher.h"

namespace skerrowin {

class ScoreStore;

// The two hints of the embellishment row that light up in red while the keys
// they describe are held: "+ ⇧" for Shift, and the four arrows.
namespace KeyHints {

struct Arrow {
    const char* glyph;
    int key;  // Qt::Key
};
// In the order shown: up, down, left, right.
extern const std::array<Arrow, 4> arrows;

// Red while held, else the secondary colour.
QColor colour(bool held);

// When the row shows them: the arrows while the note tool has a selected
// note; Shift while the note tool has a selected note or a rubber band of
// notes, or the select tool has selected measures.
bool showsArrows(const ScoreStore& store);
bool showsShift(const ScoreStore& store);

}  // namespace KeyHints

// "+ ⇧", red while Shift is held. Observes the watcher while it lives.
class ShiftHint final : public QLabel {
public:
    ShiftHint(ShiftWatcher& watcher, QWidget* parent = nullptr);
    void refresh();

private:
    ShiftWatcher& watcher_;
    Subscription subscription_;
};

// ↑ ↓ ← →, each red while its key is held. Observes the watcher while it lives.
class ArrowsHint final : public QWidget {
public:
    ArrowsHint(ShiftWatcher& watcher, QWidget* parent = nullptr);
    void refresh();
    QLabel* glyph(std::size_t i) const { return glyphs_.at(i); }

private:
    ShiftWatcher& watcher_;
    Subscription subscription_;
    std::array<QLabel*, 4> glyphs_{};
};

}  // namespace skerrowin
