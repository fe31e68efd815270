#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "store/EditDialogValues.h"
#include "store/Observation.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace skerrowin {

class ScoreStore;

// The frame every edit dialog shares: a column with the title (17 px bold),
// the dialog's rows and notes (12 px, secondary colour), and the button row
// (an optional extra button, space, cancel, confirm). Confirm is the default
// button, so Return confirms wherever the focus is; Escape and the window's
// close button cancel. However the dialog closes, its presenting flag of the
// store becomes false; the store is observed (and kept alive) meanwhile, and
// the dialog closes itself when the flag turns false elsewhere. Fixed width
// in device-independent pixels, height from the content.
class EditDialogFrame : public QDialog {
public:
    using Flag = Published<bool> EditDialogValues::*;

    static constexpr int standardWidth = 380;

    EditDialogFrame(std::shared_ptr<ScoreStore> store, Flag flag, std::string_view italianTitle,
                    QWidget* parent, int width = standardWidth);

    // Closes once: a second close while the first is under way (the flag's
    // observers closing it again) does nothing.
    void done(int result) override;

protected:
    ScoreStore& store() { return *store_; }
    const ScoreStore& store() const { return *store_; }

    void addRow(QWidget* row);
    void addRow(QBoxLayout* row);
    // A wrapping explanatory note.
    QLabel* addNote(std::string_view italian);
    // An extra button for the left end of the button row (not a default
    // button); give it to addButtons.
    QPushButton* makeButton(std::string_view italian, const char* objectName);
    // The button row, added last: `confirm` runs the dialog's operation; the
    // dialog then closes.
    void addButtons(std::string_view confirmItalian, std::function<void()> confirm,
                    QPushButton* extra = nullptr);

    // Reads the store into the controls; runs at every store notice.
    virtual void refresh() {}
    // Starts observing the store and shows its values; called by the
    // subclass once its controls exist.
    void watchStore();
    // Sets the height from the content at the fixed width (after rows show or hide).
    void fitHeight();

private:
    void commitFields();

    std::shared_ptr<ScoreStore> store_;
    Flag flag_;
    int width_;
    QVBoxLayout* column_;
    Subscription subscription_;
    bool closing_ = false;
};

}  // namespace skerrowin
