// The menu bar's items as plain functions: which are enabled over the states
// of the focused store, their labels in Italian and English, the panel check
// marks, the shortcuts, and the text and notation-size submenus.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QList>
#include <cmath>
#include <limits>
#include <map>

#include "app/MenuModel.h"
#include "model/Translations.h"
#include "store/Clipboard.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin {
namespace {

using C = MenuCommand;

// The states of the focused store the enabled states depend on.
enum State { noStore, noTune, tune, selected, copied, landscapeText };

// A store in `state`, with a clipboard of its own; null for noStore.
std::unique_ptr<ScoreStore> storeIn(State state) {
    // noStore gives a null pointer, which goes into MenuContext::store as it is, so the menu
    // functions are also exercised without any store.
    if (state == noStore) return nullptr;
    StoreServices services;
    // A fresh clipboard for each store keeps the states independent: paste is expected to be
    // enabled in the copied column alone, and measures left over from another state would break
    // that.
    services.clipboard = std::make_shared<InMemoryClipboard>();
    auto store = std::make_unique<ScoreStore>(services);
    if (state == noTune) return store;
    // The score has to exist before the steps below, because measures.front() is undefined on an
    // empty container.
    store->startNewScore(NewTuneSetup{});
    // The copied state builds on the selected one and keeps its selection, which is why cut and
    // copy expect a 1 in both columns.
    if (state == selected || state == copied)
        store->input.selectedMeasures = {store->score().measures.front().id};
    // Copying comes after the selection is set, as the selection is what tells the store which
    // measures to take.
    if (state == copied) store->copyMeasures();
    // This state selects no measure, so cut, copy and measuresPerSystem stay disabled in its
    // column while textMenu is enabled.
    if (state == landscapeText) {
        store->setLandscape(true);
        store->addFreeText(0, {100, 100});
    }
    return store;
}

// The labels of the checked choices.
std::vector<std::string> checkedLabels(const std::vector<MenuChoice>& choices) {
    // Labels are gathered in menu order with their "✓ " prefix, so a comparison against a
    // one-element list proves both which choice is checked and that no other one is.
    std::vector<std::string> labels;
    for (const MenuChoice& choice : choices)
        if (choice.checked) labels.push_back(choice.label);
    return labels;
}

TEST(MenuModel, EnabledStatesFollowTheFocusedStore) {
    // One column per State: no store, no tune, a tune, a selected measure,
    // copied measures, a landscape page with a free text being edited.
    const std::map<C, std::string> expected{
        {C::newTune, "111111"},      {C::openFile, "111111"},       {C::closeFile, "011111"},
        {C::importBWW, "111111"},    {C::exportPDF, "011111"},      {C::save, "011111"},
        {C::saveAs, "011111"},       {C::printMargins, "011111"},   {C::print, "011111"},
        {C::quit, "111111"},         {C::undo, "011111"},           {C::cut, "000110"},
        {C::copy, "000110"},         {C::paste, "000010"},          {C::toolsPanel, "111111"},
        {C::valuesPanel, "111111"},  {C::barlinesPanel, "111111"},  {C::keysWindow, "111111"},
        {C::setupWindow, "111111"},  {C::playbackWindow, "111111"}, {C::toolsUndo, "011111"},
        {C::copyMeasures, "000110"}, {C::pasteMeasures, "000010"},  {C::addMeasure, "001111"},
        {C::addSystem, "001111"},    {C::addPickup, "001111"},      {C::measuresPerSystem, "000110"},
        {C::textMenu, "000001"},     {C::notationMenu, "001111"},   {C::staffSpacing, "001111"},
        {C::topMargin, "001111"},    {C::orientation, "001111"},    {C::toolsExportPDF, "011111"},
        {C::guide, "111111"},        {C::about, "111111"},
    };
    // A row added to the menu without an expectation stops the test here, before expected.at()
    // could throw for the missing command.
    ASSERT_EQ(expected.size(), MenuModel::rows().size());
    // The enumerator doubles as the index into the strings above, so State must keep starting at
    // 0, stay without gaps and follow the column order. For example, landscapeText is 5, and
    // "000001"[5] is '1' for textMenu.
    for (int state = noStore; state <= landscapeText; ++state) {
        // The context holds a plain pointer, so this owner has to live until the inner loop has
        // finished.
        const std::unique_ptr<ScoreStore> store = storeIn(static_cast<State>(state));
        MenuContext context;
        context.store = store.get();
        for (const MenuItemRow& row : MenuModel::rows()) {
            SCOPED_TRACE(std::string(row.label) + " in state " + std::to_string(state));
            EXPECT_EQ(MenuModel::enabled(row.command, context), expected.at(row.command)[state] == '1');
        }
    }
}

TEST(MenuModel, LabelsInItalianAndEnglish) {
    // A default context has no store and its window flags unset, which gives the wording for
    // opening a window.
    MenuContext closed;
    MenuContext open;
    open.keysOpen = open.setupOpen = open.playbackOpen = true;
    // Owns the store that `turned` points to, so it must stay alive until the last case has run.
    const std::unique_ptr<ScoreStore> landscape = storeIn(landscapeText);
    MenuContext turned;
    turned.store = landscape.get();
    struct Case {
        C command;
        // Held by reference, so the contexts are declared before the table and outlive it. Each is
        // shared by whichever cases need that situation.
        const MenuContext& context;
        std::string italian;
        std::string english;
    };
    const Case cases[] = {
        {C::newTune, closed, "Nuovo…", "New…"},
        {C::openFile, closed, "Apri file…", "Open file…"},
        {C::undo, closed, "Annulla", "Cancel"},
        {C::quit, closed, "Esci da Skerrowin", "Quit Skerrowin"},
        {C::about, closed, "Informazioni su Skerrowin", "About Skerrowin"},
        {C::guide, closed, "Guida di Skerrowin", "Skerrowin Guide"},
        {C::toolsPanel, closed, "Pannello degli strumenti", "Tools panel"},
        {C::keysWindow, closed, "Scegli valori e abbellimenti", "Choose values and embellishments"},
        {C::keysWindow, open, "Chiudi Scegli valori e abbellimenti",
         "Close Choose values and embellishments"},
        {C::setupWindow, closed, "Nuovo brano", "New tune"},
        {C::setupWindow, open, "Chiudi Nuovo brano", "Close New tune"},
        {C::playbackWindow, open, "Chiudi Playback", "Close Playback"},
        {C::measuresPerSystem, closed, "Battute per sistema…", "Measures per System…"},
        // Without a store the page counts as portrait.
        {C::orientation, closed, "Pagina in orizzontale", "Landscape page"},
        {C::orientation, turned, "Pagina in verticale", "Portrait page"},
        {C::textMenu, closed, "Carattere, stile e dimensione del testo", "Text font, style and size"},
    };
    // Both languages are asked for from the same context, so a pair of labels can differ in
    // language alone and not in state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.italian);
        EXPECT_EQ(MenuModel::label(c.command, c.context, "it"), c.italian);
        EXPECT_EQ(MenuModel::label(c.command, c.context, "en"), c.english);
    }
}

TEST(MenuModel, EveryItemHasItsRowAndNoTwoShareAKey) {
    // Maps a key's text to the label of the row that claimed it first. The values are views, so
    // the row labels must still be alive for the lookups after the loop.
    std::map<QString, std::string_view> owners;
    for (const MenuItemRow& row : MenuModel::rows()) {
        SCOPED_TRACE(std::string(row.label));
        // Looking a row up by its own command must lead back to that command, which ties row() to
        // the table that rows() returns.
        EXPECT_EQ(MenuModel::row(row.command).command, row.command);
        // An item may go without a shortcut. Skipping it here keeps the non-empty check below for
        // rows that do name keys.
        if (row.shortcut.empty()) continue;
        // One row may list several shortcuts, so the text is parsed as a list. The length is
        // passed explicitly because a string view need not end in a null character.
        const QList<QKeySequence> keys = QKeySequence::listFromString(
            QString::fromUtf8(row.shortcut.data(), static_cast<qsizetype>(row.shortcut.size())));
        ASSERT_FALSE(keys.isEmpty());
        for (const QKeySequence& key : keys) {
            EXPECT_FALSE(key.isEmpty());
            // emplace() leaves an existing entry alone and returns false in `second`, so a key
            // claimed twice fails, even within one row. Comparing toString() output instead of the
            // table's text makes different spellings of the same key collide.
            EXPECT_TRUE(owners.emplace(key.toString(), row.label).second)
                << "shared: " << key.toString().toStdString();
        }
    }
    // at() throws when no row claimed the key, so these lines also fail if the shortcut
    // disappears.
    EXPECT_EQ(owners.at(QStringLiteral("Ctrl+Shift+S")), "Salva come…");
    EXPECT_EQ(owners.at(QStringLiteral("F1")), "Guida di Skerrowin");
}

TEST(MenuModel, PanelTogglesCarryTheirFlagsAsCheckMarks) {
    MenuContext context;
    // Setting just one of the flags shows that each toggle reads its own: the panels on either
    // side must stay unchecked.
    context.valuesVisible = true;
    EXPECT_EQ(MenuModel::checked(C::toolsPanel, context), false);
    EXPECT_EQ(MenuModel::checked(C::valuesPanel, context), true);
    EXPECT_EQ(MenuModel::checked(C::barlinesPanel, context), false);
    // An ordinary command yields no value at all, which is distinct from false, the answer of a
    // toggle that is switched off.
    EXPECT_EQ(MenuModel::checked(C::save, context), std::nullopt);
}

TEST(MenuModel, NotationSizeChecksTheRoundedPercentage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double zoom;
        std::optional<int> percent;
    };
    // A zoom of 0.75 counts as 100%, so 0.6 / 0.75 gives 80, and 0.7 / 0.75 = 93.3 rounds to 93.
    // NaN, infinity and 1e300 have no percentage that fits an int, and converting them would be
    // undefined, so they must give no value.
    const Case cases[] = {{0.75, 100},  {0.6, 80},           {0.375, 50},         {0.7, 93},
                          {0.7125, 95}, {nan, std::nullopt}, {inf, std::nullopt}, {1e300, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(MenuModel::notationPercent(c.zoom), c.percent);
    }

    StoreServices services;
    ScoreStore store(services);
    store.startNewScore(NewTuneSetup{});
    store.setZoom(0.6);
    EXPECT_EQ(checkedLabels(MenuModel::notationChoices(&store, "it")), std::vector<std::string>{"✓ 80%"});
    store.setZoom(0.7);
    // 0.7 comes to 93%, which is not among the sizes offered, so nothing is checked rather than
    // the nearest size.
    EXPECT_TRUE(checkedLabels(MenuModel::notationChoices(&store, "it")).empty());
    // Without a store the standard size is current.
    const std::vector<MenuChoice> none = MenuModel::notationChoices(nullptr, "en");
    // The size is asserted first because front() and back() are undefined on an empty vector.
    ASSERT_EQ(none.size(), 9U);
    EXPECT_EQ(none.front().label, "✓ 100% (default)");
    EXPECT_EQ(none.back().label, "50%");
    // The inverse of notationPercent: 80% of 0.75 is 0.6. The comparison allows for the last bits
    // of floating-point rounding.
    EXPECT_DOUBLE_EQ(MenuModel::zoomOf(80), 0.6);
}

TEST(MenuModel, TextMenuShowsTheActiveStyle) {
    // The system font is not part of this list; the menu puts its own entry for it in front.
    const std::vector<QString> fonts{QStringLiteral("Georgia"), QStringLiteral("Arial")};

    // No active style: the fonts alone, the system font checked.
    const TextMenu bare = MenuModel::textMenu(std::nullopt, fonts, "it");
    EXPECT_FALSE(bare.hasStyle);
    EXPECT_EQ(checkedLabels(bare.fonts), std::vector<std::string>{"✓ Sistema"});

    ActiveTextStyle style;
    style.font = "Arial";
    style.size = 13.6;
    style.bold = true;
    // The font, size and bold flag are set while italic keeps its default, so both a marked and an
    // unmarked style label can be compared.
    const TextMenu menu = MenuModel::textMenu(style, fonts, "en");
    ASSERT_TRUE(menu.hasStyle);
    EXPECT_EQ(checkedLabels(menu.fonts), std::vector<std::string>{"✓ Arial"});
    EXPECT_EQ(menu.fonts.front().label, "System");
    EXPECT_EQ(menu.bold.label, "✓ Bold");
    EXPECT_EQ(menu.italic.label, "Italic");
    // The fraction is cut off for the title and matches no size.
    EXPECT_EQ(menu.sizeTitle, "Size (13)");
    EXPECT_TRUE(checkedLabels(menu.sizes).empty());
    EXPECT_EQ(menu.reset, "Reset style and size");

    // A style without a font of its own checks the system entry, just as having no active style
    // does, but hasStyle tells the two apart.
    style.font.reset();
    style.size = 14;
    const TextMenu italian = MenuModel::textMenu(style, fonts, "it");
    EXPECT_EQ(checkedLabels(italian.fonts), std::vector<std::string>{"✓ Sistema"});
    EXPECT_EQ(italian.sizeTitle, "Dimensione (14)");
    EXPECT_EQ(checkedLabels(italian.sizes), std::vector<std::string>{"✓ 14"});
    ASSERT_EQ(italian.sizes.size(), 15U);

    // A size from a damaged document shows no number and checks nothing.
    style.size = std::numeric_limits<double>::infinity();
    // Infinity cannot be converted to an int, so the title needs a dash in place of the truncated
    // number.
    const TextMenu damaged = MenuModel::textMenu(style, fonts, "it");
    EXPECT_EQ(damaged.sizeTitle, "Dimensione (–)");
    EXPECT_TRUE(checkedLabels(damaged.sizes).empty());
}

}  // namespace
}  // namespace skerrowin
