// Headless renders through the QPainter canvas: the colours the page drawing
// names come out on the image, and each primitive on an image and a PDF page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <utility>

#include "DrawingFixtures.h"
#include "PdfTools.h"
#include "engraving/PainterCanvas.h"

namespace skerrowin {
namespace {

using namespace drawing_test;

constexpr double scale = 4;  // pixels per layout unit

QImage render(const LaidOut& laid, const ScoreRenderer::PageOptions& options = {}) {
    QImage image(static_cast<int>((laid.layout.width + 20) * scale), static_cast<int>(400 * scale),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.scale(scale, scale);
    ScoreRenderer::draw(canvas, laid.score, laid.layout, pageOptions(laid, 0, options));
    painter.end();
    return image;
}

QColor pixel(const QImage& image, double x, double y) {
    return image.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
}

// The middle of the staff space between the lines at T + 38 and T + 48.
double spaceY(const LaidOut& laid) { return laid.layout.systems.at(0).top + 43; }

TEST(ColourRender, AMeasureOfWrongLengthHasARedBarline) {
    Score score = plainScore(4);
    score.measures[1].notes.pop_back();  // a beat missing
    const LaidOut laid = layOut(score);
    const QImage image = render(laid);
    const auto& measures = laid.layout.systems.at(0).measures;
    const QColor red = pixel(image, measures[1].x1, spaceY(laid));
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.green(), 120);
    EXPECT_LT(red.blue(), 120);
    const QColor ink = pixel(image, measures[0].x1, spaceY(laid));
    EXPECT_LT(ink.red(), 80) << "a full measure's barline stays black";
    EXPECT_LT(ink.green(), 80);
}

TEST(ColourRender, SelectionsAreTintedAndPlaceholdersGray) {
    const LaidOut laid = layOut(plainScore(3));
    ScoreRenderer::PageOptions options;
    options.selectedMeasures = {laid.score.measures[2].id};
    options.placeholders = true;
    const QImage image = render(laid, options);
    const LayoutMeasure& m = laid.layout.systems.at(0).measures[2];
    // Between the staff lines, away from the notes: the accent at 16 % over white.
    const QColor tint = pixel(image, (m.x0 + m.x1) / 2 + 1, laid.layout.systems[0].top + 20);
    EXPECT_EQ(tint.blue(), 255);
    EXPECT_NEAR(tint.red(), 255 * 0.84, 4);
    EXPECT_NEAR(tint.green(), 122 * 0.16 + 255 * 0.84, 4);
    // The title placeholder: its darkest pixel is a gray, not the ink.
    int darkest = 255;
    QColor darkestColour;
    const double w = laid.layout.width;
    for (double x = w / 2 - 60; x < w / 2 + 60; x += 0.25)
        for (double y = 10; y < 34; y += 0.25) {
            const QColor c = pixel(image, x, y);
            if (c.value() < darkest) {
                darkest = c.value();
                darkestColour = c;
            }
        }
    EXPECT_GT(darkest, 100);
    EXPECT_LT(darkest, 230);
    EXPECT_NEAR(darkestColour.red(), darkestColour.blue(), 20);
}

// The canvas leaves the pen off after a fill and the brush on after a line,
// and moves glyph outlines rather than the painter on a PDF page: each
// primitive must still come out as itself, on an image and on a PDF page
// alike, and the caller's painter gets its own pen and brush back.
void drawEachPrimitive(QPainter& painter) {
    const QPen callerPen(Qt::magenta, 3);
    painter.setPen(callerPen);
    painter.setBrush(Qt::yellow);
    {
        PainterCanvas canvas(painter);
        QPainterPath square;
        square.addRect(QRectF(5, 5, 20, 20));
        canvas.fillPath(square, Qt::red);
        canvas.strokeLine(35, 5, 35, 25, {Qt::green, 2, {}, 10});
        canvas.strokePath(square.translated(40, 0), {Qt::blue, 2, {}, 10});
        // A right triangle in glyph space (y up) standing on its baseline at (80, 30).
        QPainterPath triangle(QPointF(0, 0));
        triangle.lineTo(20, 0);
        triangle.lineTo(0, 20);
        triangle.closeSubpath();
        canvas.fillGlyph(0xE0A4, 40, triangle, {80, 30}, Qt::black);
        canvas.strokeLine(5, 50, 115, 50, {Qt::green, 2, {}, 10});
    }
    EXPECT_EQ(painter.pen(), callerPen);
    EXPECT_EQ(painter.brush(), QBrush(Qt::yellow));
}

QImage primitivesOnImage() {
    QImage image(120, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawEachPrimitive(painter);
    return image;
}

QImage primitivesOnPdfPage() {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(120, 60), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        drawEachPrimitive(painter);
    }
    return renderedPage(writeScratch(bytes, QStringLiteral("primitives.pdf")), 72);
}

TEST(ColourRender, EachPrimitiveDrawsAsItselfWhateverCameBefore) {
    const std::pair<const char*, QImage> surfaces[] = {{"image", primitivesOnImage()},
                                                       {"PDF page", primitivesOnPdfPage()}};
    for (const auto& [name, image] : surfaces) {
        SCOPED_TRACE(name);
        ASSERT_EQ(image.size(), QSize(120, 60));
        EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(35, 15), QColor(Qt::green)) << "a line after a fill";
        EXPECT_EQ(image.pixelColor(45, 15), QColor(Qt::blue)) << "the outline of a stroked path";
        EXPECT_EQ(image.pixelColor(55, 15), QColor(Qt::white)) << "a stroked path is not filled";
        EXPECT_EQ(image.pixelColor(83, 27), QColor(Qt::black)) << "the glyph stands above its baseline";
        EXPECT_EQ(image.pixelColor(83, 33), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(60, 50), QColor(Qt::green)) << "a line after a glyph";
    }
}

}  // namespace
}  // namespace skerrowin
