#pragma once

#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include "engraving/PrintMargins.h"

namespace skerrowin {

// The print-margins preview: an A4 portrait page scaled into a surface, and
// the area a printed page is shrunk into, in surface coordinates (origin top
// left). The page keeps its proportions and sits at the top left.
struct PrintPreviewRects {
    QRectF page;
    QRectF content;

    // For `margins` in a surface of `surface` device-independent pixels.
    static PrintPreviewRects make(const PrintMargins& margins, QSizeF surface);
};

// The preview drawn: the page in white with a grey edge, the content area in
// the accent colour at 25 % opacity. 110 x 156 pixels.
class PrintPreview : public QWidget {
public:
    explicit PrintPreview(QWidget* parent = nullptr);

    void showMargins(const PrintMargins& margins);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PrintMargins margins_;
};

}  // namespace skerrowin
