// Fonts by family name and text measurement at 72 dpi.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "engraving/PageTexts.h"

namespace skerrowin {

namespace {

constexpr double maximumSize = 1000;

// The installed families, read once.
const std::set<QString>& installedFamilies() {
    static const std::set<QString> families = [] {
        const QStringList list = QFontDatabase::families();
        return std::set<QString>(list.begin(), list.end());
    }();
    return families;
}

// The family fontconfig draws a request for `family` with, through Qt.
QString drawingFamily(const QString& family, QFont::StyleHint hint = QFont::AnyStyle) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamilies({family});
    font.setStyleHint(hint);
    return QFontInfo(font).family();
}

// The families fontconfig draws a name it knows no font for with: the
// default font, and the default of each generic family that it may class
// the name under (Georgia as serif, Zapfino as cursive).
const std::set<QString>& fallbackFamilies() {
    static const std::set<QString> families = [] {
        const QString unknown = QStringLiteral("Skerrowin No Such Family");
        std::set<QString> found;
        for (const QFont::StyleHint hint :
             {QFont::AnyStyle, QFont::SansSerif, QFont::Serif, QFont::TypeWriter, QFont::Cursive,
              QFont::Fantasy, QFont::Monospace, QFont::System})
            found.insert(drawingFamily(unknown, hint));
        return found;
    }();
    return families;
}

// Whether fontconfig serves `family` through an alias: it draws the name
// with a font that no unknown name gets.
bool servedThroughAlias(const QString& family) {
    // Documents may name any family; the answers are kept for a bounded
    // number of names.
    constexpr std::size_t remembered = 256;
    static std::mutex mutex;
    static std::map<QString, bool> served;
    const std::lock_guard lock(mutex);
    if (const auto found = served.find(family); found != served.end()) return found->second;
    if (served.size() >= remembered) served.clear();
    return served[family] = fallbackFamilies().count(drawingFamily(family)) == 0;
}

// A paint device of 72 dots per inch, so that one point measures one unit
// whatever screen the process runs on.
const QImage& pointDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        const int dotsPerMeter = qRound(72 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

}  // namespace

namespace TextMetrics {

bool isInstalled(const QString& family) {
    // Qt draws an empty name with the first font it lists, not a fallback.
    if (family.isEmpty()) return false;
    return installedFamilies().count(family) > 0 || servedThroughAlias(family);
}

QFont font(const std::optional<std::string>& family, double size, bool bold, bool italic) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (family) {
        const QString name = QString::fromStdString(*family);
        if (isInstalled(name)) font.setFamilies({name});
    }
    // Qt refuses sizes of 0 or less, and a document may ask for anything:
    // sizes are kept within 1 to 1000 points (larger than any page), and a
    // size that is not a number counts as 1.
    font.setPointSizeF(size > 0 ? std::clamp(size, 1.0, maximumSize) : 1.0);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

double width(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font, &pointDevice());
    // Qt adds the advances in 26.6 fixed point, which wraps past about 33
    // million pixels: a text of millions of letters (a document may hold one)
    // is measured a piece at a time, each piece far below that even at the
    // largest size, never splitting a surrogate pair.
    constexpr qsizetype piece = 4096;
    if (text.size() <= piece) return metrics.horizontalAdvance(text);
    double total = 0;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = std::min(piece, text.size() - at);
        if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate()) --length;
        total += metrics.horizontalAdvance(text.mid(at, length));
        at += length;
    }
    return total;
}

double lineHeight(const QFont& font) {
    const QFontMetricsF metrics(font, &pointDevice());
    return metrics.ascent() + metrics.descent();
}

}  // namespace TextMetrics

namespace FreeTexts {

QFont font(const FreeText& text, double scale) {
    return TextMetrics::font(text.fontName, scale * text.style.size.value_or(defaultSize),
                             text.style.bold.value_or(false), text.style.italic.value_or(false));
}

QSizeF textSize(const FreeText& text) {
    const QFont f = font(text, 1);
    const double width = std::max(TextMetrics::width(f, QString::fromStdString(text.text)), minimumWidth);
    return QSizeF(width, TextMetrics::lineHeight(f) + 2);
}

QRectF box(const FreeText& text) {
    const QSizeF size = textSize(text);
    return QRectF(text.x - 4, text.y - size.height() / 2 - 2, size.width() + 8, size.height() + 4);
}

bool boxContains(const FreeText& text, QPointF point) {
    const QRectF r = box(text);
    return r.left() <= point.x() && point.x() < r.right() && r.top() <= point.y() && point.y() < r.bottom();
}

}  // namespace FreeTexts

namespace PageTextFields {

const std::vector<QString>& fontChoices() {
    static const std::vector<QString> choices = [] {
        std::vector<QString> kept;
        for (std::string_view candidate : fontCandidates) {
            const QString name =
                QString::fromLatin1(candidate.data(), static_cast<qsizetype>(candidate.size()));
            if (TextMetrics::isInstalled(name)) kept.push_back(name);
        }
        return kept;
    }();
    return choices;
}

}  // namespace PageTextFields

}  // namespace skerrowin
