#pragma once

#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>
#include <memory>

#include "ui/document/KeyHints.h"
#include "ui/palettes/EmbellishmentPickers.h"

namespace skerrowin {

class ScoreStore;

// A one-line label that cuts its text at the end, with an ellipsis, when the
// room is too small.
class ElidedLabel final : public QWidget {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
    const QString& text() const { return text_; }
    // The text as drawn at the label's width.
    QString shownText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

// The embellishment row under the tools: its start holds the embellishment
// pickers; then the store's status message (red, in the middle of the free
// space, gone when the store clears it), the Shift and arrow-key hints, the
// chosen embellishment's name and the selected note's pitch. Observes the
// store while it lives.
class EmbellishmentRow final : public QWidget {
public:
    EmbellishmentRow(std::shared_ptr<ScoreStore> store, ShiftWatcher& watcher, QWidget* parent = nullptr);

    // Where the embellishment controls go, left of the status message.
    QHBoxLayout& controls() { return *controls_; }
    const ElidedLabel& status() const { return *status_; }
    const ArrowsHint& arrowsHint() const { return *arrows_; }
    const ShiftHint& shiftHint() const { return *shift_; }
    EmbellishmentPickers& pickers() { return *pickers_; }
    const QLabel& ornamentName() const { return *name_; }
    const QLabel& notePitch() const { return *pitch_; }

    void refresh();

private:
    std::shared_ptr<ScoreStore> store_;
    Subscription subscription_;
    QHBoxLayout* controls_;
    ElidedLabel* status_;
    ArrowsHint* arrows_;
    ShiftHint* shift_;
    EmbellishmentPickers* pickers_;
    QLabel* name_;
    QLabel* pitch_;
};

}  // namespace skerrowin
