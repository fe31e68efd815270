/*
 * Turns a text style into a font and a palette into the role colours of the dialogs. A font starts
 * as a copy of the application font, so its family follows the application, and only pixel size
 * and weight are replaced. The colour functions read the palette handed to them, so a colour that
 * a caller keeps does not follow a later palette change.
 */
#include "ui/dialogs/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace skerrowin {

namespace {

struct Style {
    int pixels;
    QFont::Weight weight;
};

Style styleOf(Theme::TextStyle style) {
    switch (style) {
        case Theme::TextStyle::title:
            return {22, QFont::Bold};
        case Theme::TextStyle::title2:
            return {17, QFont::Bold};
        case Theme::TextStyle::title3:
            return {15, QFont::Bold};
        case Theme::TextStyle::headline:
            return {13, QFont::DemiBold};
        case Theme::TextStyle::body:
            return {13, QFont::Normal};
        case Theme::TextStyle::callout:
            // Leaves the switch for the return below it, which also covers a value outside the
            // enum.
            break;
    }
    return {12, QFont::Normal};
}

}  // namespace

QFont Theme::font(TextStyle style) {
    const Style s = styleOf(style);
    QFont font = QApplication::font();
    font.setPixelSize(s.pixels);
    font.setWeight(s.weight);
    return font;
}

void Theme::setTextStyle(QWidget& widget, TextStyle style) { widget.setFont(font(style)); }

QColor Theme::accent(const QPalette& palette) { return palette.color(QPalette::Highlight); }

QColor Theme::secondary(const QPalette& palette) { return palette.color(QPalette::PlaceholderText); }

QColor Theme::label(const QPalette& palette) { return palette.color(QPalette::WindowText); }

QColor Theme::textBackground(const QPalette& palette) { return palette.color(QPalette::Base); }

void Theme::setSecondaryText(QWidget& widget) {
    QPalette palette = widget.palette();
    // Both calls read the placeholder role, which neither of them changes, so the two text roles
    // get the same colour.
    palette.setColor(QPalette::WindowText, secondary(palette));
    palette.setColor(QPalette::Text, secondary(palette));
    widget.setPalette(palette);
}

}  // namespace skerrowin
