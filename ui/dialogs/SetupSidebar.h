#pragma once

#include <QWidget>

#include "app/AppModel.h"

class QComboBox;

namespace skerrowin {

// The left column of the new-tune window: the icon, the product name, the
// version, the language menu and the links to the guide and the release
// notes. Picking a language asks the application model for the change (and
// its restart); when the user cancels, the menu shows the language in force
// again. `app` must outlive the sidebar.
class SetupSidebar final : public QWidget {
public:
    explicit SetupSidebar(AppModel& app, QWidget* parent = nullptr);
    SetupSidebar(const SetupSidebar&) = delete;
    SetupSidebar& operator=(const SetupSidebar&) = delete;

    QComboBox& languageMenu() { return *languages_; }
    // Shows the language in force.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void pickLanguage(int index);

    AppModel& app_;
    Subscription subscription_;
    QComboBox* languages_ = nullptr;
};

}  // namespace skerrowin
