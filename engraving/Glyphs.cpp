#include "engraving/Glyphs.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QRawFont>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace skerrowin::Glyphs {

namespace {

// The font file lives in this library's Qt resources (engraving/CMakeLists.txt).
constexpr const char* fontResource = ":/fonts/Bravura.otf";

struct Cache {
    std::recursive_mutex lock;
    std::map<double, std::optional<QRawFont>> fonts;
    std::map<std::pair<char32_t, double>, QPainterPath> paths;
};

Cache& cache() {
    // Created once, safely, by the first caller, and never destroyed: at
    // exit, Qt's font engines may have lost their thread storage already,
    // and a font released then crashes.
    static Cache* const c = new Cache;
    return *c;
}

// The font file's bytes, read once; empty when the resource is missing.
const QByteArray& fontData() {
    static const QByteArray data = [] {
        QFile file(QString::fromLatin1(fontResource));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return data;
}

// Keeps only the music font: a font engine may hand back something else
// for data it cannot read.
bool isMusicFont(const QRawFont& font) {
    if (!font.isValid()) return false;
    return font.familyName().remove(QLatin1Char(' ')).toLower().startsWith(QLatin1String("bravura"));
}

// The font at a size, under the lock (recursive: outline() already holds
// it). A size whose font failed is remembered as none and never tried again.
const std::optional<QRawFont>* fontFor(double size) {
    // A NaN key would break the map's ordering; no glyph has such a size anyway.
    if (!(size > 0) || !std::isfinite(size)) return nullptr;
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    if (auto it = c.fonts.find(size); it != c.fonts.end()) return &it->second;
    // Qt's font engines need the GUI application; without it nothing is
    // stored, so a later call with the application still finds the font.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return nullptr;
    std::optional<QRawFont> font;
    if (!fontData().isEmpty()) {
        QRawFont raw(fontData(), size, QFont::PreferNoHinting);
        if (isMusicFont(raw)) font = std::move(raw);
    }
    return &c.fonts.emplace(size, std::move(font)).first->second;
}

// The glyph for a code point of the Basic Multilingual Plane; 0 when none.
quint32 glyphFor(const QRawFont& font, char32_t codePoint) {
    if (codePoint > 0xFFFF) return 0;
    const QChar ch(static_cast<char16_t>(codePoint));
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(ch));
    return glyphs.size() == 1 ? glyphs.front() : 0;
}

}  // namespace

std::optional<QPainterPath> outline(char32_t codePoint, double size) {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    if (!(size > 0) || !std::isfinite(size)) return std::nullopt;
    const auto key = std::make_pair(codePoint, size);
    if (auto it = c.paths.find(key); it != c.paths.end()) return it->second;
    const std::optional<QRawFont>* font = fontFor(size);
    if (font == nullptr || !font->has_value()) return std::nullopt;
    const quint32 glyph = glyphFor(**font, codePoint);
    if (glyph == 0) return std::nullopt;
    QPainterPath path = (*font)->pathForGlyph(glyph);
    if (path.isEmpty()) return std::nullopt;
    // Qt's glyph paths run y downwards; flip them to the font's y-up space.
    path = QTransform(1, 0, 0, -1, 0, 0).map(path);
    return c.paths.emplace(key, std::move(path)).first->second;
}

double advance(char32_t codePoint, double size) {
    std::optional<QRawFont> font;
    {
        Cache& c = cache();
        std::lock_guard guard(c.lock);
        const std::optional<QRawFont>* cached = fontFor(size);
        if (cached == nullptr || !cached->has_value()) return 0;
        font = *cached;
    }
    const quint32 glyph = glyphFor(*font, codePoint);
    if (glyph == 0) return 0;
    const QList<QPointF> advances =
        font->advancesForGlyphIndexes(QList<quint32>{glyph}, QRawFont::UseDesignMetrics);
    return advances.isEmpty() ? 0 : advances.front().x();
}

QTransform placement(double x, double y) { return QTransform(1, 0, 0, -1, x, y); }

std::size_t cachedOutlineCount() {
    Cache& c = cache();
    std::lock_guard guard(c.lock);
    return c.paths.size();
}

}  // namespace skerrowin::Glyphs
