// The commands of the menu bar and the toolbar as plain functions of the
// store and the application model: which are enabled and checked over the
// states of the store (menu and toolbar at once), their labels, titles,
// tooltips and images in Italian and English, their keys, the menus and the
// toolbar as lists of them, the text and notation-size submenus, and what
// the store commands do.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QList>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "app/CommandChoices.h"
#include "app/Commands.h"
#include "model/Translations.h"
#include "store/Clipboard.h"
#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "tests/app/ShellFakes.h"
#include "ui/common/Symbols.h"

namespace skerrowin::app_test {
namespace {

using C = Command;
using Colour = CommandIcon::Colour;

// The states of the store the enabled states depend on.
enum State { noStore, noTune, tune, selected, copied, landscapeText };

// A fixture with the shell's fakes and stores with a clipboard and a beep of
// their own, so that no other test's copy counts.
struct CommandTable : ::testing::Test {
    ShellFixture f;
    CommandServices services;
    // One beep for all stores of a test, so its count adds up over them.
    std::shared_ptr<CountingBeep> beep = std::make_shared<CountingBeep>();

    CommandContext context(std::shared_ptr<ScoreStore> store) { return {*f.app, std::move(store), services}; }

    // Builds the states in steps, each a store with a little more done to it. Both selected and
    // copied select the first measure, because copying works on the selection; a state's name is
    // used as a column number by the table of enabled states.
    std::shared_ptr<ScoreStore> storeIn(State state) {
        if (state == noStore) return nullptr;
        StoreServices own;
        // A new clipboard for each store: with a shared one the measures copied in one state would
        // enable Paste in the states after it.
        own.clipboard = std::make_shared<InMemoryClipboard>();
        own.beep = beep;
        own.scheduler = f.clock;
        auto store = std::make_shared<ScoreStore>(own);
        if (state == noTune) return store;
        store->startNewScore(NewTuneSetup{});
        if (state == selected || state == copied) selectFirst(*store);
        if (state == copied) store->copyMeasures();
        if (state == landscapeText) {
            store->setLandscape(true);
            // A text just added is the one being edited, which gives the store an active text
            // style and so enables the text menu.
            store->addFreeText(0, {100, 100});
        }
        return store;
    }
    // The model's flag of a toggled window, as the registry writes it.
    void setOpen(Scene scene, bool open) { f.app->setShown(scene, open); }
    static void selectFirst(ScoreStore& store) {
        store.input.selectedMeasures = {store.score().measures.front().id};
    }
};

bool onToolbar(Command command) {
    for (const CommandEntry& entry : Commands::toolbar())
        if (entry.command == command) return true;
    return false;
}

TEST_F(CommandTable, EnabledAndCheckedStatesFollowTheStoreInMenusAndToolbar) {
    // One column per State: no store, no tune, a tune, a selected measure,
    // copied measures, a landscape page with a free text being written. The
    // toolbar's column is empty for a command it does not show; a check mark
    // follows the flag named.
    using Flag = bool (AppModel::*)() const;
    // Each string holds one character per State, read by the state's number, so all of them need
    // as many characters as there are states. An empty toolbar string means that the command has
    // no button.
    struct Row {
        C command;
        const char* menu;
        const char* toolbar;
        Flag checkedBy = nullptr;
    };
    const std::vector<Row> expected{
        {C::newTune, "111111", ""},
        {C::openFile, "111111", "111111"},
        // The menu closes with a store, the toolbar only with a tune.
        {C::closeFile, "011111", "001111"},
        {C::importBWW, "111111", ""},
        {C::exportPDF, "011111", "011111"},
        {C::save, "011111", "011111"},
        {C::saveAs, "011111", ""},
        {C::printMargins, "011111", ""},
        {C::print, "011111", "011111"},
        {C::quit, "111111", ""},
        {C::undo, "011111", "011111"},
        {C::cut, "000110", ""},
        {C::copy, "000110", "000110"},
        {C::paste, "000010", "000010"},
        {C::toolsPanel, "111111", "", &AppModel::paletteVisible},
        {C::valuesPanel, "111111", "", &AppModel::valuesVisible},
        {C::barlinesPanel, "111111", "", &AppModel::barlinesVisible},
        {C::keysWindow, "111111", "111111"},
        {C::setupWindow, "111111", "111111"},
        {C::playbackWindow, "111111", "111111"},
        {C::addMeasure, "001111", "001111"},
        {C::addSystem, "001111", "001111"},
        {C::addPickup, "001111", "001111"},
        {C::measuresPerSystem, "000110", "000110"},
        {C::textMenu, "000001", "000001"},
        {C::notationMenu, "001111", "001111"},
        {C::staffSpacing, "001111", "001111"},
        {C::topMargin, "001111", "001111"},
        {C::orientation, "001111", "001111"},
        {C::guide, "111111", ""},
        {C::about, "111111", ""},
    };
    // A command added to the rows without a line in this table fails here, before the loops could
    // pass it over.
    ASSERT_EQ(expected.size(), Commands::rows().size());
    // The State values run from 0 without gaps and landscapeText is the last. A new state needs a
    // new end of this loop or a place before it, and one more character in each string.
    for (int state = noStore; state <= landscapeText; ++state) {
        const CommandContext current = context(storeIn(static_cast<State>(state)));
        for (const Row& row : expected) {
            SCOPED_TRACE(std::string(Commands::row(row.command).label) + " in state " +
                         std::to_string(state));
            EXPECT_EQ(Commands::enabled(row.command, current), row.menu[state] == '1');
            // The toolbar is checked in both directions: a button the table does not expect fails
            // just like one that is missing.
            EXPECT_EQ(onToolbar(row.command), *row.toolbar != '\0');
            if (onToolbar(row.command)) {
                // Read under the condition because the string of a command without a button holds
                // nothing but its terminator, and a later state would index past it.
                EXPECT_EQ(Commands::toolbarEnabled(row.command, current), row.toolbar[state] == '1');
            }
            // The commands that need no document are by definition those enabled in the first
            // column, so both answers are held to the same character.
            EXPECT_EQ(Commands::needsNoDocument(row.command), row.menu[noStore] == '1');
            // The panel toggles carry their flags; nothing else has a check mark.
            for (const bool shown : {false, true}) {
                f.app->setPaletteVisible(shown);
                // Set opposite to the other two flags, so that a values toggle wired to one of
                // them, or one of them wired to it, shows the wrong check mark.
                f.app->setValuesVisible(!shown);
                f.app->setBarlinesVisible(shown);
                const std::optional<bool> check = Commands::checked(row.command, current);
                if (row.checkedBy == nullptr)
                    EXPECT_EQ(check, std::nullopt);
                else
                    EXPECT_EQ(check, ((*f.app).*row.checkedBy)());
            }
        }
    }
}

TEST_F(CommandTable, MenuLabelsInItalianAndEnglish) {
    const CommandContext closed = context(nullptr);
    const CommandContext turned = context(storeIn(landscapeText));
    // The context is held by reference, so the two contexts above must outlive the table. The flag
    // windowsOpen goes for the three toggled windows at once.
    struct Case {
        CommandEntry entry;
        bool windowsOpen;
        const CommandContext& context;
        std::string italian;
        std::string english;
    };
    // An entry may bring its own label, as Copy and Paste do here, and it then takes the place of
    // the row's. The window toggles get the word for closing in front of their label while the
    // window is open.
    const Case cases[] = {
        {{C::newTune}, false, closed, "Nuovo…", "New…"},
        {{C::openFile}, false, closed, "Apri file…", "Open file…"},
        {{C::undo}, false, closed, "Annulla", "Cancel"},
        {{C::quit}, false, closed, "Esci da Skerrowin", "Quit Skerrowin"},
        {{C::about}, false, closed, "Informazioni su Skerrowin", "About Skerrowin"},
        {{C::guide}, false, closed, "Guida di Skerrowin", "Skerrowin Guide"},
        {{C::toolsPanel}, false, closed, "Pannello degli strumenti", "Tools panel"},
        {{C::keysWindow}, false, closed, "Scegli valori e abbellimenti", "Choose values and embellishments"},
        {{C::keysWindow},
         true,
         closed,
         "Chiudi Scegli valori e abbellimenti",
         "Close Choose values and embellishments"},
        {{C::setupWindow}, false, closed, "Nuovo brano", "New tune"},
        {{C::setupWindow}, true, closed, "Chiudi Nuovo brano", "Close New tune"},
        {{C::playbackWindow}, true, closed, "Chiudi Playback", "Close Playback"},
        {{C::measuresPerSystem}, false, closed, "Battute per sistema…", "Measures per System…"},
        {{C::copy, false, "Copia battute"}, false, closed, "Copia battute", "Copy measures"},
        {{C::paste, false, "Incolla battute"}, false, closed, "Incolla battute", "Paste measures"},
        // Without a store the page counts as portrait.
        {{C::orientation}, false, closed, "Pagina in orizzontale", "Landscape page"},
        {{C::orientation}, false, turned, "Pagina in verticale", "Portrait page"},
        {{C::textMenu},
         false,
         closed,
         "Carattere, stile e dimensione del testo",
         "Text font, style and size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.italian);
        // Written for each case, closed ones too, because the application model is shared by the
        // cases and would keep the flags of the one before.
        for (const Scene scene : {Scene::keys, Scene::setup, Scene::playback}) setOpen(scene, c.windowsOpen);
        EXPECT_EQ(Commands::label(c.entry, c.context, "it"), c.italian);
        EXPECT_EQ(Commands::label(c.entry, c.context, "en"), c.english);
    }
}

TEST_F(CommandTable, ToolbarTitlesAndTooltipsInBothLanguages) {
    struct Case {
        C command;
        std::function<void(ScoreStore&)> arrange;
        std::optional<Scene> open;
        const char* language;
        const char* expected;
    };
    const auto none = [](ScoreStore&) {};
    // Returns a function that holds its own copy of the number, since it is called long after this
    // one has returned.
    const auto zoom = [](double z) { return [z](ScoreStore& store) { store.setZoom(z); }; };
    const auto landscape = [](ScoreStore& store) { store.setLandscape(true); };
    // A zoom of 0.75 is the full size, so 0.6 gives 0.6 / 0.75 = 80%. Save has two texts: a tune
    // just started counts as saved, and turning the page makes it unsaved, which is what the
    // landscape case uses.
    const std::vector<Case> cases{
        {C::keysWindow, none, std::nullopt, "it", "Scegli valori e abbellimenti"},
        {C::keysWindow, none, Scene::keys, "en", "Close the Choose values and embellishments window"},
        {C::setupWindow, none, Scene::setup, "it", "Chiudi la finestra Nuovo brano"},
        {C::setupWindow, none, std::nullopt, "en", "New tune"},
        {C::playbackWindow, none, Scene::playback, "it", "Chiudi la finestra Playback"},
        {C::notationMenu, none, std::nullopt, "it", "Dimensione della notazione (100%)"},
        {C::notationMenu, zoom(0.6), std::nullopt, "en", "Notation size (80%)"},
        // A zoom no percentage holds shows none.
        {C::notationMenu, zoom(std::numeric_limits<double>::quiet_NaN()), std::nullopt, "it",
         "Dimensione della notazione (–%)"},
        {C::orientation, landscape, std::nullopt, "it", "Pagina in orizzontale: passa a verticale"},
        {C::orientation, none, std::nullopt, "en", "Portrait page: switch to landscape"},
        {C::save, none, std::nullopt, "it", "Brano salvato"},
        {C::save, landscape, std::nullopt, "en", "Save tune"},
        {C::paste, none, std::nullopt, "en", "Paste the copied measures starting from the selected measure"},
        {C::addSystem, none, std::nullopt, "it", "Aggiungi un Sistema di 4 battute"},
        {C::print, none, std::nullopt, "en", "Print the tune"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new store for each case, because the arrangement changes the tune and with it the
        // saved state that the next case may ask about.
        const std::shared_ptr<ScoreStore> store = storeIn(tune);
        c.arrange(*store);
        if (c.open) setOpen(*c.open, true);
        EXPECT_EQ(Commands::tooltip(c.command, context(store), c.language), c.expected);
        // The window flags live in the model shared by the cases, so an open one is taken back;
        // the next case may expect the text for the closed window.
        if (c.open) setOpen(*c.open, false);
    }
    const std::pair<C, const char*> titles[] = {
        {C::setupWindow, "New"},
        {C::closeFile, "Close tune"},
        {C::openFile, "Open"},
        {C::exportPDF, "Export PDF"},
        {C::print, "Print"},
        {C::orientation, "Page orientation"},
        {C::addPickup, "Add pickup measure"},
        {C::undo, "Cancel"},
    };
    for (const auto& [command, english] : titles) EXPECT_EQ(Commands::title(command, "en"), english);
    EXPECT_EQ(Commands::title(C::setupWindow, "it"), "Nuovo");

    // Every title, label and tooltip has its English text.
    const CommandContext current = context(storeIn(tune));
    // The translations are keyed by the Italian text, so changing a title or label without its
    // entry in the table fails here. A row without a title is shown by its label, and the key
    // follows the same choice.
    for (const CommandEntry& entry : Commands::toolbar()) {
        SCOPED_TRACE(Commands::title(entry.command, "it"));
        const CommandRow& row = Commands::row(entry.command);
        EXPECT_TRUE(Translations::en().contains(std::string(row.title.empty() ? row.label : row.title)));
        EXPECT_FALSE(Commands::tooltip(entry.command, current, "en").empty());
    }
    for (const MenuRow& menu : Commands::menus())
        for (const CommandEntry& entry : menu.entries) {
            const CommandRow& row = Commands::row(entry.command);
            // Standard rows are left out: their menu text is not required to be in the
            // translations.
            if (row.standard) continue;
            // The same order as in the labels: the entry's own text first, then the row's. A text
            // overridden by an entry is not looked up here.
            const std::string_view key = !entry.label.empty() ? entry.label : row.label;
            EXPECT_TRUE(Translations::en().contains(std::string(key))) << key;
        }
}

TEST_F(CommandTable, ImagesShowOpenWindowsDialogsTheSavedStateAndThePage) {
    const std::shared_ptr<ScoreStore> store = storeIn(tune);
    // The context shares the store with this test, so the changes below are seen through it and it
    // need not be made again.
    const CommandContext current = context(store);
    setOpen(Scene::setup, true);
    EXPECT_EQ(Commands::icon(C::setupWindow, current).colour, Colour::red);
    setOpen(Scene::setup, false);
    EXPECT_EQ(Commands::icon(C::setupWindow, current).colour, Colour::label);
    EXPECT_EQ(Commands::icon(C::save, current).colour, Colour::green);
    // The image shows the page the button leads to and not the present one: a portrait page offers
    // landscape, and after the turn the image is the portrait one.
    EXPECT_EQ(Commands::icon(C::orientation, current).symbol, "rectangle.landscape.rotate");
    store->setLandscape(true);
    EXPECT_EQ(Commands::icon(C::save, current).colour, Colour::red);
    EXPECT_EQ(Commands::icon(C::orientation, current).symbol, "rectangle.portrait.rotate");
    const CommandIcon system = Commands::icon(C::addSystem, current);
    EXPECT_TRUE(system.measure);
    // A system of four measures has three barlines inside it, 5.5 apart: 6.5, 12 and 17.5. A
    // single added measure has none, and the pickup has one at 8, off the middle.
    EXPECT_EQ(system.innerBars, (std::vector<double>{6.5, 12, 17.5}));
    EXPECT_EQ(Commands::icon(C::addPickup, current).innerBars, std::vector<double>{8});
    EXPECT_TRUE(Commands::icon(C::addMeasure, current).innerBars.empty());
    // The flag is set directly, without performing the command, so the image is seen to follow the
    // dialog's state and not the click.
    store->dialogs.showAddLine = true;
    EXPECT_EQ(Commands::icon(C::addSystem, current).colour, Colour::red);
    store->dialogs.showSpacing = true;
    EXPECT_EQ(Commands::icon(C::staffSpacing, current).colour, Colour::red);
    // Without a store the orientation item offers the landscape page.
    EXPECT_EQ(Commands::icon(C::orientation, context(nullptr)).symbol, "rectangle.landscape.rotate");

    // Every button, and every item of a menu that shows images, has one the
    // symbol table knows.
    std::vector<Command> shown;
    for (const CommandEntry& entry : Commands::toolbar()) shown.push_back(entry.command);
    for (const MenuRow& menu : Commands::menus())
        for (const CommandEntry& entry : menu.entries)
            if (menu.icons) shown.push_back(entry.command);
    for (const Command command : shown) {
        const CommandIcon icon = Commands::icon(command, current);
        SCOPED_TRACE(std::string(Commands::row(command).label));
        EXPECT_FALSE(icon.isNull());
        // Measure images are drawn from their bars and name no symbol, so looking one up in the
        // table would fail for them.
        if (!icon.measure) {
            EXPECT_TRUE(Symbols::file(icon.symbol).has_value()) << icon.symbol;
        }
    }
}

TEST_F(CommandTable, MenusAndToolbarListTheRowsAndNoTwoItemsShareAKey) {
    // The lookup by id must give back the row it was asked for; a table in another order than the
    // ids would hand out a neighbour's label and key.
    for (const CommandRow& row : Commands::rows()) EXPECT_EQ(Commands::row(row.id).id, row.id);

    std::vector<std::string_view> titles;
    // A set, because a command may stand in more than one menu; its size equals the number of rows
    // just when none is left out.
    std::set<Command> listed;
    for (const MenuRow& menu : Commands::menus()) {
        titles.push_back(menu.title);
        for (const CommandEntry& entry : menu.entries) listed.insert(entry.command);
        EXPECT_EQ(menu.icons, menu.name == MenuName::edit || menu.name == MenuName::tools) << menu.title;
    }
    EXPECT_EQ(titles, (std::vector<std::string_view>{"File", "Modifica", "Vista", "Strumenti", "Aiuto"}));
    EXPECT_EQ(listed.size(), Commands::rows().size()) << "every command has its menu item";
    // The same number as the filled toolbar columns in the table of enabled states, so no button
    // appears twice. A new button has to be added in both places.
    ASSERT_EQ(Commands::toolbar().size(), 20U);
    EXPECT_EQ(Commands::toolbar().front().command, C::keysWindow);
    // One separator in the whole toolbar, in front of Open, parts the window buttons from those
    // for files and measures.
    for (const CommandEntry& entry : Commands::toolbar())
        EXPECT_EQ(entry.separatorBefore, entry.command == C::openFile);

    std::map<QString, std::string_view> owners;
    for (const CommandRow& row : Commands::rows()) {
        SCOPED_TRACE(std::string(row.label));
        if (row.shortcut.empty()) continue;
        // A row may name several keys in one string. The length is passed along because a string
        // view need not end in a zero.
        const QList<QKeySequence> keys = QKeySequence::listFromString(
            QString::fromUtf8(row.shortcut.data(), static_cast<qsizetype>(row.shortcut.size())));
        ASSERT_FALSE(keys.isEmpty());
        for (const QKeySequence& key : keys) {
            EXPECT_FALSE(key.isEmpty());
            // Inserting fails when the key has an owner already, including the same row naming it
            // twice. The portable spelling is compared, so two ways of writing one key still
            // collide.
            EXPECT_TRUE(owners.emplace(key.toString(), row.label).second)
                << "shared: " << key.toString().toStdString();
        }
    }
    EXPECT_EQ(owners.at(QStringLiteral("Ctrl+Shift+S")), "Salva come…");
    EXPECT_EQ(owners.at(QStringLiteral("F1")), "Guida di Skerrowin");
    EXPECT_EQ(owners.at(QStringLiteral("Ctrl+O")), "Apri file…");
}

// The labels of the checked choices.
std::vector<std::string> checkedLabels(const std::vector<MenuChoice>& choices) {
    std::vector<std::string> labels;
    for (const MenuChoice& choice : choices)
        if (choice.checked) labels.push_back(choice.label);
    return labels;
}

TEST(CommandChoices, NotationSizeChecksTheRoundedPercentage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double zoom;
        std::optional<int> percent;
    };
    // The share of 0.75 is rounded to a whole number: 0.7 / 0.75 = 93.3 gives 93, and 0.7125 gives
    // 95. NaN and infinity have no percentage, and 1e300 would give one far too large for an int,
    // so the range has to be checked before converting.
    const Case cases[] = {{0.75, 100},  {0.6, 80},           {0.375, 50},         {0.7, 93},
                          {0.7125, 95}, {nan, std::nullopt}, {inf, std::nullopt}, {1e300, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(CommandChoices::notationPercent(c.zoom), c.percent);
    }

    ScoreStore store;
    store.startNewScore(NewTuneSetup{});
    store.setZoom(0.6);
    std::vector<std::string> labels;
    for (const MenuChoice& choice : CommandChoices::notation(&store, "en")) labels.push_back(choice.label);
    // The check mark is part of the label, in front of the size. The steps are uneven: 5 down to
    // 70%, then 10.
    EXPECT_EQ(labels, (std::vector<std::string>{"100% (default)", "95%", "90%", "85%", "✓ 80%", "75%", "70%",
                                                "60%", "50%"}));
    // 0.7 has a percentage, 93, but no entry in the list; NaN has no percentage at all. Neither
    // may check the nearest size.
    for (const double unmatched : {0.7, nan}) {
        store.setZoom(unmatched);
        EXPECT_TRUE(checkedLabels(CommandChoices::notation(&store, "it")).empty()) << unmatched;
    }
    // Without a store the standard size is current.
    EXPECT_EQ(CommandChoices::notation(nullptr, "it").front().label, "✓ 100% (standard)");
    EXPECT_EQ(CommandChoices::notationHelp(nullptr, "it"), "Dimensione della notazione (100%)");

    // Choosing a size sets its zoom.
    CommandChoices::choose(CommandChoices::notation(&store, "it").at(4), store);
    // Entry 4, counted from 0, is 80%, and 0.8 × 0.75 = 0.6. It is chosen while no size is
    // checked, so a zoom off the list does not stop the user from returning to it.
    EXPECT_DOUBLE_EQ(store.score().zoom, 0.6);
    EXPECT_DOUBLE_EQ(CommandChoices::zoomOf(100), Score::standardZoom);
}

TEST(CommandChoices, TextMenuShowsTheActiveStyle) {
    using Kind = MenuChoice::Kind;
    const std::vector<QString> fonts{QStringLiteral("Georgia"), QStringLiteral("Arial")};
    // Gives the first choice of a kind, which is enough for kinds that occur once; the placeholder
    // makes a missing one show up as a readable mismatch.
    const auto labelOf = [](const std::vector<MenuChoice>& choices, Kind kind) {
        for (const MenuChoice& choice : choices)
            if (choice.kind == kind) return choice.label;
        return std::string("(none)");
    };

    // No active style: the fonts alone, none of them current.
    const std::vector<MenuChoice> bare = CommandChoices::text(std::nullopt, fonts, "en");
    // Without a style there are no entries for bold, italic or size, since there would be no text
    // for them to act on.
    ASSERT_EQ(bare.size(), 4U);
    EXPECT_EQ(bare.front().label, "System");
    EXPECT_TRUE(checkedLabels(bare).empty());

    ActiveTextStyle style;
    style.font = "Arial";
    // Between two whole sizes on purpose: the title shows 13, while neither 13 nor 14 may be
    // checked.
    style.size = 13.6;
    style.bold = true;
    const std::vector<MenuChoice> menu = CommandChoices::text(style, fonts, "en");
    EXPECT_EQ(checkedLabels(menu), (std::vector<std::string>{"✓ Arial", "✓ Bold"}));
    EXPECT_EQ(labelOf(menu, Kind::italic), "Italic");
    // The fraction is cut off for the title and matches no size.
    EXPECT_EQ(labelOf(menu, Kind::sizes), "Size (13)");
    EXPECT_EQ(labelOf(menu, Kind::reset), "Reset style and size");
    EXPECT_EQ(
        std::count_if(menu.begin(), menu.end(), [](const MenuChoice& c) { return c.kind == Kind::size; }),
        15);

    // No font means the system font, so its entry carries the mark. With the size now whole, 14 is
    // checked too, which gives three marks.
    style.font.reset();
    style.size = 14;
    const std::vector<MenuChoice> italian = CommandChoices::text(style, fonts, "it");
    EXPECT_EQ(checkedLabels(italian), (std::vector<std::string>{"✓ Sistema", "✓ Grassetto", "✓ 14"}));
    EXPECT_EQ(labelOf(italian, Kind::sizes), "Dimensione (14)");

    // A size from a damaged document shows no number and checks nothing;
    // a large one that a whole number holds shows it.
    for (const double damaged : {std::numeric_limits<double>::infinity(), 1e300}) {
        // Neither value fits a whole number, and converting such a double is undefined in C++, so
        // it must be caught before. The marks for font and bold are not affected.
        style.size = damaged;
        const std::vector<MenuChoice> shown = CommandChoices::text(style, fonts, "it");
        EXPECT_EQ(labelOf(shown, Kind::sizes), "Dimensione (–)");
        EXPECT_EQ(checkedLabels(shown), (std::vector<std::string>{"✓ Sistema", "✓ Grassetto"}));
    }
    // Larger than a 32-bit integer can hold (2147483647), so the number has to pass through a
    // wider type on its way to the title.
    style.size = 5e9;
    EXPECT_EQ(labelOf(CommandChoices::text(style, fonts, "it"), Kind::sizes), "Dimensione (5000000000)");
}

TEST(CommandChoices, ChoicesSetTheFontAndTurnTheFlagsTheyShowed) {
    ScoreStore store;
    store.startNewScore(NewTuneSetup{});
    store.addFreeText(0, {100, 100});
    // The choices below act on the active text style; without one the menu would have no bold
    // entry to pick.
    ASSERT_TRUE(store.activeTextStyle());
    // Builds the menu anew for each pick, as opening it would, because a choice carries the state
    // it showed. Bold picked from a menu where it is off turns it on, and from the next menu it
    // turns it off. The font stays empty for kinds that have none.
    const auto pick = [&store](MenuChoice::Kind kind, const std::string& font = {}) {
        for (const MenuChoice& choice :
             CommandChoices::text(store.activeTextStyle(), {QStringLiteral("Arial")}, "it"))
            if (choice.kind == kind && choice.font == font) return CommandChoices::choose(choice, store);
        // Reached when the loop found no match; a successful pick has returned from inside it.
        ADD_FAILURE() << "no choice";
    };
    pick(MenuChoice::Kind::font, "Arial");
    EXPECT_EQ(store.activeTextStyle()->font, "Arial");
    pick(MenuChoice::Kind::bold);
    EXPECT_TRUE(store.activeTextStyle()->bold);
    pick(MenuChoice::Kind::bold);
    EXPECT_FALSE(store.activeTextStyle()->bold);
    pick(MenuChoice::Kind::systemFont);
    EXPECT_EQ(store.activeTextStyle()->font, std::nullopt);
}

TEST_F(CommandTable, StoreCommandsCallTheirOperationsOnlyWhileEnabled) {
    const std::shared_ptr<ScoreStore> store = storeIn(tune);
    const CommandContext current = context(store);
    // Add system without a selection: the beep and the message, no dialog.
    Commands::perform(C::addSystem, current);
    // The button is enabled with any tune open, so the missing selection is answered by the
    // command itself: one beep and a message.
    EXPECT_EQ(beep->count(), 1);
    EXPECT_EQ(store->warning(), "Seleziona prima una o più battute");
    EXPECT_FALSE(store->dialogs.showAddLine());
    // With a selection the dialog opens on its middle choice.
    selectFirst(*store);
    // Left at another choice than the one expected, so the 1 below shows that opening the dialog
    // sets it anew.
    store->dialogs.addLineChoice = 2;
    Commands::perform(C::addSystem, current);
    EXPECT_TRUE(store->dialogs.showAddLine());
    EXPECT_EQ(store->dialogs.addLineChoice(), 1);
    // The spacing dialog opens on the score's gap, whatever it was left at.
    store->dialogs.spacingValue = 99;
    Commands::perform(C::staffSpacing, current);
    EXPECT_EQ(store->dialogs.spacingValue(), store->score().systemGap);
    EXPECT_TRUE(store->dialogs.showSpacing());
    Commands::perform(C::orientation, current);
    EXPECT_TRUE(store->score().landscape);
    // One undo brings the page back, so turning it takes a snapshot of its own.
    Commands::perform(C::undo, current);
    EXPECT_FALSE(store->score().landscape);

    // A disabled command does nothing: no measure to arrange, no tune to
    // pick up, no store at all.
    store->input.selectedMeasures = {};
    // Called straight through perform, as a key might do it, so the enabled state has to be
    // checked there and not just in the menu.
    Commands::perform(C::measuresPerSystem, current);
    EXPECT_FALSE(store->dialogs.showArrange());
    const std::shared_ptr<ScoreStore> empty = storeIn(noTune);
    Commands::perform(C::addPickup, context(empty));
    EXPECT_FALSE(empty->dialogs.showPickup());
    // Passing means that no command touches the absent store. Those that need no document are left
    // out, because they are enabled without one and would really run, Quit among them.
    for (const CommandRow& row : Commands::rows())
        if (!Commands::needsNoDocument(row.id)) Commands::perform(row.id, context(nullptr));

    // The window toggles open a window the model holds closed and close one
    // it holds open.
    Commands::perform(C::keysWindow, current);
    EXPECT_TRUE(f.app->isShown(Scene::keys));
    // The second call finds the window that the first one opened, so the same command now closes
    // it.
    Commands::perform(C::keysWindow, current);
    EXPECT_FALSE(f.app->isShown(Scene::keys));
    // The flag is set by hand without a window behind it. The command follows the flag and tries
    // to close, finds nothing and opens nothing either, so the flag stays as it was.
    setOpen(Scene::playback, true);
    Commands::perform(C::playbackWindow, current);
    EXPECT_TRUE(f.app->isShown(Scene::playback)) << "open for the model, yet no window to close";
    // New tune opens the new-tune window and never closes it.
    Commands::perform(C::newTune, current);
    // Performed twice because a toggle would have closed the window again on the second call.
    Commands::perform(C::newTune, current);
    EXPECT_TRUE(f.app->isShown(Scene::setup));
}

}  // namespace
}  // namespace skerrowin::app_test
