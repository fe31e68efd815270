#pragma once

#include <QColor>
#include <QFont>

class QPalette;
class QWidget;

namespace skerrowin {

// The colours and text styles of the windows, read from the application's
// palette and font so that they follow the desktop's style. Sizes are device
// independent pixels (one point of the window designs). Needs a QGuiApplication.
namespace Theme {

QColor accent();          // the palette's highlight
QColor secondary();       // the palette's placeholder text
QColor label();           // the palette's window text
QColor textBackground();  // the palette's base
QColor windowBackground();
// The grey around the paper pages.
QColor underPage();
QColor red();
QColor green();
QColor orange();

// The same roles from a widget's own palette, where it has one of its own.
QColor accent(const QPalette& palette);
QColor secondary(const QPalette& palette);
QColor label(const QPalette& palette);
QColor textBackground(const QPalette& palette);
// The thin lines that set a sheet apart from what lies under it: the
// palette's mid tone, a light grey in a light palette.
QColor separator(const QPalette& palette);
// Gives `widget`'s text the secondary colour.
void setSecondaryText(QWidget& widget);
// `colour` at `alpha` opacity (0 to 1).
QColor withAlpha(QColor colour, double alpha);

// The application font at `pixels`, with the weight given.
QFont font(int pixels, QFont::Weight weight = QFont::Normal);

// The named text styles.
QFont title();     // 22, bold
QFont title2();    // 17, bold
QFont title3();    // 15, bold
QFont headline();  // 13, semibold
QFont body();      // 13
QFont callout();   // 12

}  // namespace Theme

}  // namespace skerrowin
