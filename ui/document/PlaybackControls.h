#pragma once

#include <QColor>
#include <QWidget>
#include <string_view>

#include "ui/common/PaintedButton.h"
#include "ui/document/PlaybackRules.h"

namespace skerrowin {

// A transport button of the playback window: its symbol in `colour` (the
// label colour when invalid) over a rounded plate, 50 by 40, the whole drawn
// at 35 % opacity while disabled. Never takes the keyboard focus.
class TransportButton final : public PaintedButton {
public:
    TransportButton(std::string_view symbol, QColor colour, QWidget* parent = nullptr);

protected:
    Look paintedLook() const override;
    void paintContent(QPainter& painter, const QRectF& face) override;

private:
    std::string_view symbol_;
    QColor colour_;
};

// The beat symbol of the tempo row, drawn with the music font, and the dot
// of the dotted quarter after it when asked.
class BeatSymbolView final : public QWidget {
public:
    explicit BeatSymbolView(QWidget* parent = nullptr);
    void setSymbol(const PlaybackRules::BeatSymbol& symbol);
    const PlaybackRules::BeatSymbol& symbol() const { return symbol_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlaybackRules::BeatSymbol symbol_;
};

}  // namespace skerrowin
