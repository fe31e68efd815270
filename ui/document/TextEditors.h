#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "store/StoreTypes.h"
#include "ui/document/PageColumn.h"

namespace skerrowin {

class ScoreStore;

// The round handle that drags a text across its page. A click on it does
// nothing but is taken from the page; a drag of at least one point reports
// its translation in view points, then its end.
class MoveHandle final : public QWidget {
public:
    explicit MoveHandle(QWidget* parent);

    std::function<void(QPointF translation)> dragged;
    std::function<void()> released;

    // Centres the handle's circle on a point of its parent.
    void centreOn(QPointF point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QPointF> press_;
    bool dragging_ = false;
};

// A text field on the page: Return and Escape both end the editing.
class OnPageField final : public QLineEdit {
public:
    explicit OnPageField(QWidget* parent);
    std::function<void()> finished;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The editor of a page text (PageTextTarget) or of a free text, laid over
// its page inside the pages' viewport. Its field writes every keystroke into
// the store's score (no undo step); its handle moves the text through the
// store's drag operations. The widgets are the viewport's children and go
// with the editor. The store must outlive it.
class OnPageEditor {
public:
    OnPageEditor(ScoreStore& store, PageTextTarget target, QWidget* viewport);
    OnPageEditor(ScoreStore& store, Uuid freeText, QWidget* viewport);
    ~OnPageEditor();
    OnPageEditor(const OnPageEditor&) = delete;
    OnPageEditor& operator=(const OnPageEditor&) = delete;

    // The page this editor lies on; nothing when its free text is gone.
    std::optional<std::int64_t> page() const;
    bool edits(const PageTextTarget& target) const { return pageText_ && *pageText_ == target; }
    bool edits(const Uuid& freeText) const { return freeText_ && *freeText_ == freeText; }

    // Shows the store's text and places the editor over its page, whose top
    // left corner lies at `pageOrigin` in the viewport.
    void sync(const PageColumn& column, QPointF pageOrigin);

    OnPageField* field() const { return field_; }
    MoveHandle* handle() const { return handle_; }

private:
    void build(QWidget* viewport);
    void write(const QString& text);
    void finish();
    void drag(QPointF translation, double unitScale);
    void endDrag();
    std::optional<FreeText> freeTextNow() const;

    ScoreStore& store_;
    std::optional<PageTextTarget> pageText_;
    std::optional<Uuid> freeText_;
    QPointer<OnPageField> field_;
    QPointer<MoveHandle> handle_;
    double unitScale_ = 1;
};

}  // namespace skerrowin
