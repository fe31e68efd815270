#pragma once

#include <QAbstractScrollArea>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "store/Observation.h"
#include "ui/document/CanvasLayout.h"
#include "ui/document/PageColumn.h"
#include "ui/document/PointerGesture.h"
#include "ui/document/TextEditors.h"

namespace skerrowin {

class ScoreStore;

// The score pages of a document: the column of paper pages drawn by the
// engraving's renderer, the pointer and the keys turned into the store's
// operations, and the on-page text editors. It lays the tune out once after
// each change of the score and repaints only the pages a change concerns; it
// never changes the score itself. Observes its store for its whole life.
class ScoreCanvas final : public QAbstractScrollArea {
public:
    explicit ScoreCanvas(std::shared_ptr<ScoreStore> store, QWidget* parent = nullptr);

    // The layout and the column as the pages show them now.
    const CanvasLayout& canvasLayout();
    const PageColumn& column();
    // A view point of page `page` in the viewport's coordinates.
    QPointF viewportPoint(std::size_t page, QPointF pageView);
    // The editors on the pages now (the page text's first, when both exist).
    std::vector<OnPageEditor*> editors() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void storeChanged(FieldId field);
    // Makes the layout again when the score changed since the last one.
    void ensureLayout();
    void placeColumn();
    QPointF contentOrigin() const;
    void repaintPages(const std::set<std::size_t>& pages);
    void marksChanged();
    void bandChanged();
    void scheduleEditorSync();
    void syncEditors();
    void paintShadow(QPainter& painter, const QRectF& page) const;

    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    CanvasLayout layout_;
    PageColumn column_;
    bool layoutStale_ = true;
    bool sparesFreeGrace_ = false;
    bool focusedOnce_ = false;
    bool editorSyncPending_ = false;
    std::optional<PointerGesture> gesture_;
    // What the pages show marked and the band drawn, when last painted.
    std::set<Uuid> marks_;
    std::optional<QRectF> band_;
    std::unique_ptr<OnPageEditor> pageTextEditor_;
    std::unique_ptr<OnPageEditor> freeTextEditor_;
};

}  // namespace skerrowin
