/*
 * Puts a line edit and a round drag handle over a page's text, and passes typing and dragging to
 * the store. An editor serves either a page text or a free text, fixed by the constructor used,
 * and keeps no text of its own. The owner calls sync() to bring the widgets in line with the score
 * and the column; from there, keystrokes go through write(), closing keys through finish(), and
 * handle moves through drag() and endDrag(). The first sync() must come before any drag, as it
 * sets the scale that drag() divides by.
 */
#include "ui/document/TextEditors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <cmath>

#include "model/Translations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/common/Theme.h"
#include "ui/document/EditorGeometry.h"

namespace skerrowin {

namespace {

QString translated(std::string_view italian) {
    return QString::fromStdString(Translations::translate(italian));
}

// The page text's frame: the text background, outlined in the accent.
const char* const framedStyle =
    "QLineEdit { background: palette(base); border: 1px solid palette(highlight); border-radius: 4px;"
    " padding: 2px 6px; }";
// A free text's field has no frame of its own.
const char* const plainStyle = "QLineEdit { background: transparent; border: none; padding: 0px; }";

// The sign alone decides: -1 gives left, 1 gives right, and 0 centres the text; it is centred
// vertically in all three cases.
Qt::Alignment alignmentOf(int align) {
    if (align < 0) return Qt::AlignLeft | Qt::AlignVCenter;
    if (align > 0) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignCenter;
}

}  // namespace

MoveHandle::MoveHandle(QWidget* parent) : QWidget(parent) {
    // The widget extends past the drawn dot by the reach on each side, so a press just beside the
    // dot still takes hold of it.
    const int side = static_cast<int>(EditorGeometry::handleDiameter + 2 * EditorGeometry::handleReach);
    setFixedSize(side, side);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::OpenHandCursor);
    setToolTip(translated("Trascina per spostare il testo"));
}

void MoveHandle::centreOn(QPointF point) {
    move(static_cast<int>(std::lround(point.x() - width() / 2.0)),
         static_cast<int>(std::lround(point.y() - height() / 2.0)));
}

void MoveHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Theme::accent());
    const double d = EditorGeometry::handleDiameter;
    painter.drawEllipse(QRectF((width() - d) / 2, (height() - d) / 2, d, d));
}

void MoveHandle::mousePressEvent(QMouseEvent* event) {
    // Global coordinates are kept because the handle moves along with the text; positions relative
    // to the widget would shift during the drag.
    press_ = event->globalPosition();
    dragging_ = false;
    event->accept();
}

void MoveHandle::mouseMoveEvent(QMouseEvent* event) {
    if (!press_) return;
    const QPointF translation = event->globalPosition() - *press_;
    // Travel under one pixel doesn't start a drag: (0.6, 0.6) is about 0.85 and is ignored, (1, 0)
    // starts one. Once started, every move is reported, even back to the press point, always as
    // the whole distance from the press.
    if (!dragging_ && std::hypot(translation.x(), translation.y()) < 1) return;
    dragging_ = true;
    if (dragged) dragged(translation);
}

void MoveHandle::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The state is cleared before the callback runs, and a plain click, which never became a drag,
    // reports nothing.
    const bool wasDragging = dragging_;
    press_.reset();
    dragging_ = false;
    if (wasDragging && released) released();
}

OnPageField::OnPageField(QWidget* parent) : QLineEdit(parent) {}

// Escape ends the editing just as Return does and takes nothing back, since each edit has already
// gone to the store.
void OnPageField::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        if (finished) finished();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

OnPageEditor::OnPageEditor(ScoreStore& store, PageTextTarget target, QWidget* viewport)
    : store_(store), pageText_(target) {
    build(viewport);
    field_->setStyleSheet(QString::fromLatin1(framedStyle));
    field_->setPlaceholderText(translated(PageTextFields::placeholder(target.field)));
}

OnPageEditor::OnPageEditor(ScoreStore& store, Uuid freeText, QWidget* viewport)
    : store_(store), freeText_(freeText) {
    build(viewport);
    field_->setStyleSheet(QString::fromLatin1(plainStyle));
    field_->setPlaceholderText(translated("Testo"));
}

OnPageEditor::~OnPageEditor() {
    // The widgets go later, as events may still be on their way to them;
    // they no longer reach this editor.
    if (field_) {
        field_->finished = nullptr;
        QObject::disconnect(field_, &QLineEdit::textEdited, nullptr, nullptr);
        field_->hide();
        field_->deleteLater();
    }
    if (handle_) {
        handle_->dragged = nullptr;
        handle_->released = nullptr;
        handle_->hide();
        handle_->deleteLater();
    }
}

void OnPageEditor::build(QWidget* viewport) {
    field_ = new OnPageField(viewport);
    field_->hide();
    field_->finished = [this] { finish(); };
    // textEdited comes only from the user's own edits, not from setText(), so text loaded by
    // sync() is not written back to the store.
    QObject::connect(field_, &QLineEdit::textEdited, field_, [this](const QString& text) { write(text); });
    handle_ = new MoveHandle(viewport);
    handle_->hide();
    handle_->dragged = [this](QPointF translation) { drag(translation, unitScale_); };
    handle_->released = [this] { endDrag(); };
}

// The index is looked up from the id on each call, because edits to the score can shift or remove
// the text; empty means it is gone.
std::optional<FreeText> OnPageEditor::freeTextNow() const {
    const std::optional<std::int64_t> index = store_.freeIndex(freeText_);
    if (!index) return std::nullopt;
    return store_.score().freeTexts[static_cast<std::size_t>(*index)];
}

std::optional<std::int64_t> OnPageEditor::page() const {
    if (pageText_) return pageText_->page;
    if (const std::optional<FreeText> text = freeTextNow()) return text->page;
    return std::nullopt;
}

void OnPageEditor::sync(const PageColumn& column, QPointF pageOrigin) {
    unitScale_ = column.unitScale();
    const Score& score = store_.score();
    std::optional<FreeText> free;
    if (freeText_) {
        free = freeTextNow();
        if (!free) {
            field_->hide();
            handle_->hide();
            return;
        }
    }
    // The font first: the field's natural height is that of its own font.
    const QFont font =
        pageText_ ? EditorGeometry::widgetFont(PageTextFields::font(
                        pageText_->field, score, PageTextFields::size(pageText_->field, score) * unitScale_))
                  : EditorGeometry::widgetFont(FreeTexts::font(*free, unitScale_));
    if (field_->font() != font) field_->setFont(font);
    const double height = field_->sizeHint().height();
    std::string text;
    EditorPlacement placement;
    bool fieldShown = true;
    if (pageText_) {
        text = PageTextFields::text(pageText_->field, score);
        field_->setAlignment(alignmentOf(PageTextFields::anchor(pageText_->field, column.frame.layoutWidth(),
                                                                column.frame.pageHeightUnits(), score)
                                             .align));
        placement = EditorGeometry::pageText(pageText_->field, score, column, height);
    } else {
        text = free->text;
        placement = EditorGeometry::freeText(*free, column, height);
        // Outside editing, a free text shows its handle alone, so it can still be dragged while
        // the field stays hidden.
        fieldShown = store_.input.editingFree() == freeText_;
    }
    const QString shown = QString::fromStdString(text);
    // setText() moves the cursor to the end and drops the field's undo history, so text that
    // already matches, as after the user's own typing, is left alone.
    if (field_->text() != shown) {
        const QSignalBlocker quiet(field_);
        field_->setText(shown);
    }
    // Placements are relative to the page; adding its origin gives viewport coordinates.
    const QRectF frame = placement.field.translated(pageOrigin);
    field_->setGeometry(EditorGeometry::pixelFrame(frame));
    handle_->centreOn(placement.handle + pageOrigin);
    handle_->show();
    handle_->raise();
    // Focus is taken only as the field appears; doing so on each sync would pull it back from
    // wherever the user had moved it.
    if (fieldShown && !field_->isVisible()) {
        field_->show();
        field_->raise();
        field_->setFocus(Qt::OtherFocusReason);
    } else if (!fieldShown) {
        field_->hide();
    }
}

void OnPageEditor::write(const QString& text) {
    if (pageText_)
        store_.setPageText(pageText_->field, text.toStdString());
    else if (freeText_)
        // A free text that went meanwhile (undo, deletion) takes nothing.
        store_.setFreeText(*freeText_, text.toStdString());
}

void OnPageEditor::finish() {
    if (pageText_)
        store_.input.editingText = std::nullopt;
    else
        store_.finishFreeEdit();
}

// The translation is the total since the press, turned from pixels into page units: 30 pixels at a
// scale of 1.5 are 20 units. With no origin in the store yet, the drag is begun before the first
// move is applied.
void OnPageEditor::drag(QPointF translation, double unitScale) {
    const QSizeF units(translation.x() / unitScale, translation.y() / unitScale);
    if (pageText_) {
        if (!store_.input.fieldDragOrigin) store_.beginFieldDrag(pageText_->field);
        store_.moveField(pageText_->field, units);
    } else {
        if (!store_.input.freeDragOrigin) store_.beginFreeDrag(*freeText_);
        store_.moveFree(*freeText_, units);
    }
}

// With both origins emptied, the next drag begins afresh from where the text then stands.
void OnPageEditor::endDrag() {
    store_.input.fieldDragOrigin = std::nullopt;
    store_.input.freeDragOrigin = std::nullopt;
}

}  // namespace skerrowin
