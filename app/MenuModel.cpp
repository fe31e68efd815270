/*
 * Computes what the menu bar shows: the fixed items, their labels, check marks and enabled states,
 * and the contents of the text and notation-size submenus. MenuContext::of first gathers the
 * application's state, and the functions for single items combine that context with the command or
 * its row in the table. The submenus are built afresh on each call from the values passed in.
 * Nothing here performs a command; MenuActions asks enabled() again before it does.
 */
#include "app/MenuModel.h"

#include <cmath>

#include "app/AppModel.h"
#include "app/StandardMenus.h"
#include "model/Translations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {

using C = MenuCommand;

// The flags are copied, so a window opened later doesn't show in this context. The store is only
// borrowed: the context must not be used after the store is gone.
MenuContext MenuContext::of(AppModel& app, const ScoreStore* store) {
    MenuContext context;
    context.store = store;
    context.keysOpen = app.windows().isShown(Scene::keys);
    context.setupOpen = app.windows().isShown(Scene::setup);
    context.playbackOpen = app.windows().isShown(Scene::playback);
    context.paletteVisible = app.paletteVisible();
    context.valuesVisible = app.valuesVisible();
    context.barlinesVisible = app.barlinesVisible();
    return context;
}

namespace MenuModel {

const std::vector<std::pair<MenuName, std::string_view>>& menus() {
    static const std::vector<std::pair<MenuName, std::string_view>> list{
        {MenuName::file, "File"},       {MenuName::edit, "Modifica"}, {MenuName::view, "Vista"},
        {MenuName::tools, "Strumenti"}, {MenuName::help, "Aiuto"},
    };
    return list;
}

const std::vector<MenuItemRow>& rows() {
    using M = MenuName;
    // Built on the first call and kept until the program ends, so the references returned stay
    // valid. The two optional flags at the end of a row are separatorBefore and standard, in that
    // order. The Tools twins of undo, copy and paste carry no shortcut: Qt treats one key sequence
    // bound to two active actions as ambiguous and triggers neither.
    static const std::vector<MenuItemRow> table{
        {C::newTune, M::file, "Nuovo…", "Ctrl+N"},
        {C::openFile, M::file, "Apri file…", "Ctrl+O"},
        {C::closeFile, M::file, "Chiudi file…", "Ctrl+W"},
        {C::importBWW, M::file, "Importa BWW…", ""},
        {C::exportPDF, M::file, "Esporta PDF…", ""},
        {C::save, M::file, "Salva", "Ctrl+S", true},
        {C::saveAs, M::file, "Salva come…", "Ctrl+Shift+S"},
        {C::printMargins, M::file, "Margini di stampa…", "", true},
        {C::print, M::file, "Stampa…", "Ctrl+P"},
        {C::quit, M::file, "Esci da %@", "Ctrl+Q", true, true},
        {C::undo, M::edit, "Annulla", "Ctrl+Z"},
        {C::cut, M::edit, "Taglia", "Ctrl+X", true},
        {C::copy, M::edit, "Copia", "Ctrl+C"},
        {C::paste, M::edit, "Incolla", "Ctrl+V"},
        {C::toolsPanel, M::view, "Pannello degli strumenti", ""},
        {C::valuesPanel, M::view, "Pannello dei valori", ""},
        {C::barlinesPanel, M::view, "Pannello delle stanghette", ""},
        {C::keysWindow, M::tools, "Scegli valori e abbellimenti", ""},
        {C::setupWindow, M::tools, "Nuovo brano", ""},
        {C::playbackWindow, M::tools, "Playback", ""},
        {C::toolsUndo, M::tools, "Annulla", "", true},
        {C::copyMeasures, M::tools, "Copia battute", ""},
        {C::pasteMeasures, M::tools, "Incolla battute", ""},
        {C::addMeasure, M::tools, "Aggiungi battuta…", "", true},
        {C::addSystem, M::tools, "Aggiungi sistema", ""},
        {C::addPickup, M::tools, "Aggiungi battuta pickup…", ""},
        {C::measuresPerSystem, M::tools, "Battute per sistema…", ""},
        {C::textMenu, M::tools, "Carattere, stile e dimensione del testo", "", true},
        {C::notationMenu, M::tools, "Dimensione notazione", ""},
        {C::staffSpacing, M::tools, "Distanza pentagrammi…", ""},
        {C::topMargin, M::tools, "Distanza dal bordo superiore…", ""},
        {C::orientation, M::tools, "Pagina in orizzontale", ""},
        {C::toolsExportPDF, M::tools, "Esporta PDF…", "", true},
        // F1 is the Linux help key; Ctrl+? stands for the other desktops' ⌘?.
        {C::guide, M::help, "Guida di Skerrowin", "F1; Ctrl+?"},
        {C::about, M::help, "Informazioni su %@", "", true, true},
    };
    return table;
}

const MenuItemRow& row(MenuCommand command) {
    for (const MenuItemRow& item : rows())
        if (item.command == command) return item;
    // Every command has its row (tested); the first stands in for safety.
    return rows().front();
}

const std::vector<int>& textSizes() {
    static const std::vector<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 48};
    return sizes;
}

const std::vector<int>& notationSizes() {
    static const std::vector<int> sizes{100, 95, 90, 85, 80, 75, 70, 60, 50};
    return sizes;
}

namespace {

bool hasTune(const MenuContext& context) { return context.store != nullptr && context.store->hasScore(); }

std::string marked(std::string label, bool checked) {
    // The mark becomes part of the text, so a comparison or lookup must use the label from before
    // this call: "80%" turns into "✓ 80%".
    return checked ? std::string(checkMark) + label : label;
}

// A window toggle's label: "Chiudi " before the window's name while it is open.
std::string toggleLabel(std::string_view name, bool open, std::string_view language) {
    // The prefix is joined before the translation, so the whole phrase is the lookup key.
    // "Playback" and "Chiudi Playback" are two keys, and a renamed window needs both of them
    // translated.
    return Translations::translate(open ? "Chiudi " + std::string(name) : std::string(name), language);
}

}  // namespace

bool enabled(MenuCommand command, const MenuContext& context) {
    const ScoreStore* store = context.store;
    switch (command) {
        case C::closeFile:
        case C::exportPDF:
        case C::save:
        case C::saveAs:
        case C::printMargins:
        case C::print:
        case C::undo:
        case C::toolsUndo:
        case C::toolsExportPDF:
            // A store is enough here, even one without a tune. For closing and saving, MenuActions
            // checks for the tune itself and does nothing when there is none.
            return store != nullptr;
        case C::cut:
        case C::copy:
        case C::copyMeasures:
            // Cut and copy depend on selected measures, while measuresPerSystem below asks
            // selectedIndices(), a different query on the store.
            return store != nullptr && !store->input.selectedMeasures().empty();
        case C::paste:
        case C::pasteMeasures:
            return store != nullptr && store->canPaste();
        case C::measuresPerSystem:
            return store != nullptr && !store->selectedIndices().empty();
        case C::textMenu:
            return store != nullptr && store->activeTextStyle().has_value();
        case C::addMeasure:
        case C::addSystem:
        case C::addPickup:
        case C::notationMenu:
        case C::staffSpacing:
        case C::topMargin:
        case C::orientation:
            return hasTune(context);
        default:
            // Window and panel commands end here, and so does any command without a case. One that
            // needs a store must be listed above, or the menu offers it with no document focused.
            return true;
    }
}

std::string label(MenuCommand command, const MenuContext& context, std::string_view language) {
    const MenuItemRow& item = row(command);
    switch (command) {
        case C::keysWindow:
        case C::setupWindow:
        case C::playbackWindow: {
            // The caller passes only the command, so the matching flag is picked here. The last
            // branch stands for playbackWindow, the one command of the three that is left.
            const bool open = command == C::keysWindow    ? context.keysOpen
                              : command == C::setupWindow ? context.setupOpen
                                                          : context.playbackOpen;
            return toggleLabel(item.label, open, language);
        }
        case C::orientation:
            // The label names the page the command leads to: a landscape page offers the vertical
            // one. Without a tune the row's own label is used, and the store is not read.
            return Translations::translate(
                hasTune(context) && context.store->score().landscape ? "Pagina in verticale" : item.label,
                language);
        default:
            break;
    }
    if (!item.standard) return Translations::translate(item.label, language);
    // A string_view need not end in a null character, so its length is passed along with the data.
    const QString name = QString::fromUtf8(StandardMenus::applicationName.data(),
                                           static_cast<qsizetype>(StandardMenus::applicationName.size()));
    const QString key = QString::fromUtf8(item.label.data(), static_cast<qsizetype>(item.label.size()));
    return StandardMenus::retitled(QString(key).replace(QStringLiteral("%@"), name), name, language)
        .value_or(key)
        .toStdString();
}

std::optional<bool> checked(MenuCommand command, const MenuContext& context) {
    switch (command) {
        case C::toolsPanel:
            return context.paletteVisible;
        case C::valuesPanel:
            return context.valuesVisible;
        case C::barlinesPanel:
            return context.barlinesVisible;
        default:
            return std::nullopt;
    }
}

std::optional<int> notationPercent(double zoom) {
    // A zoom of 0.75 counts as 100%, so 0.6 gives 80. A zoom of 0.7 gives 93.33, rounded to 93,
    // which matches none of the listed sizes and leaves them all unchecked.
    const double percent = zoom / 0.75 * 100;
    // A document may hold any zoom; only a representable one is rounded.
    if (!std::isfinite(percent) || std::abs(percent) > 1e6) return std::nullopt;
    // Casting NaN or a value outside the range of int is undefined behaviour in C++, so the bounds
    // test has to come before this cast.
    return static_cast<int>(std::round(percent));
}

// The inverse of notationPercent: 80 gives 60 / 100 = 0.6, which converts back to 80. The rounding
// there absorbs the small floating-point error of the division.
double zoomOf(int percent) { return percent * 0.75 / 100; }

std::vector<MenuChoice> notationChoices(const ScoreStore* store, std::string_view language) {
    // Without a store the standard 100 is checked. A zoom that notationPercent can't represent
    // leaves the optional empty, and an empty optional equals no percentage, so no choice is
    // checked.
    const std::optional<int> current = store != nullptr ? notationPercent(store->score().zoom) : 100;
    std::vector<MenuChoice> choices;
    for (const int percent : notationSizes()) {
        const std::string text = percent == 100 ? Translations::translate("100% (standard)", language)
                                                : std::to_string(percent) + "%";
        const bool isCurrent = current == percent;
        choices.push_back({marked(text, isCurrent), isCurrent});
    }
    return choices;
}

TextMenu textMenu(const std::optional<ActiveTextStyle>& style, const std::vector<QString>& fonts,
                  std::string_view language) {
    TextMenu menu;
    // A missing style and a style without a font both count as the system font. A font that is not
    // among the installed families checks no entry at all.
    const bool systemFont = !style || !style->font;
    menu.fonts.push_back({marked(Translations::translate("Sistema", language), systemFont), systemFont});
    for (const QString& family : fonts) {
        const bool isCurrent = style && style->font && *style->font == family.toStdString();
        menu.fonts.push_back({marked(family.toStdString(), isCurrent), isCurrent});
    }
    // The font list is complete even without a style. The fields left unset keep their defaults:
    // hasStyle is false and sizes is empty.
    if (!style) return menu;
    menu.hasStyle = true;
    menu.bold = {marked(Translations::translate("Grassetto", language), style->bold), style->bold};
    menu.italic = {marked(Translations::translate("Corsivo", language), style->italic), style->italic};
    // The whole points of the size, the fraction cut off; a size beyond any
    // integer shows no number and checks nothing.
    const bool representable = std::isfinite(style->size) && std::abs(style->size) < 1e9;
    // A size of 11.9 becomes 11 and checks the 11 entry. A size of 13.5 shows 13 in the title but
    // checks nothing, since 13 is not in the list.
    const std::optional<long long> whole =
        representable ? std::optional<long long>(static_cast<long long>(std::trunc(style->size)))
                      : std::nullopt;
    std::string title = Translations::translate("Dimensione (%lld)", language);
    // The placeholder is looked for in the translated text, so a translation must keep its four
    // characters for the number to appear. At size 12 the Italian title reads "Dimensione (12)".
    if (const auto at = title.find("%lld"); at != std::string::npos)
        title.replace(at, 4, whole ? std::to_string(*whole) : std::string("–"));
    menu.sizeTitle = title;
    for (const int size : textSizes()) {
        const bool isCurrent = whole == size;
        menu.sizes.push_back({marked(std::to_string(size), isCurrent), isCurrent});
    }
    menu.reset = Translations::translate("Ripristina stile e dimensione", language);
    return menu;
}

}  // namespace MenuModel

}  // namespace skerrowin
