#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "app/SetupModel.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace skerrowin {

class MeasureCountBox;

// The middle column of the new-tune window: the tune's texts, page
// orientation, template and, for the custom template, its time signature
// and measure count, all bound to the SetupModel; then the buttons. It shows
// the model in refresh() and writes it only on the user's own edits. A count
// or time that Create would refuse is shown in red.
class SetupForm final : public QWidget {
public:
    // What the buttons do; the window decides.
    struct Actions {
        std::function<void()> open;
        std::function<void()> import;
        std::function<void()> cancel;
        std::function<void()> create;
    };

    // `model` must outlive the form.
    SetupForm(SetupModel& model, Actions actions, QWidget* parent = nullptr);
    SetupForm(const SetupForm&) = delete;
    SetupForm& operator=(const SetupForm&) = delete;

    // Shows the model's values.
    void refresh();
    // The first field to take the keyboard.
    QLineEdit& titleField() { return *title_; }
    QComboBox& templateMenu() { return *template_; }
    QComboBox& timeMenu() { return *time_; }
    MeasureCountBox& countBox() { return *count_; }
    QAbstractButton* pageSegment(bool landscape) const;
    // Gives the keyboard to the field that Create refused, its text selected.
    void focusRefused(SetupRefusal refusal);

private:
    QLineEdit* textField(const char* placeholder, std::string NewTuneSetup::*field);
    QWidget* pageRow();
    QWidget* templateRow();
    QWidget* timeRow();
    QWidget* countRow();
    QWidget* buttonRow(const Actions& actions);
    void edit(const std::function<void(NewTuneSetup&)>& change);
    void showRefusal();

    SetupModel& model_;
    Subscription subscription_;
    std::vector<std::pair<QLineEdit*, std::string NewTuneSetup::*>> texts_;
    QLineEdit* title_ = nullptr;
    // Portrait, landscape.
    std::array<QPushButton*, 2> page_{};
    QComboBox* template_ = nullptr;
    QWidget* timeRow_ = nullptr;
    QComboBox* time_ = nullptr;
    QWidget* countRow_ = nullptr;
    MeasureCountBox* count_ = nullptr;
};

}  // namespace skerrowin
