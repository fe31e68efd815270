/*
 * Answers what the menus and the toolbar ask about a command, and runs it. Each query finds the
 * command's row by its id, then prefers the row's function, which looks at the context, over its
 * fixed value. The context may lack a store, so the rules test for one before reading it, and
 * perform goes through the same rules before it acts. observe ties the answers to their sources,
 * so that a menu or toolbar asks again after a change.
 */
#include "app/Commands.h"

#include "app/AppModel.h"
#include "app/StandardMenus.h"
#include "model/Translations.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace CommandRules {

// needsNoDocument compares with this function's address, so another rule that merely returns true
// would not count as needing no document.
bool always(const CommandContext&) { return true; }
bool hasStore(const CommandContext& context) { return context.store != nullptr; }
// Stricter than hasStore: a store may exist with no score in it.
bool hasTune(const CommandContext& context) { return context.store && context.store->hasScore(); }
bool hasSelectedMeasures(const CommandContext& context) {
    return context.store && !context.store->input.selectedMeasures().empty();
}
bool canPaste(const CommandContext& context) { return context.store && context.store->canPaste(); }
bool hasSelectedIndices(const CommandContext& context) {
    return context.store && !context.store->selectedIndices().empty();
}
bool hasTextStyle(const CommandContext& context) {
    return context.store && context.store->activeTextStyle().has_value();
}

}  // namespace CommandRules

namespace Commands {

namespace {

// The size is passed along because a string_view need not end in a null character.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A standard item's label: its key with the product name for "%@", retitled
// by the standard-menu table.
std::string standardLabel(std::string_view key, std::string_view language) {
    const QString name = text(StandardMenus::applicationName);
    const QString title = text(key).replace(QStringLiteral("%@"), name);
    return StandardMenus::retitled(title, name, language).value_or(title).toStdString();
}

}  // namespace

const CommandRow& row(Command command) {
    const auto index = static_cast<std::size_t>(command);
    // The rows follow the Command cases (tested); the first stands in for safety.
    return index < rows().size() ? rows()[index] : rows().front();
}

// The place's own label wins, then the standard title, then labelFor, then the fixed label. A
// standard row therefore never has its labelFor called.
std::string label(const CommandEntry& entry, const CommandContext& context, std::string_view language) {
    const CommandRow& item = row(entry.command);
    if (!entry.label.empty()) return Translations::translate(entry.label, language);
    if (item.standard) return standardLabel(item.label, language);
    return Translations::translate(item.labelFor != nullptr ? item.labelFor(context) : item.label, language);
}

std::string title(Command command, std::string_view language) {
    const CommandRow& item = row(command);
    return Translations::translate(item.title.empty() ? item.label : item.title, language);
}

// Empty when the row has neither text nor function, as for cut.
std::string tooltip(Command command, const CommandContext& context, std::string_view language) {
    const CommandRow& item = row(command);
    if (item.tooltipFor != nullptr) return item.tooltipFor(context, language);
    return item.tooltip.empty() ? std::string() : Translations::translate(item.tooltip, language);
}

// iconFor has the last word; `opened` turns only a fixed image red, on a copy that leaves the
// table unchanged.
CommandIcon icon(Command command, const CommandContext& context) {
    const CommandRow& item = row(command);
    if (item.iconFor != nullptr) return item.iconFor(context);
    CommandIcon image = item.icon;
    if (item.opened != nullptr && item.opened(context)) image.colour = CommandIcon::Colour::red;
    return image;
}

// A row without a rule counts as enabled, yet needsNoDocument is false for it.
bool enabled(Command command, const CommandContext& context) {
    const CommandRow& item = row(command);
    return item.enabled == nullptr || item.enabled(context);
}

bool toolbarEnabled(Command command, const CommandContext& context) {
    const CommandRow& item = row(command);
    return item.toolbarEnabled != nullptr ? item.toolbarEnabled(context) : enabled(command, context);
}

// Keeps "has no check mark" (nullopt) apart from "unchecked" (false).
std::optional<bool> checked(Command command, const CommandContext& context) {
    const CommandRow& item = row(command);
    if (item.checked == nullptr) return std::nullopt;
    return item.checked(context);
}

// Goes by the menu's rule, not the toolbar's: with a store but no tune, Ctrl+W still runs
// closeFile though its button is disabled.
void perform(Command command, const CommandContext& context) {
    const CommandRow& item = row(command);
    // The context's own hold on the store keeps it for the whole command,
    // even when closing drops the window's.
    if (item.perform != nullptr && enabled(command, context)) item.perform(context);
}

bool isSubmenu(Command command) { return row(command).perform == nullptr; }

bool needsNoDocument(Command command) { return row(command).enabled == CommandRules::always; }

// A rule, label or image that reads a further store field needs that field here, or it would go
// stale until something else caused a refresh.
FieldSet readFields() {
    return {DocumentField::score,         DocumentField::hasScore,  DocumentField::savedData,
            InputField::selectedMeasures, InputField::selectedFree, InputField::editingFree,
            InputField::editingText,      DialogField::showInsert,  DialogField::showAddLine,
            DialogField::showPickup,      DialogField::showArrange, DialogField::showSpacing,
            DialogField::showTopMargin};
}

// The application model is subscribed to before the store is tested, so without a store the panels
// and windows still cause refreshes.
CommandSources observe(AppModel& app, ScoreStore* store, std::function<void()> refresh) {
    // One call for the three sources: a copy that selects nothing new still
    // changes both the store and the clipboard in one turn. The subscriptions
    // hold it, so it goes, with any call still queued, when they end.
    const auto later = std::make_shared<CoalescedCall>(std::move(refresh));
    const auto request = [later] { later->request(); };
    CommandSources sources;
    sources.app = app.subscribe(FieldSet::all(), Delivery::immediate, request);
    if (store == nullptr) return sources;
    sources.store = store->subscribe(readFields(), Delivery::immediate, request);
    sources.clipboard = store->subscribeClipboard(Delivery::immediate, request);
    return sources;
}

}  // namespace Commands

}  // namespace skerrowin
