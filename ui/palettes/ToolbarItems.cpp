/*
 * Answers, as plain functions, what a toolbar item shows and does: title, tooltip, enabled state,
 * icon, menu entries and action. Nothing is cached, as each answer is worked out from the store
 * and window flags passed in, with a constant table for the parts that do not vary. Items that
 * depend on state have their own case in a switch, and the rest fall back to the table. trigger()
 * runs an item's action or reports that the caller has to, and choose() applies an entry built by
 * notationMenu() or textMenu() to the store.
 */
#include "ui/palettes/ToolbarItems.h"

#include <cmath>

#include "model/Translations.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "store/StoreTypes.h"

namespace skerrowin::ToolbarItems {

namespace {

using Colour = ToolbarIcon::Colour;

// Title, fixed tooltip (empty where it depends on the state), symbol.
struct Row {
    // Titles and tooltips are Italian translation keys; title() returns the key itself, while
    // tooltip() returns translated text.
    ToolbarItem item;
    std::string_view title;
    std::string_view help;
    std::string_view symbol;
};

// The rows have to stand in the order of the ToolbarItem values, because rowOf() uses the value as
// the index, and all() lists the items in this same order. tooltip() and icon() read a row only
// for items without a case of their own: the symbol of undo comes from here, that of keys from the
// switch in icon().
constexpr std::array<Row, 20> rows{{
    {ToolbarItem::keys, "Scegli valori e abbellimenti", "", "keyboard"},
    {ToolbarItem::newTune, "Nuovo", "", "doc.badge.plus"},
    {ToolbarItem::closeTune, "Chiudi brano", "Chiudi il brano", "xmark.square"},
    {ToolbarItem::undo, "Annulla", "Annulla l'ultima modifica", "arrow.uturn.backward"},
    {ToolbarItem::copy, "Copia", "Copia le battute selezionate", "doc.on.doc"},
    {ToolbarItem::paste, "Incolla", "Incolla le battute copiate a partire dalla battuta selezionata",
     "doc.on.clipboard"},
    {ToolbarItem::addMeasure, "Aggiungi battuta",
     "Aggiungi battute prima o dopo la selezione (senza selezione, in fondo al brano)", ""},
    {ToolbarItem::addSystem, "Aggiungi sistema", "Aggiungi un Sistema di 4 battute", ""},
    {ToolbarItem::addPickup, "Aggiungi battuta pickup", "Aggiungi la battuta di pickup (anacrusi)", ""},
    {ToolbarItem::measuresPerSystem, "Battute per sistema",
     "Battute per sistema: scegli quante battute per rigo", "rectangle.split.3x1"},
    {ToolbarItem::textMenu, "Carattere, stile e dimensione del testo",
     "Carattere, stile e dimensione del testo selezionato (clicca prima su un testo della pagina)",
     "textformat"},
    {ToolbarItem::notationSize, "Dimensione notazione", "", "percent"},
    {ToolbarItem::staffSpacing, "Distanza pentagrammi", "Distanza tra i pentagrammi",
     "arrow.up.and.down.text.horizontal"},
    {ToolbarItem::topMargin, "Distanza dal bordo superiore",
     "Distanza dei pentagrammi dal bordo superiore della pagina", "arrow.up.to.line"},
    {ToolbarItem::orientation, "Orientamento pagina", "", ""},
    {ToolbarItem::playback, "Playback", "", "play.circle"},
    {ToolbarItem::open, "Apri", "Apri un brano salvato", "folder.arrow.up"},
    {ToolbarItem::save, "Salva", "", "folder.arrow.down"},
    {ToolbarItem::exportPdf, "Esporta PDF", "Esporta il brano in un file PDF", "doc.richtext"},
    {ToolbarItem::print, "Stampa", "Stampa il brano", "printer"},
}};

constexpr std::array<int, 15> textSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 48};
// Percentages of the standard size, not zoom factors; notationMenu() converts them, with 100
// standing for a zoom of 0.75.
constexpr std::array<int, 9> notationSizes{100, 95, 90, 85, 80, 75, 70, 60, 50};

const Row& rowOf(ToolbarItem item) { return rows[static_cast<std::size_t>(item)]; }

std::string translated(std::string_view italian, std::string_view language) {
    return Translations::translate(italian, language);
}

// Fills a translated format: "%lld" takes the number, "%%" is a per-cent sign.
std::string filled(std::string text, long long number) {
    // Only the first match of each mark is replaced, and a format without one passes unchanged.
    // "Dimensione della notazione (%lld%%)" with 90 gives "Dimensione della notazione (90%)".
    if (const std::size_t at = text.find("%lld"); at != std::string::npos)
        text.replace(at, 4, std::to_string(number));
    if (const std::size_t at = text.find("%%"); at != std::string::npos) text.replace(at, 2, "%");
    return text;
}

// The mark is part of the label text, so a checked entry's label must not be used as a key or font
// name; choose() goes by the kind, font and value.
std::string checked(bool current, std::string label) { return current ? "✓ " + label : label; }

// The tooltip of a window toggle: closing while the window is open.
std::string toggleHelp(bool open, std::string_view closing, std::string_view opening,
                       std::string_view language) {
    return translated(open ? closing : opening, language);
}

Colour openColour(bool open) { return open ? Colour::red : Colour::label; }

}  // namespace

const std::array<ToolbarItem, 20>& all() {
    // Built from the table on the first call and kept for the life of the program, so the returned
    // reference stays valid.
    static const std::array<ToolbarItem, 20> items = [] {
        std::array<ToolbarItem, 20> list{};
        for (std::size_t i = 0; i < rows.size(); ++i) list[i] = rows[i].item;
        return list;
    }();
    return items;
}

std::string_view title(ToolbarItem item) { return rowOf(item).title; }

std::string tooltip(ToolbarItem item, const ScoreStore& store, const ToolbarWindows& windows,
                    std::string_view language) {
    switch (item) {
        case ToolbarItem::keys:
            return toggleHelp(windows.keysOpen, "Chiudi la finestra Scegli valori e abbellimenti",
                              "Scegli valori e abbellimenti", language);
        case ToolbarItem::newTune:
            return toggleHelp(windows.setupOpen, "Chiudi la finestra Nuovo brano", "Nuovo brano", language);
        case ToolbarItem::playback:
            return toggleHelp(windows.playbackOpen, "Chiudi la finestra Playback", "Playback", language);
        // The format is translated before the number goes in, so a translation has to keep "%lld"
        // for the size to appear.
        case ToolbarItem::notationSize:
            return filled(translated("Dimensione della notazione (%lld%%)", language),
                          notationPercent(store.score().zoom));
        // Names the present orientation and the one a click switches to.
        case ToolbarItem::orientation:
            return translated(store.score().landscape ? "Pagina in orizzontale: passa a verticale"
                                                      : "Pagina in verticale: passa a orizzontale",
                              language);
        case ToolbarItem::save:
            return translated(store.isDirty() ? "Salva Brano" : "Brano salvato", language);
        default:
            return translated(rowOf(item).help, language);
    }
}

// Governs only the look of availability: trigger() repeats the checks on score and selected
// indices that it depends on, so it can be called without asking here first.
bool enabled(ToolbarItem item, const ScoreStore& store) {
    switch (item) {
        case ToolbarItem::keys:
        case ToolbarItem::newTune:
        case ToolbarItem::undo:
        case ToolbarItem::playback:
        case ToolbarItem::open:
        case ToolbarItem::save:
        case ToolbarItem::exportPdf:
        case ToolbarItem::print:
            // These stay available in any state of the store; save copes by doing nothing when
            // there is no score.
            return true;
        case ToolbarItem::copy:
            return !store.input.selectedMeasures().empty();
        case ToolbarItem::paste:
            return store.canPaste();
        case ToolbarItem::measuresPerSystem:
            return !store.selectedIndices().empty();
        // The menu acts on a chosen text, so it opens only while the store reports a style for
        // one.
        case ToolbarItem::textMenu:
            return store.activeTextStyle().has_value();
        // The remaining items need just a score. Among them is addSystem, which stays available
        // without a selection so that a click can explain what is missing.
        default:
            return store.hasScore();
    }
}

ToolbarIcon icon(ToolbarItem item, const ScoreStore& store, const ToolbarWindows& windows) {
    switch (item) {
        case ToolbarItem::keys:
            return {"keyboard", openColour(windows.keysOpen)};
        case ToolbarItem::newTune:
            return {"doc.badge.plus", openColour(windows.setupOpen)};
        case ToolbarItem::playback:
            return {"play.circle", openColour(windows.playbackOpen)};
        // This case and the next two carry no symbol name. They are the same three items that
        // drawsMeasure() reports, so the two places have to change together.
        case ToolbarItem::addMeasure:
            return {"", openColour(store.dialogs.showInsert()), true, {}};
        case ToolbarItem::addSystem:
            return {"", openColour(store.dialogs.showAddLine()), true, {6.5, 12, 17.5}};
        case ToolbarItem::addPickup:
            return {"", openColour(store.dialogs.showPickup()), true, {8}};
        case ToolbarItem::measuresPerSystem:
            return {"rectangle.split.3x1", openColour(store.dialogs.showArrange())};
        case ToolbarItem::staffSpacing:
            return {"arrow.up.and.down.text.horizontal", openColour(store.dialogs.showSpacing())};
        case ToolbarItem::topMargin:
            return {"arrow.up.to.line", openColour(store.dialogs.showTopMargin())};
        case ToolbarItem::orientation:
            // The symbol shows where the click leads, not the present state: a landscape page gets
            // the portrait one.
            return {store.score().landscape ? "rectangle.portrait.rotate" : "rectangle.landscape.rotate"};
        case ToolbarItem::save:
            // Red while there are unsaved changes, green once all is saved; here the colour does
            // not stand for an open window.
            return {"folder.arrow.down", store.isDirty() ? Colour::red : Colour::green};
        default:
            return {rowOf(item).symbol};
    }
}

bool drawsMeasure(ToolbarItem item) {
    return item == ToolbarItem::addMeasure || item == ToolbarItem::addSystem ||
           item == ToolbarItem::addPickup;
}

// A zoom of 0.75 is 100%, so 0.675 gives 90.
int notationPercent(double zoom) {
    const double percent = zoom / 0.75 * 100;
    // A document may carry any number; no size matches one out of range.
    if (!std::isfinite(percent) || std::fabs(percent) > 1e6) return 0;
    // Rounding, not cutting off, brings back the exact percentage that notationMenu() turned into
    // a zoom, even if the division lands just below it. The range test has to come first, since
    // the result must fit an int.
    return static_cast<int>(std::lround(percent));
}

// Each entry carries the zoom factor for choose() to set: 90% becomes 90 * 0.75 / 100 = 0.675. A
// zoom that rounds to none of the listed sizes, such as one of 88%, leaves all entries unchecked.
std::vector<ToolbarMenuEntry> notationMenu(const ScoreStore& store, std::string_view language) {
    const int current = notationPercent(store.score().zoom);
    std::vector<ToolbarMenuEntry> entries;
    for (int p : notationSizes) {
        std::string label = p == 100 ? translated("100% (standard)", language) : std::to_string(p) + "%";
        entries.push_back(
            {ToolbarMenuEntry::Kind::zoom, checked(p == current, std::move(label)), "", p * 0.75 / 100});
    }
    return entries;
}

std::string sizeMenuTitle(const ActiveTextStyle& style, std::string_view language) {
    // Converting a double that is too large for the integer type is undefined, so the size is
    // limited first; infinity and NaN become 0. The fraction is cut off: 11.9 shows as 11.
    const double size = std::isfinite(style.size) ? std::clamp(style.size, -1e9, 1e9) : 0;
    return filled(translated("Dimensione (%lld)", language), static_cast<long long>(std::trunc(size)));
}

// Builds the menu in sections: the system font, the given fonts, then bold, italic, sizes and
// reset. Without a style it ends after the fonts, with nothing checked.
std::vector<ToolbarMenuEntry> textMenu(const std::optional<ActiveTextStyle>& style,
                                       const std::vector<std::string>& fonts, std::string_view language) {
    using Kind = ToolbarMenuEntry::Kind;
    // Also true when there is no style at all, which is why the system entry tests the style again
    // before it takes the check mark.
    const bool noFont = !style || !style->font;
    std::vector<ToolbarMenuEntry> entries{
        {Kind::systemFont, checked(style && noFont, translated("Sistema", language))}, {Kind::divider}};
    // A style without a font equals no name in the list, so at most the system entry is checked in
    // that case.
    for (const std::string& font : fonts)
        entries.push_back({Kind::font, checked(style && style->font == font, font), font});
    if (!style) return entries;
    entries.push_back({Kind::divider});
    entries.push_back({Kind::bold, checked(style->bold, translated("Grassetto", language))});
    entries.push_back({Kind::italic, checked(style->italic, translated("Corsivo", language))});
    // Cut off in the same way as in sizeMenuTitle(), so title and check mark agree: 11.5 marks 11.
    // The -1 for a size that is not finite matches no entry.
    const double whole = std::isfinite(style->size) ? std::trunc(style->size) : -1;
    for (int size : textSizes)
        entries.push_back({Kind::size, checked(size == whole, std::to_string(size)), "", double(size), true});
    entries.push_back({Kind::reset, translated("Ripristina stile e dimensione", language)});
    return entries;
}

// True means the item was dealt with here, even if its conditions were not met and nothing
// changed. False leaves it to the caller, as for keys, open, print and the two menus.
bool trigger(ToolbarItem item, ScoreStore& store) {
    switch (item) {
        case ToolbarItem::undo:
            store.undo();
            return true;
        case ToolbarItem::copy:
            store.copyMeasures();
            return true;
        case ToolbarItem::paste:
            store.pasteMeasures();
            return true;
        case ToolbarItem::addMeasure:
            store.requestAddMeasure();
            return true;
        case ToolbarItem::addSystem:
            // Beeps and says "Seleziona prima una o più battute" without a selection.
            store.requestAddLine();
            return true;
        case ToolbarItem::addPickup:
            // Only raises the dialog's flag in the store; the pickup measure itself is not added
            // here.
            if (store.hasScore()) store.dialogs.showPickup = true;
            return true;
        case ToolbarItem::measuresPerSystem:
            if (!store.selectedIndices().empty()) store.dialogs.showArrange = true;
            return true;
        case ToolbarItem::staffSpacing:
            if (!store.hasScore()) return true;
            // The value goes in before the flag, so whatever reacts to the flag finds the current
            // gap and not one left from an earlier use.
            store.dialogs.spacingValue = store.score().systemGap;
            store.dialogs.showSpacing = true;
            return true;
        case ToolbarItem::topMargin:
            if (!store.hasScore()) return true;
            // Same order as for the spacing: first the present offset, then the flag.
            store.dialogs.topMarginValue = store.score().topOffset;
            store.dialogs.showTopMargin = true;
            return true;
        case ToolbarItem::orientation:
            if (store.hasScore()) store.setLandscape(!store.score().landscape);
            return true;
        case ToolbarItem::save:
            // The save panel runs only if writing to the current file reports failure. The score
            // is tested first, so without one neither is tried.
            if (store.hasScore() && !store.writeToCurrentFile()) store.runSavePanel();
            return true;
        default:
            return false;
    }
}

// Carries out an entry from either menu. Only kind, font and value count; the label, with its
// check mark and translation, is never read.
void choose(const ToolbarMenuEntry& entry, ScoreStore& store) {
    using Kind = ToolbarMenuEntry::Kind;
    // Taken anew from the store, not from the time the menu was built, so bold and italic toggle
    // what the text has now.
    const std::optional<ActiveTextStyle> style = store.activeTextStyle();
    switch (entry.kind) {
        case Kind::divider:
            return;
        case Kind::systemFont:
            store.setTextFont(std::nullopt);
            return;
        case Kind::font:
            store.setTextFont(entry.font);
            return;
        case Kind::bold:
            // A toggle needs a present value to reverse, so without a style nothing happens. Font,
            // size, reset and zoom set a fixed result and go to the store without this test.
            if (style) store.setTextStyle(TextStyleChanges::boldToggled(style->bold));
            return;
        case Kind::italic:
            if (style) store.setTextStyle(TextStyleChanges::italicToggled(style->italic));
            return;
        case Kind::size:
            // value holds a text size here but a zoom factor in the zoom case, so an entry's kind
            // and value have to be made together.
            store.setTextStyle(TextStyleChanges::size(entry.value));
            return;
        case Kind::reset:
            store.setTextStyle(TextStyleChanges::reset());
            return;
        case Kind::zoom:
            store.setZoom(entry.value);
            return;
    }
}

}  // namespace skerrowin::ToolbarItems
