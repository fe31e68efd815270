/*
 * Supplies colours and fonts taken from the application's current palette and font at each call,
 * so a change of desktop style shows the next time they are asked for. The overloads that take a
 * palette read its current colour group, whereas those without one always read the active group
 * and so do not dim with an inactive window.
 */
#include "ui/common/Theme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace skerrowin::Theme {

namespace {

QColor role(QPalette::ColorRole role) { return QGuiApplication::palette().color(QPalette::Active, role); }

}  // namespace

QColor accent() { return role(QPalette::Highlight); }
QColor secondary() { return role(QPalette::PlaceholderText); }
QColor label() { return role(QPalette::WindowText); }
QColor textBackground() { return role(QPalette::Base); }
QColor windowBackground() { return role(QPalette::Window); }
QColor underPage() { return role(QPalette::Mid); }
// These three are fixed and do not follow the palette.
QColor red() { return {0xFF, 0x3B, 0x30}; }
QColor green() { return {0x34, 0xC7, 0x59}; }
QColor orange() { return {0xFF, 0x95, 0x00}; }

QColor accent(const QPalette& palette) { return palette.color(QPalette::Highlight); }
QColor secondary(const QPalette& palette) { return palette.color(QPalette::PlaceholderText); }
QColor label(const QPalette& palette) { return palette.color(QPalette::WindowText); }
QColor textBackground(const QPalette& palette) { return palette.color(QPalette::Base); }
QColor separator(const QPalette& palette) { return palette.color(QPalette::Mid); }

void setSecondaryText(QWidget& widget) {
    // Works on a copy, and only setPalette() makes it count. The placeholder role that secondary()
    // reads is not changed, so both calls give the same colour.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, secondary(palette));
    palette.setColor(QPalette::Text, secondary(palette));
    widget.setPalette(palette);
}

QColor withAlpha(QColor colour, double alpha) {
    // Replaces the alpha rather than scaling it: 0.3 on a half-transparent colour gives 0.3, not
    // 0.15.
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QFont font(int pixels, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QFont title() { return font(22, QFont::Bold); }
QFont title2() { return font(17, QFont::Bold); }
QFont title3() { return font(15, QFont::Bold); }
QFont headline() { return font(13, QFont::DemiBold); }
QFont body() { return font(13); }
QFont callout() { return font(12); }

}  // namespace skerrowin::Theme
