/*
 * Turns a symbol name into a picture: the table gives the resource file, its SVG text is read and
 * recoloured, and the result is drawn into a transparent pixmap. Pictures given by path skip the
 * table and the recolouring but share the reading and drawing. A name or file that cannot be
 * resolved ends as a null pixmap. Nothing is cached, so each call reads and draws afresh.
 */
#include "ui/common/Symbols.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <utility>

namespace skerrowin::Symbols {

namespace {

// Symbol name of the designs, Lucide file name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> table{{
    {"xmark", "x.svg"},
    // The palettes and the tool row.
    {"cursorarrow", "mouse-pointer-2.svg"},
    {"music.note", "music.svg"},
    {"eraser", "eraser.svg"},
    {"rectangle.on.rectangle", "copy.svg"},
    {"rectangle.on.rectangle.slash", "copy-slash.svg"},
    // The document window's toolbar and the Tools menu; the folder symbols
    // carry their arrow.
    {"keyboard", "keyboard.svg"},
    {"doc.badge.plus", "file-plus.svg"},
    {"xmark.square", "square-x.svg"},
    {"arrow.uturn.backward", "undo-2.svg"},
    {"doc.on.doc", "copy.svg"},
    {"doc.on.clipboard", "clipboard-paste.svg"},
    {"rectangle.split.3x1", "columns-3.svg"},
    {"textformat", "type.svg"},
    {"percent", "percent.svg"},
    {"arrow.up.and.down.text.horizontal", "unfold-vertical.svg"},
    {"arrow.up.to.line", "arrow-up-to-line.svg"},
    {"rectangle.portrait.rotate", "rectangle-vertical.svg"},
    {"rectangle.landscape.rotate", "rectangle-horizontal.svg"},
    {"play.circle", "circle-play.svg"},
    {"folder.arrow.up", "folder-up.svg"},
    {"folder.arrow.down", "folder-down.svg"},
    {"doc.richtext", "file-text.svg"},
    {"printer", "printer.svg"},
    // The Edit menu.
    {"scissors", "scissors.svg"},
    // The playback window's transport buttons.
    {"backward.end", "skip-back.svg"},
    {"stop", "square.svg"},
    {"play", "play.svg"},
    {"pause", "pause.svg"},
}};

}  // namespace

// Searches the table in order and needs an exact match, so "play" does not find "play.circle".
std::optional<QString> file(std::string_view symbol) {
    for (const auto& [name, fileName] : table)
        if (name == symbol)
            return QStringLiteral(":/icons/") +
                   QString::fromLatin1(fileName.data(), static_cast<qsizetype>(fileName.size()));
    return std::nullopt;
}

namespace {

std::optional<QByteArray> readSvg(const QString& path) {
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) return std::nullopt;
    return source.readAll();
}

// `svg` drawn into `size` at the screen's pixel ratio, at `opacity`.
QPixmap render(const QByteArray& svg, const QSize& size, double opacity) {
    QSvgRenderer renderer(svg);
    const double ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    // The pixmap holds device pixels: 24 by 24 at ratio 2 makes 48 by 48. Once the ratio is set on
    // it, the painter works in the 24 by 24 units again, which is why the target rectangle below
    // uses the unscaled size.
    QPixmap image(size * ratio);
    image.setDevicePixelRatio(ratio);
    // A new pixmap's pixels are undefined, and the icon's strokes leave most of them untouched.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(opacity);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace

QPixmap pixmap(std::string_view symbol, const QColor& colour, int pixels, double strokeWidth) {
    const std::optional<QString> path = file(symbol);
    // An unknown name and an unreadable file both leave this empty, so one check covers the two.
    std::optional<QByteArray> svg = path ? readSvg(*path) : std::nullopt;
    if (!svg) return {};
    // The icons stroke in "currentColor" at width 2; both are set here.
    svg->replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    // The replacement matches this exact text; a file that writes its width differently keeps its
    // own. A strokeWidth of 1.5 puts stroke-width="1.5" in its place.
    svg->replace("stroke-width=\"2\"", "stroke-width=\"" + QByteArray::number(strokeWidth) + "\"");
    // The HexRgb name drops the alpha, so it travels separately as the painter's opacity: a
    // half-transparent red is stroked in #ff0000 and drawn at about 0.5.
    return render(*svg, QSize(pixels, pixels), colour.alphaF());
}

QPixmap picture(const QString& path, const QSize& size) {
    const std::optional<QByteArray> svg = readSvg(path);
    if (!svg) return {};
    return render(*svg, size, 1);
}

}  // namespace skerrowin::Symbols
