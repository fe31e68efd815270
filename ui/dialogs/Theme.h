#pragma once

#include <QColor>
#include <QFont>
#include <cstdint>

class QPalette;
class QWidget;

// The text styles and colours of the windows, in device-independent pixels:
// one place for the sizes and roles that every window shares.
namespace skerrowin::Theme {

enum class TextStyle : std::uint8_t {
    title,     // 22, bold
    title2,    // 17, bold
    title3,    // 15, bold
    headline,  // 13, semibold
    body,      // 13
    callout,   // 12
};

// The application font in `style`, its size set in pixels.
QFont font(TextStyle style);
// Gives `widget` the font of `style`.
void setTextStyle(QWidget& widget, TextStyle style);

// The colours by role, from `palette` where the desktop has one.
QColor accent(const QPalette& palette);          // QPalette::Highlight
QColor secondary(const QPalette& palette);       // QPalette::PlaceholderText
QColor label(const QPalette& palette);           // QPalette::WindowText
QColor textBackground(const QPalette& palette);  // QPalette::Base
// Gives `widget`'s text the secondary colour.
void setSecondaryText(QWidget& widget);

inline const QColor systemRed{0xFF, 0x3B, 0x30};
inline const QColor systemGreen{0x34, 0xC7, 0x59};
inline const QColor systemOrange{0xFF, 0x95, 0x00};

}  // namespace skerrowin::Theme
