#pragma once

#include <functional>
#include <memory>

#include "app/MenuModel.h"
#include "bww/BWWImport.h"
#include "engraving/ExportDialogs.h"
#include "engraving/PrintMarginSettings.h"

class QWidget;

namespace skerrowin {

// What the menu commands need of the desktop beyond the shell's services:
// the windowed start gives the widget forms, the tests their fakes. A
// command whose service is missing does nothing.
struct MenuServices {
    // The PDF save panel, its alerts and the printer, modal over `parent`.
    std::function<std::unique_ptr<ExportDialogs>(QWidget* parent)> exportDialogs;
    // The open panel and alerts of a BWW import, modal over `parent`.
    std::function<std::unique_ptr<BWWImportDialogs>(QWidget* parent)> bwwDialogs;
    // The user's print margins.
    std::shared_ptr<PrintMarginSettings> printMargins;
};

namespace MenuActions {

// Runs `command` on `store` (the focused store; null when none), with modal
// questions over `parent`. Does nothing while the command is disabled (a
// shortcut may arrive before the menu caught up), so nothing reaches a
// missing store. Refusals and alerts come from the operations called.
void perform(MenuCommand command, AppModel& app, const std::shared_ptr<ScoreStore>& store,
             const MenuServices& services, QWidget* parent);

// The text submenu's choices: the system font (nothing) or a family; the
// text-style changes; the notation-size submenu's percentages.
void setFont(const std::shared_ptr<ScoreStore>& store, const std::optional<std::string>& family);
void setTextStyle(const std::shared_ptr<ScoreStore>& store, const TextStyleChange& change);
void setNotationSize(const std::shared_ptr<ScoreStore>& store, int percent);

}  // namespace MenuActions

}  // namespace skerrowin
