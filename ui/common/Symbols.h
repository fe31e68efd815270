#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <optional>
#include <string_view>

namespace skerrowin {

// The symbol images of the windows: the symbol names of the window designs
// mapped, in one table, to Lucide icons compiled into the program (never the
// desktop's icon theme, which a headless machine lacks), drawn in the colour
// asked for.
namespace Symbols {

// The resource path of a symbol's file; nothing for a name not in the table.
std::optional<QString> file(std::string_view symbol);

// The symbol `pixels` square in `colour`, with lines `strokeWidth` units of
// its 24-unit design wide; a null pixmap for a name not in the table.
QPixmap pixmap(std::string_view symbol, const QColor& colour, int pixels, double strokeWidth = 2);

// The SVG picture at `path` (a compiled-in resource, such as a flag) in its
// own colours, `size` device-independent pixels; a null pixmap when the file
// cannot be read.
QPixmap picture(const QString& path, const QSize& size);

}  // namespace Symbols

}  // namespace skerrowin
