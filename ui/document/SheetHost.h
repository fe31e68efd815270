#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "store/EditDialogValues.h"
#include "store/Observation.h"

namespace skerrowin {

class ScoreStore;

// The edit dialogs of a document as sheets: while one of the store's nine
// show... flags is true, its dialog is shown window-modal over the document
// (opened, never run in a loop of its own); however the dialog closes, its
// flag becomes false. One dialog at a time: a flag raised meanwhile waits
// until the shown dialog has closed. The dialogs themselves come from a
// factory; a flag it has no dialog for shows nothing. Observes the store
// while it lives; `parent` must outlive it.
class SheetHost {
public:
    using Flag = Published<bool> EditDialogValues::*;
    // A new dialog for the flag, parented to `parent`; null when there is none.
    using Factory =
        std::function<QDialog*(Flag flag, const std::shared_ptr<ScoreStore>& store, QWidget* parent)>;

    // In the order they are looked at: pickup, insert, add line, open
    // repeat, print margins, spacing, arrange, top margin, close repeat.
    static const std::array<Flag, 9>& flags();

    SheetHost(std::shared_ptr<ScoreStore> store, QWidget& parent, Factory factory);
    ~SheetHost();
    SheetHost(const SheetHost&) = delete;
    SheetHost& operator=(const SheetHost&) = delete;

    QDialog* shown() const { return dialog_.data(); }

private:
    void refresh();
    void closed();

    std::shared_ptr<ScoreStore> store_;
    QWidget& parent_;
    Factory factory_;
    Subscription subscription_;
    QPointer<QDialog> dialog_;
    Flag shownFlag_ = nullptr;
};

}  // namespace skerrowin
