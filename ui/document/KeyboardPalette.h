#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "store/ScoreStore.h"

namespace skerrowin {

// One key cap of the keyboard palette: a digit cap shows the value or mark
// its key chooses, drawn with the music font, a letter cap its letter and
// the embellishment's name. A pressed cap sits 2 pixels lower, a digit cap
// tinted with the accent colour, a letter cap dark with white text. Never
// takes the keyboard focus.
class KeyCap final : public QAbstractButton {
public:
    KeyCap(char key, QWidget* parent = nullptr);
    char key() const { return key_; }
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintDigit(QPainter& painter, const QRectF& face);
    void paintLetter(QPainter& painter, const QRectF& face);

    char key_;
    bool pressed_ = false;
};

// The keyboard palette: the digit row and the three letter rows of the keys
// that enter music on the pages, showing the input state of the store it is
// given (nothing pressed without one). A click on a cap does what typing its
// key on the pages does. Observes its store while it holds it.
class KeyboardPalette final : public QWidget {
public:
    explicit KeyboardPalette(QWidget* parent = nullptr);
    ~KeyboardPalette() override;

    void setStore(std::shared_ptr<ScoreStore> store);
    void refresh();
    // The cap of `key`; null for a key the palette does not show.
    KeyCap* cap(char key) const;

private:
    void letGo();

    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    std::vector<KeyCap*> caps_;
};

}  // namespace skerrowin
