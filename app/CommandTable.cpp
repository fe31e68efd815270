// The commands of the menu bar and the toolbar, one row each, and the menus
// and the toolbar as lists of them.

#include "app/AppModel.h"
#include "app/CommandActions.h"
#include "app/CommandChoices.h"
#include "app/Commands.h"
#include "model/Translations.h"
#include "store/EditDialogValues.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

using C = Command;
using Colour = CommandIcon::Colour;
using Weight = CommandIcon::Weight;
using namespace CommandRules;

// The texts of a window toggle: the window's name, and while the window is
// open the menu's label and the toolbar's tooltip, which offer to close it.
struct ToggleTexts {
    // Serves as the row's fixed label too, and as the tooltip while the window is closed. Like the
    // other two it is an Italian key still to be translated.
    std::string_view name;
    std::string_view closing;
    std::string_view closingHelp;
};

// Gathers the three texts of one window so that a row's fixed label, its changing label and its
// tooltip draw on one source. The views point at string literals, which live as long as the
// program; that is why toggleLabel may hand one on after the struct it came from is gone.
constexpr ToggleTexts toggleTexts(Scene scene) {
    switch (scene) {
        case Scene::keys:
            return {"Scegli valori e abbellimenti", "Chiudi Scegli valori e abbellimenti",
                    "Chiudi la finestra Scegli valori e abbellimenti"};
        case Scene::setup:
            return {"Nuovo brano", "Chiudi Nuovo brano", "Chiudi la finestra Nuovo brano"};
        // A further window toggled through these templates needs its own case above, or it would
        // carry the Playback texts.
        default:  // the playback window, the only other one toggled
            return {"Playback", "Chiudi Playback", "Chiudi la finestra Playback"};
    }
}

// Whether the window is open, as the model last heard it.
template <Scene scene>
bool windowShown(const CommandContext& context) {
    // The scene is a template argument because CommandRow holds plain function pointers, which
    // cannot capture one. Each instantiation, such as windowShown<Scene::keys>, is a function of
    // its own whose address fits the `opened` field.
    return context.app.isShown(scene);
}

// Returns the Italian key, not the finished text, since Commands::label translates whatever a
// row's labelFor gives. For the playback window that is "Chiudi Playback" while it is open and
// "Playback" while it is closed.
template <Scene scene>
std::string_view toggleLabel(const CommandContext& context) {
    return windowShown<scene>(context) ? toggleTexts(scene).closing : toggleTexts(scene).name;
}

// Unlike toggleLabel it translates the text itself: Commands::tooltip returns the result of
// tooltipFor as it stands, so a bare key would reach the toolbar in Italian whatever the language.
template <Scene scene>
std::string toggleHelp(const CommandContext& context, std::string_view language) {
    const ToggleTexts texts = toggleTexts(scene);
    return Translations::translate(windowShown<scene>(context) ? texts.closingHelp : texts.name, language);
}

// Opens the window when it is not shown, closes it when it is.
template <Scene scene>
void toggleWindow(const CommandContext& context) {
    // Asks the same question as the label, the tooltip and the red image, so a click does what
    // they offer. Testing something else here could close a window whose item still says it will
    // open it.
    if (windowShown<scene>(context))
        context.app.windows().dismiss(scene);
    else
        context.app.windows().show(scene);
}

// A floating palette's flag, shown as a check mark and turned by its item.
template <bool (AppModel::*flag)() const>
bool panelShown(const CommandContext& context) {
    // The flag is a getter of AppModel given as a member function pointer; the parentheses around
    // `context.app.*flag` are needed because the call would otherwise bind first.
    return (context.app.*flag)();
}

// Reads the flag and writes back its opposite. Getter and setter are separate template arguments
// and nothing ties them together, so a row must name the pair of one panel, and the same getter in
// its `checked` field, or the check mark would not follow the click.
template <bool (AppModel::*flag)() const, void (AppModel::*setFlag)(bool)>
void togglePanel(const CommandContext& context) {
    (context.app.*setFlag)(!(context.app.*flag)());
}

// A dialog flag of the store; false without one.
template <Published<bool> EditDialogValues::*flag>
bool showing(const CommandContext& context) {
    // Picks the flag by member pointer and calls it to read its value. The store is tested first
    // because Commands::icon asks `opened` for disabled commands as well, so no enabling rule has
    // ruled out a null store by then.
    return context.store && (context.store->dialogs.*flag)();
}

// Whether the tune's page lies on its side; false without a store or a tune, so the orientation
// row then offers to turn to landscape. The order of the tests matters: the store before anything
// on it, and hasScore() before the score is read. The row's text and image functions need this
// guard because they are called whatever the enabled state, while its perform reads the score
// directly, behind hasTune.
bool landscape(const CommandContext& context) {
    return context.store && context.store->hasScore() && context.store->score().landscape;
}

// The toolbar draws the window icons as tall as 15-pixel text, the keyboard
// and the folders as 19-pixel text, a quarter larger, the per-cent sign of
// the notation size as 11-pixel semibold text; the other symbols at its
// common size.
constexpr int windowIconText = 15;
constexpr int keyboardAndFolderText = 19;
constexpr int notationSizeText = 11;

// A symbol of ui/common's table, as tall as text of `textSize` pixels in the
// toolbar (0: the toolbar's common size), as heavy as that text at `weight`.
CommandIcon symbol(std::string_view name, int textSize = 0, Weight weight = Weight::regular) {
    // Fills CommandIcon in the order of its fields: the name, no drawn measure, no bars, the label
    // colour, then the size and weight. The icon keeps only a view of the name, so pass a literal
    // or something else that outlives the table. Red and green are set later, by Commands::icon or
    // by a row's iconFor.
    return {name, false, {}, Colour::label, textSize, weight};
}

// The drawn measure with its inner barlines.
CommandIcon measure(std::vector<double> innerBars) {
    // The empty name together with the true flag marks the image as drawn, so isNull() is false
    // even when there are no inner bars, as for addMeasure. One bar more than given parts are
    // drawn: the three at 6.5, 12 and 17.5 for addSystem, each 5.5 from the next, divide the
    // measure into the four its tooltip speaks of, and the single one at 8 for addPickup divides
    // it in two.
    return {{}, true, std::move(innerBars), Colour::label, 0, Weight::regular};
}

}  // namespace

namespace Commands {

// The table is built on the first call and then kept, so references to its rows stay valid.
// Commands::row uses the Command value as an index: a new case needs its row at the same position,
// or every command after it would get its neighbour's row.
const std::vector<CommandRow>& rows() {
    // Designated initialisers must keep the order of CommandRow's fields, and a field left out
    // takes its default. Leaving out `perform` makes the row a submenu, as for textMenu and
    // notationMenu. Many of the lambdas use c.store without a test and rely on `enabled`, which
    // Commands::perform checks first: every rule here but `always` is false without a store.
    // Giving such a row `always` would let it run on a null store and also offer it in windows
    // without a document.
    static const std::vector<CommandRow> table{
        {.id = C::newTune,
         .label = "Nuovo…",
         .shortcut = "Ctrl+N",
         .enabled = always,
         .perform = [](const CommandContext& c) { c.app.windows().show(Scene::setup); }},
        {.id = C::openFile,
         .label = "Apri file…",
         .title = "Apri",
         .shortcut = "Ctrl+O",
         .tooltip = "Apri un brano salvato",
         .icon = symbol("folder.arrow.up", keyboardAndFolderText),
         .enabled = always,
         .perform = [](const CommandContext& c) { CommandActions::openFile(c); }},
        {.id = C::closeFile,
         .label = "Chiudi file…",
         .title = "Chiudi brano",
         .shortcut = "Ctrl+W",
         .tooltip = "Chiudi il brano",
         .icon = symbol("xmark.square"),
         .enabled = hasStore,
         .toolbarEnabled = hasTune,
         .perform = CommandActions::closeFile},
        {.id = C::importBWW,
         .label = "Importa BWW…",
         .enabled = always,
         .perform = [](const CommandContext& c) { CommandActions::importBWW(c); }},
        {.id = C::exportPDF,
         .label = "Esporta PDF…",
         .title = "Esporta PDF",
         .tooltip = "Esporta il brano in un file PDF",
         .icon = symbol("doc.richtext"),
         .enabled = hasStore,
         .perform = CommandActions::exportPDF},
        {.id = C::save,
         .label = "Salva",
         .shortcut = "Ctrl+S",
         .tooltipFor =
             [](const CommandContext& c, std::string_view language) {
                 // && binds tighter than ?:, so a missing store takes the second text, "Brano
                 // salvato", just like a store with nothing to save.
                 return Translations::translate(
                     c.store && c.store->isDirty() ? "Salva Brano" : "Brano salvato", language);
             },
         .iconFor =
             [](const CommandContext& c) {
                 // A row with iconFor bypasses the fixed icon and the `opened` colouring in
                 // Commands::icon, so the whole image, colour included, has to be made here.
                 CommandIcon icon = symbol("folder.arrow.down", keyboardAndFolderText);
                 // The same test as in the tooltip, so the two agree: red goes with "Salva Brano",
                 // green with "Brano salvato". Without a store it is green.
                 icon.colour = c.store && c.store->isDirty() ? Colour::red : Colour::green;
                 return icon;
             },
         .enabled = hasStore,
         .perform = CommandActions::save},
        {.id = C::saveAs,
         .label = "Salva come…",
         .shortcut = "Ctrl+Shift+S",
         .enabled = hasStore,
         .perform = CommandActions::saveAs},
        {.id = C::printMargins,
         .label = "Margini di stampa…",
         .enabled = hasStore,
         .perform = [](const CommandContext& c) { c.store->dialogs.showPrintMargins = true; }},
        {.id = C::print,
         .label = "Stampa…",
         .title = "Stampa",
         .shortcut = "Ctrl+P",
         .tooltip = "Stampa il brano",
         .icon = symbol("printer"),
         .enabled = hasStore,
         .perform = CommandActions::print},
        {.id = C::quit,
         .label = "Esci da %@",
         .shortcut = "Ctrl+Q",
         .standard = true,
         .enabled = always,
         .perform = [](const CommandContext& c) { c.app.requestQuit(); }},
        {.id = C::undo,
         .label = "Annulla",
         .shortcut = "Ctrl+Z",
         .tooltip = "Annulla l'ultima modifica",
         .icon = symbol("arrow.uturn.backward"),
         .enabled = hasStore,
         .perform = [](const CommandContext& c) { c.store->undo(); }},
        {.id = C::cut,
         .label = "Taglia",
         .shortcut = "Ctrl+X",
         .icon = symbol("scissors"),
         .enabled = hasSelectedMeasures,
         .perform = [](const CommandContext& c) { c.store->cutMeasures(); }},
        {.id = C::copy,
         .label = "Copia",
         .shortcut = "Ctrl+C",
         .tooltip = "Copia le battute selezionate",
         .icon = symbol("doc.on.doc"),
         .enabled = hasSelectedMeasures,
         .perform = [](const CommandContext& c) { c.store->copyMeasures(); }},
        {.id = C::paste,
         .label = "Incolla",
         .shortcut = "Ctrl+V",
         .tooltip = "Incolla le battute copiate a partire dalla battuta selezionata",
         .icon = symbol("doc.on.clipboard"),
         .enabled = canPaste,
         .perform = [](const CommandContext& c) { c.store->pasteMeasures(); }},
        {.id = C::toolsPanel,
         .label = "Pannello degli strumenti",
         .enabled = always,
         .checked = panelShown<&AppModel::paletteVisible>,
         .perform = togglePanel<&AppModel::paletteVisible, &AppModel::setPaletteVisible>},
        {.id = C::valuesPanel,
         .label = "Pannello dei valori",
         .enabled = always,
         .checked = panelShown<&AppModel::valuesVisible>,
         .perform = togglePanel<&AppModel::valuesVisible, &AppModel::setValuesVisible>},
        {.id = C::barlinesPanel,
         .label = "Pannello delle stanghette",
         .enabled = always,
         .checked = panelShown<&AppModel::barlinesVisible>,
         .perform = togglePanel<&AppModel::barlinesVisible, &AppModel::setBarlinesVisible>},
        // The window toggles: "Chiudi" while their window is open.
        {.id = C::keysWindow,
         .label = toggleTexts(Scene::keys).name,
         .icon = symbol("keyboard", keyboardAndFolderText),
         .labelFor = toggleLabel<Scene::keys>,
         .tooltipFor = toggleHelp<Scene::keys>,
         .opened = windowShown<Scene::keys>,
         .enabled = always,
         .perform = toggleWindow<Scene::keys>},
        {.id = C::setupWindow,
         .label = toggleTexts(Scene::setup).name,
         .title = "Nuovo",
         .icon = symbol("doc.badge.plus", windowIconText),
         .labelFor = toggleLabel<Scene::setup>,
         .tooltipFor = toggleHelp<Scene::setup>,
         .opened = windowShown<Scene::setup>,
         .enabled = always,
         .perform = toggleWindow<Scene::setup>},
        {.id = C::playbackWindow,
         .label = toggleTexts(Scene::playback).name,
         .icon = symbol("play.circle", windowIconText),
         .labelFor = toggleLabel<Scene::playback>,
         .tooltipFor = toggleHelp<Scene::playback>,
         .opened = windowShown<Scene::playback>,
         .enabled = always,
         .perform = toggleWindow<Scene::playback>},
        // The measure and system commands; the drawn measures carry their inner bars.
        {.id = C::addMeasure,
         .label = "Aggiungi battuta…",
         .title = "Aggiungi battuta",
         .tooltip = "Aggiungi battute prima o dopo la selezione (senza selezione, in fondo al brano)",
         .icon = measure({}),
         .opened = showing<&EditDialogValues::showInsert>,
         .enabled = hasTune,
         .perform = [](const CommandContext& c) { c.store->requestAddMeasure(); }},
        // Without a selected measure the store beeps and says "Seleziona prima
        // una o più battute"; with one, its dialog opens on the middle choice.
        {.id = C::addSystem,
         .label = "Aggiungi sistema",
         .tooltip = "Aggiungi un Sistema di 4 battute",
         .icon = measure({6.5, 12, 17.5}),
         .opened = showing<&EditDialogValues::showAddLine>,
         .enabled = hasTune,
         .perform = [](const CommandContext& c) { c.store->requestAddLine(); }},
        {.id = C::addPickup,
         .label = "Aggiungi battuta pickup…",
         .title = "Aggiungi battuta pickup",
         .tooltip = "Aggiungi la battuta di pickup (anacrusi)",
         .icon = measure({8}),
         .opened = showing<&EditDialogValues::showPickup>,
         .enabled = hasTune,
         .perform = [](const CommandContext& c) { c.store->dialogs.showPickup = true; }},
        {.id = C::measuresPerSystem,
         .label = "Battute per sistema…",
         .title = "Battute per sistema",
         .tooltip = "Battute per sistema: scegli quante battute per rigo",
         .icon = symbol("rectangle.split.3x1", windowIconText),
         .opened = showing<&EditDialogValues::showArrange>,
         .enabled = hasSelectedIndices,
         .perform = [](const CommandContext& c) { c.store->dialogs.showArrange = true; }},
        {.id = C::textMenu,
         .label = "Carattere, stile e dimensione del testo",
         .tooltip =
             "Carattere, stile e dimensione del testo selezionato (clicca prima su un testo della pagina)",
         .icon = symbol("textformat"),
         .enabled = hasTextStyle},
        {.id = C::notationMenu,
         .label = "Dimensione notazione",
         .icon = symbol("percent", notationSizeText, Weight::semibold),
         .tooltipFor =
             [](const CommandContext& c, std::string_view language) {
                 // The pointer is null without a store, since a tooltip may be asked for while the
                 // command is disabled.
                 return CommandChoices::notationHelp(c.store.get(), language);
             },
         .enabled = hasTune},
        {.id = C::staffSpacing,
         .label = "Distanza pentagrammi…",
         .title = "Distanza pentagrammi",
         .tooltip = "Distanza tra i pentagrammi",
         .icon = symbol("arrow.up.and.down.text.horizontal", windowIconText),
         .opened = showing<&EditDialogValues::showSpacing>,
         .enabled = hasTune,
         .perform = CommandActions::staffSpacing},
        {.id = C::topMargin,
         .label = "Distanza dal bordo superiore…",
         .title = "Distanza dal bordo superiore",
         .tooltip = "Distanza dei pentagrammi dal bordo superiore della pagina",
         .icon = symbol("arrow.up.to.line", windowIconText),
         .opened = showing<&EditDialogValues::showTopMargin>,
         .enabled = hasTune,
         .perform = CommandActions::topMargin},
        // Label and image name the page it turns to; without a tune, landscape.
        {.id = C::orientation,
         .label = "Pagina in orizzontale",
         .title = "Orientamento pagina",
         .labelFor = [](const CommandContext& c) -> std::string_view {
             // The explicit return type is needed: the two literals alone would make the lambda
             // return const char*, and it would no longer convert to labelFor's function pointer
             // type. The result is a key, which Commands::label translates.
             return landscape(c) ? "Pagina in verticale" : "Pagina in orizzontale";
         },
         .tooltipFor =
             [](const CommandContext& c, std::string_view language) {
                 // Names the present orientation first and then the one a click turns to, so the
                 // text for a landscape page begins with "Pagina in orizzontale", the very words
                 // that the menu label uses for a portrait one.
                 return Translations::translate(landscape(c) ? "Pagina in orizzontale: passa a verticale"
                                                             : "Pagina in verticale: passa a orizzontale",
                                                language);
             },
         .iconFor =
             [](const CommandContext& c) {
                 // Shows the target, as the label does: a landscape page gets the portrait symbol.
                 return symbol(landscape(c) ? "rectangle.portrait.rotate" : "rectangle.landscape.rotate");
             },
         .enabled = hasTune,
         .perform = [](const CommandContext& c) { c.store->setLandscape(!c.store->score().landscape); }},
        // F1 is the Linux help key; Ctrl+? stands for the other desktops' ⌘?.
        {.id = C::guide,
         .label = "Guida di Skerrowin",
         .shortcut = "F1; Ctrl+?",
         .enabled = always,
         .perform = [](const CommandContext& c) { c.app.windows().show(Scene::help); }},
        {.id = C::about,
         .label = "Informazioni su %@",
         .standard = true,
         .enabled = always,
         .perform = [](const CommandContext& c) { c.app.windows().show(Scene::about); }},
    };
    return table;
}

// An entry given `true` has a divider before it.
const std::vector<MenuRow>& menus() {
    using M = MenuName;
    // Each row gives the menu's name, its title, whether its items show images, and its entries.
    // In an entry the second value is the divider and the third a label for this place alone, so
    // "Copia battute" needs the explicit false before it. A command may stand in several menus, as
    // undo, copy, paste and exportPDF do; its state and action come from its one row, and only the
    // divider and the label belong to the place.
    static const std::vector<MenuRow> list{
        {M::file,
         "File",
         false,
         {{C::newTune},
          {C::openFile},
          {C::closeFile},
          {C::importBWW},
          {C::exportPDF},
          {C::save, true},
          {C::saveAs},
          {C::printMargins, true},
          {C::print},
          {C::quit, true}}},
        {M::edit, "Modifica", true, {{C::undo}, {C::cut, true}, {C::copy}, {C::paste}}},
        {M::view, "Vista", false, {{C::toolsPanel}, {C::valuesPanel}, {C::barlinesPanel}}},
        {M::tools,
         "Strumenti",
         true,
         {{C::keysWindow},
          {C::setupWindow},
          {C::playbackWindow},
          {C::undo, true},
          {C::copy, false, "Copia battute"},
          {C::paste, false, "Incolla battute"},
          {C::addMeasure, true},
          {C::addSystem},
          {C::addPickup},
          {C::measuresPerSystem},
          {C::textMenu, true},
          {C::notationMenu},
          {C::staffSpacing},
          {C::topMargin},
          {C::orientation},
          {C::exportPDF, true}}},
        {M::help, "Aiuto", false, {{C::guide}, {C::about, true}}},
    };
    return list;
}

// Entries here differ from those of the menus in their text: a button is titled by
// Commands::title, which takes only the command, so a label given to an entry would not reach it.
// Whether a button can be used comes from toolbarEnabled, which for closeFile asks for a tune
// where the menu asks only for a store.
const std::vector<CommandEntry>& toolbar() {
    // The one divider stands before openFile and sets the last four entries, openFile, save,
    // exportPDF and print, apart from the rest.
    static const std::vector<CommandEntry> list{
        {C::keysWindow},     {C::setupWindow},    {C::closeFile},    {C::undo},      {C::copy},
        {C::paste},          {C::addMeasure},     {C::addSystem},    {C::addPickup}, {C::measuresPerSystem},
        {C::textMenu},       {C::notationMenu},   {C::staffSpacing}, {C::topMargin}, {C::orientation},
        {C::playbackWindow}, {C::openFile, true}, {C::save},         {C::exportPDF}, {C::print},
    };
    return list;
}

}  // namespace Commands

}  // namespace skerrowin
