#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/StoreTypes.h"

namespace skerrowin {

class AppModel;
class ScoreStore;

// The items of a document window's menu bar.
enum class MenuCommand : std::uint8_t {
    // File
    newTune,
    openFile,
    closeFile,
    importBWW,
    exportPDF,
    save,
    saveAs,
    printMargins,
    print,
    quit,
    // Edit
    undo,
    cut,
    copy,
    paste,
    // View
    toolsPanel,
    valuesPanel,
    barlinesPanel,
    // Tools
    keysWindow,
    setupWindow,
    playbackWindow,
    toolsUndo,
    copyMeasures,
    pasteMeasures,
    addMeasure,
    addSystem,
    addPickup,
    measuresPerSystem,
    textMenu,
    notationMenu,
    staffSpacing,
    topMargin,
    orientation,
    toolsExportPDF,
    // Help
    guide,
    about,
};

enum class MenuName : std::uint8_t { file, edit, view, tools, help };

// One item of the menu bar, in menu order.
struct MenuItemRow {
    MenuCommand command;
    MenuName menu;
    // The Italian label (a window toggle's while its window is closed, the
    // orientation item's for a portrait page); for a standard item the key
    // of the standard-menu table, "%@" standing for the application's name.
    std::string_view label;
    // Key sequences in QKeySequence's portable form, "; " between two.
    std::string_view shortcut;
    bool separatorBefore = false;
    bool standard = false;
};

// What every label, check mark and enabled state is computed from: the
// focused store (null when no document window is focused) and the
// application model's flags and windows.
struct MenuContext {
    const ScoreStore* store = nullptr;
    bool keysOpen = false;
    bool setupOpen = false;
    bool playbackOpen = false;
    bool paletteVisible = false;
    bool valuesVisible = false;
    bool barlinesVisible = false;

    static MenuContext of(AppModel& app, const ScoreStore* store);
};

// A choice of a submenu: its label (with the check-mark prefix when it is
// the current one) and whether it is current.
struct MenuChoice {
    std::string label;
    bool checked = false;
};

// The text submenu of the Tools menu for one text style.
struct TextMenu {
    // "Sistema" first, then one per font family, in the families' order.
    std::vector<MenuChoice> fonts;
    // The rest only while a text style is active.
    bool hasStyle = false;
    MenuChoice bold;
    MenuChoice italic;
    std::string sizeTitle;
    // One per text size, in textSizes order.
    std::vector<MenuChoice> sizes;
    std::string reset;
};

namespace MenuModel {

// The top-level menus in order, with their Italian (standard) titles.
const std::vector<std::pair<MenuName, std::string_view>>& menus();
// Every item, in menu-bar order.
const std::vector<MenuItemRow>& rows();
const MenuItemRow& row(MenuCommand command);

// The text sizes in points and the notation sizes in per cent, menu order.
const std::vector<int>& textSizes();
const std::vector<int>& notationSizes();
// The check-mark prefix of a current choice.
inline constexpr std::string_view checkMark = "\u2713 ";

bool enabled(MenuCommand command, const MenuContext& context);
// The label in `language` ("it" or "en").
std::string label(MenuCommand command, const MenuContext& context, std::string_view language);
// The check mark of the panel toggles; nothing for every other item.
std::optional<bool> checked(MenuCommand command, const MenuContext& context);

// The notation size shown for a zoom: zoom / 0.75 × 100, rounded half away
// from zero; nothing for a zoom that is not a finite number of sensible size.
std::optional<int> notationPercent(double zoom);
// The zoom of a notation size in per cent.
double zoomOf(int percent);
// The notation-size choices for the focused store (100 % without one).
std::vector<MenuChoice> notationChoices(const ScoreStore* store, std::string_view language);
// The text submenu for `style` (nothing: no text style is active) over the
// installed font families.
TextMenu textMenu(const std::optional<ActiveTextStyle>& style, const std::vector<QString>& fonts,
                  std::string_view language);

}  // namespace MenuModel

}  // namespace skerrowin
