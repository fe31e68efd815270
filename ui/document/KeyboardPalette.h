#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "store/Observation.h"
#include "ui/common/PaintedButton.h"
#include "ui/palettes/PaletteCells.h"

namespace skerrowin {

class ScoreStore;

// One key cap of the keyboard palette: a digit cap shows the value palette's
// icon of what its key chooses, a letter cap its letter and the
// embellishment's name, on two lines where it needs them. A pressed cap sits
// 2 pixels lower, a digit cap tinted with the accent colour, a letter cap
// dark with white text.
// A display only: it takes neither clicks nor the keyboard focus (a click
// goes on to the window behind it).
class KeyCap final : public PaintedButton {
public:
    KeyCap(char key, QWidget* parent = nullptr);
    char key() const { return key_; }
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

protected:
    bool hitButton(const QPoint& pos) const override;
    Look paintedLook() const override;
    void paintContent(QPainter& painter, const QRectF& face) override;

private:
    void paintDigit(QPainter& painter, const QRectF& face);
    void paintLetter(QPainter& painter, const QRectF& face);

    char key_;
    bool pressed_ = false;
    std::optional<PaletteCell> icon_;
};

// The keyboard palette: the digit row and the three letter rows of the keys
// that enter music on the pages, showing the input state of the store it is
// given (nothing pressed without one). It only shows: a click on it changes
// nothing. Observes its store while it holds it.
class KeyboardPalette final : public QWidget {
public:
    explicit KeyboardPalette(QWidget* parent = nullptr);
    ~KeyboardPalette() override;

    // True while the palette is on screen.

    void setStore(std::shared_ptr<ScoreStore> store);
    void refresh();
    // The cap of `key`; null for a key the palette does not show.
    KeyCap* cap(char key) const;

protected:
private:
    void letGo();

    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    std::vector<KeyCap*> caps_;
};

}  // namespace skerrowin
