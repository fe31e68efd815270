#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bww/BWWImport.h"
#include "engraving/ExportDialogs.h"
#include "engraving/PrintMarginSettings.h"
#include "store/Observation.h"

class QWidget;

namespace skerrowin {

class AppModel;
class ScoreStore;

// Every command of the menu bar and the document window's toolbar. The menus
// and the toolbar list them by id (Commands::menus, Commands::toolbar).
enum class Command : std::uint8_t {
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
    undo,
    cut,
    copy,
    paste,
    toolsPanel,
    valuesPanel,
    barlinesPanel,
    keysWindow,
    setupWindow,
    playbackWindow,
    addMeasure,
    addSystem,
    addPickup,
    measuresPerSystem,
    textMenu,
    notationMenu,
    staffSpacing,
    topMargin,
    orientation,
    guide,
    about,
};

// What the commands need of the desktop beyond the shell's services: the
// windowed start gives the widget forms, the tests their fakes. A command
// whose service is missing does nothing.
struct CommandServices {
    // The PDF save panel, its alerts and the printer, modal over `parent`.
    std::function<std::unique_ptr<ExportDialogs>(QWidget* parent)> exportDialogs;
    // The open panel and alerts of a BWW import, modal over `parent`.
    std::function<std::unique_ptr<BWWImportDialogs>(QWidget* parent)> bwwDialogs;
    // The user's print margins.
    std::shared_ptr<PrintMarginSettings> printMargins;
};

// What a command reads and acts on: the store (for the menu bar the current
// tab's of the focused document window, for the toolbar its own window's;
// null when there is none), the application model, the services, and the
// window that modal panels and alerts stand over. The references must
// outlive the context.
struct CommandContext {
    AppModel& app;
    std::shared_ptr<ScoreStore> store;
    const CommandServices& services;
    QWidget* parent = nullptr;
};

// A command's image: a symbol of ui/common's table, or the drawn measure
// with its inner barlines (x in the 34 × 24 icon's points). The colour is the
// toolbar's: red while its window or dialog is open (or the tune unsaved),
// green once the tune is saved; menus show every image in the label colour.
// A symbol in the toolbar stands as tall as text of `textSize` pixels, or at
// the toolbar's common size when that is 0, with lines as heavy as that
// text's at `weight`; menus show every image at their size and weight.
struct CommandIcon {
    enum class Colour : std::uint8_t { label, red, green };
    enum class Weight : std::uint8_t { regular, semibold };
    std::string_view symbol;
    bool measure = false;
    std::vector<double> innerBars;
    Colour colour = Colour::label;
    int textSize = 0;
    Weight weight = Weight::regular;

    bool isNull() const { return symbol.empty() && !measure; }
    bool operator==(const CommandIcon&) const = default;
};

// One command. Italian texts are keys of the translation table. Where a text
// or an image varies with the context, its function gives it; else the
// fixed value stands.
struct CommandRow {
    Command id;
    // The menu item's label; for a standard item the key of the
    // standard-menu table, "%@" standing for the product name.
    std::string_view label;
    // The toolbar's title, where it differs from the label.
    std::string_view title = {};
    // Key sequences in QKeySequence's portable form, "; " between two.
    std::string_view shortcut = {};
    // The toolbar's tooltip.
    std::string_view tooltip = {};
    CommandIcon icon = {};
    bool standard = false;
    std::string_view (*labelFor)(const CommandContext&) = nullptr;
    std::string (*tooltipFor)(const CommandContext&, std::string_view language) = nullptr;
    CommandIcon (*iconFor)(const CommandContext&) = nullptr;
    // The window or dialog the command stands for is open: its image is red.
    bool (*opened)(const CommandContext&) = nullptr;
    // Whether the command can run now; a command that can always run needs
    // no document (CommandRules::always).
    bool (*enabled)(const CommandContext&) = nullptr;
    // The toolbar's own rule, where it differs from the menu's.
    bool (*toolbarEnabled)(const CommandContext&) = nullptr;
    // The check mark of a menu item that has one.
    bool (*checked)(const CommandContext&) = nullptr;
    // Runs the command; none for the two submenus, which hold choices.
    void (*perform)(const CommandContext&) = nullptr;
};

// The rules the rows are enabled by.
namespace CommandRules {
bool always(const CommandContext& context);
bool hasStore(const CommandContext& context);
bool hasTune(const CommandContext& context);
bool hasSelectedMeasures(const CommandContext& context);
bool canPaste(const CommandContext& context);
bool hasSelectedIndices(const CommandContext& context);
bool hasTextStyle(const CommandContext& context);
}  // namespace CommandRules

// What a menu bar or a toolbar refreshes from, all three sources together
// coalesced (one refresh on the next turn of the event loop, however much
// they changed meanwhile): the store's fields that the commands read
// (Commands::readFields), the clipboard the store pastes from, and every
// field of the application model (the panel flags, the open windows).
// Destroying it ends all three and drops a refresh still queued.
struct CommandSources {
    Subscription store;
    Subscription clipboard;
    Subscription app;
};

enum class MenuName : std::uint8_t { file, edit, view, tools, help };

// A command's place in a menu or on the toolbar.
struct CommandEntry {
    Command command;
    bool separatorBefore = false;
    // This place's label, where it differs from the command's.
    std::string_view label = {};
};

// A top-level menu: its Italian (standard) title, its items, and whether the
// items show their commands' images.
struct MenuRow {
    MenuName name;
    std::string_view title;
    bool icons;
    std::vector<CommandEntry> entries;
};

namespace Commands {

// Every command, in the order of the Command cases.
const std::vector<CommandRow>& rows();
const CommandRow& row(Command command);
// The menu bar, File to Help, and the toolbar, left to right.
const std::vector<MenuRow>& menus();
const std::vector<CommandEntry>& toolbar();

// Texts in `language` ("it" or "en"): a menu item's label in its place, a
// toolbar button's title and tooltip.
std::string label(const CommandEntry& entry, const CommandContext& context, std::string_view language);
std::string title(Command command, std::string_view language);
std::string tooltip(Command command, const CommandContext& context, std::string_view language);
CommandIcon icon(Command command, const CommandContext& context);

bool enabled(Command command, const CommandContext& context);
bool toolbarEnabled(Command command, const CommandContext& context);
// The check mark; nothing for an item that has none.
std::optional<bool> checked(Command command, const CommandContext& context);
// Runs the command, unless it is disabled (a shortcut may arrive before the
// menu caught up), so nothing reaches a missing store. Refusals and alerts
// come from the operations called.
void perform(Command command, const CommandContext& context);
// The text and notation-size submenus, which hold choices instead of running.
bool isSubmenu(Command command);
// Can run without a document: the windows without one offer it too.
bool needsNoDocument(Command command);
// The store's fields that the commands' labels, images, tooltips, check
// marks and enabled states are read from: the menus and the toolbar refresh
// on these (never on the playing note, which moves every 33 ms).
FieldSet readFields();
// Calls `refresh` after each change of a source above; the store's and
// the clipboard's only with a store.
CommandSources observe(AppModel& app, ScoreStore* store, std::function<void()> refresh);

}  // namespace Commands

}  // namespace skerrowin
