// The toolbar's enabled states, tooltips, icons and menus as tables over
// store states, its store items, and the widget on the offscreen platform.
#include <gtest/gtest.h>

#include <QTest>
#include <limits>
#include <set>

#include "model/Translations.h"
#include "store/Clipboard.h"
#include "store/EditDialogValues.h"
#include "tests/ui/palettes/PaletteFixtures.h"
#include "ui/common/Symbols.h"
#include "ui/palettes/DocumentToolbar.h"

namespace skerrowin {
namespace {

using ui_test::PaletteFixture;
using I = ToolbarItem;

// A fixture with a clipboard of its own, so that no other test's copy counts.
struct ToolbarFixture : PaletteFixture {
    // Replaces the store that the base fixture made and filled, so the notes of PaletteFixture are
    // not in this one. The helpers that go through store, such as selectMeasures, follow the new
    // one.
    ToolbarFixture() {
        StoreServices services;
        // The base fixture's clock and beep are passed on, so a test can still read beep->count()
        // for the new store.
        services.scheduler = clock;
        services.beep = beep;
        services.clipboard = std::make_shared<InMemoryClipboard>();
        auto fresh = std::make_shared<ScoreStore>(services);
        fresh->startNewScore([] {
            NewTuneSetup setup;
            setup.tune = TuneTemplate::custom;
            setup.measures = 4;
            return setup;
        }());
        store = fresh;
    }
};

// disabled lists the complete set of items expected to be off, and every item not in it must be
// on.
struct EnableCase {
    const char* name;
    std::function<void(ToolbarFixture&)> arrange;
    std::set<ToolbarItem> disabled;
};

TEST(ToolbarItems, EnabledStatesFollowTheStore) {
    // The items that act on an open tune. One left out, such as I::save or I::print, is expected
    // to stay enabled even without a tune.
    const std::set<ToolbarItem> needTune{
        I::closeTune,         I::copy,     I::paste,        I::addMeasure,   I::addSystem, I::addPickup,
        I::measuresPerSystem, I::textMenu, I::notationSize, I::staffSpacing, I::topMargin, I::orientation};
    const std::vector<EnableCase> cases{
        {"no tune", [](ToolbarFixture& f) { f.store->discardScore(); }, needTune},
        {"nothing selected", [](ToolbarFixture&) {}, {I::copy, I::paste, I::measuresPerSystem, I::textMenu}},
        {"a measure selected", [](ToolbarFixture& f) { f.selectMeasures({1}); }, {I::paste, I::textMenu}},
        {"measures copied",
         [](ToolbarFixture& f) {
             // Copying leaves the measure selected, so copy and measuresPerSystem stay enabled and
             // paste joins them. Only the text menu is still off.
             f.selectMeasures({1});
             f.store->copyMeasures();
         },
         {I::textMenu}},
        {"a free text being written",
         [](ToolbarFixture& f) { f.store->addFreeText(0, QPointF(100, 100)); },
         {I::copy, I::paste, I::measuresPerSystem}},
    };
    for (const EnableCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToolbarFixture fixture;
        c.arrange(fixture);
        for (ToolbarItem item : ToolbarItems::all()) {
            SCOPED_TRACE(std::string(ToolbarItems::title(item)));
            // Compared in both directions: an item wrongly enabled fails just like one wrongly
            // disabled.
            EXPECT_EQ(ToolbarItems::enabled(item, *fixture.store), !c.disabled.contains(item));
        }
    }
}

struct TooltipCase {
    ToolbarItem item;
    std::function<void(ToolbarFixture&)> arrange;
    // Filled by position. As the rows show, the first flag is the keys window, the second the
    // new-tune window and the third playback; {} stands for none open.
    ToolbarWindows windows;
    const char* language;
    const char* expected;
};

TEST(ToolbarItems, TooltipsInBothLanguages) {
    const auto none = [](ToolbarFixture&) {};
    // The inner lambda captures z by value because it is called long after zoom has returned.
    const auto zoom = [](double z) { return [z](ToolbarFixture& f) { f.store->setZoom(z); }; };
    // Serves two purposes: it turns the page, and it leaves the tune with an unsaved change, which
    // is what the I::save row relies on.
    const auto landscape = [](ToolbarFixture& f) { f.store->setLandscape(true); };
    // The percentage is not the zoom times 100: a zoom of 0.6 reads as 80%. In proportion, 100% is
    // a zoom of 0.75, since 0.6 / 0.75 = 0.8.
    const std::vector<TooltipCase> cases{
        {I::keys, none, {}, "it", "Scegli valori e abbellimenti"},
        {I::keys, none, {true, false, false}, "en", "Close the Choose values and embellishments window"},
        {I::newTune, none, {false, true, false}, "it", "Chiudi la finestra Nuovo brano"},
        {I::newTune, none, {}, "en", "New tune"},
        {I::playback, none, {false, false, true}, "it", "Chiudi la finestra Playback"},
        {I::notationSize, none, {}, "it", "Dimensione della notazione (100%)"},
        {I::notationSize, zoom(0.6), {}, "en", "Notation size (80%)"},
        {I::orientation, landscape, {}, "it", "Pagina in orizzontale: passa a verticale"},
        {I::orientation, none, {}, "en", "Portrait page: switch to landscape"},
        {I::save, none, {}, "it", "Brano salvato"},
        {I::save, landscape, {}, "en", "Save tune"},
        {I::paste, none, {}, "en", "Paste the copied measures starting from the selected measure"},
        {I::addSystem, none, {}, "it", "Aggiungi un Sistema di 4 battute"},
        {I::print, none, {}, "en", "Print the tune"},
    };
    for (const TooltipCase& c : cases) {
        SCOPED_TRACE(c.expected);
        ToolbarFixture fixture;
        c.arrange(fixture);
        EXPECT_EQ(ToolbarItems::tooltip(c.item, *fixture.store, c.windows, c.language), c.expected);
    }
    // Every fixed tooltip and title has its English text.
    ToolbarFixture fixture;
    // The Italian titles are the keys of the English table, so a title added or reworded without
    // its translation fails here.
    for (ToolbarItem item : ToolbarItems::all()) {
        SCOPED_TRACE(std::string(ToolbarItems::title(item)));
        EXPECT_TRUE(Translations::en().contains(std::string(ToolbarItems::title(item))));
        EXPECT_FALSE(ToolbarItems::tooltip(item, *fixture.store, {}, "en").empty());
    }
}

TEST(ToolbarItems, IconsShowOpenWindowsDialogsAndTheSavedState) {
    using C = ToolbarIcon::Colour;
    ToolbarFixture fixture;
    ScoreStore& store = *fixture.store;
    EXPECT_EQ(ToolbarItems::icon(I::newTune, store, {false, true, false}).colour, C::red);
    EXPECT_EQ(ToolbarItems::icon(I::newTune, store, {}).colour, C::label);
    EXPECT_EQ(ToolbarItems::icon(I::save, store, {}).colour, C::green);
    EXPECT_EQ(ToolbarItems::icon(I::orientation, store, {}).symbol, "rectangle.landscape.rotate");
    // The checks depend on this point in the test: before it the tune is saved and the icon green,
    // after it the tune has an unsaved change and the icon is red. The orientation symbol names
    // the layout that a press would switch to, not the current one.
    store.setLandscape(true);
    EXPECT_EQ(ToolbarItems::icon(I::save, store, {}).colour, C::red);
    EXPECT_EQ(ToolbarItems::icon(I::orientation, store, {}).symbol, "rectangle.portrait.rotate");
    const ToolbarIcon system = ToolbarItems::icon(I::addSystem, store, {});
    EXPECT_TRUE(system.measure);
    // Three inner bars for a system of four measures, 5.5 apart: 6.5, 12, 17.5, and one more step
    // reaches 23, where the closing barline is drawn.
    EXPECT_EQ(system.innerBars, (std::vector<double>{6.5, 12, 17.5}));
    // Setting the flag is enough to count as an open dialog; no window has to be shown.
    store.dialogs.showAddLine = true;
    EXPECT_EQ(ToolbarItems::icon(I::addSystem, store, {}).colour, C::red);
    for (ToolbarItem item : ToolbarItems::all()) {
        const ToolbarIcon icon = ToolbarItems::icon(item, store, {});
        // An icon is either a drawn measure or a named symbol, and drawsMeasure must agree with
        // what icon() returns. For a named symbol there must also be a file.
        EXPECT_EQ(icon.measure, ToolbarItems::drawsMeasure(item));
        if (!icon.measure) EXPECT_TRUE(Symbols::file(icon.symbol).has_value()) << icon.symbol;
    }
}

TEST(ToolbarItems, MenusCheckTheCurrentChoice) {
    ToolbarFixture fixture;
    fixture.store->setZoom(0.6);
    std::vector<std::string> labels;
    for (const ToolbarMenuEntry& e : ToolbarItems::notationMenu(*fixture.store, "en"))
        labels.push_back(e.label);
    // The whole list is compared, which fixes the order of the steps and shows that exactly one is
    // ticked.
    EXPECT_EQ(labels, (std::vector<std::string>{"100% (default)", "95%", "90%", "85%", "✓ 80%", "75%", "70%",
                                                "60%", "50%"}));
    // 0.7 / 0.75 is about 93%, between the steps 90% and 95%, so no entry may claim to be the
    // current one.
    fixture.store->setZoom(0.7);
    for (const ToolbarMenuEntry& e : ToolbarItems::notationMenu(*fixture.store, "it"))
        EXPECT_EQ(e.label.find("✓"), std::string::npos) << e.label;
    // Converting NaN to an integer is undefined in C++, so the function has to catch it first; 0
    // is the agreed answer.
    EXPECT_EQ(ToolbarItems::notationPercent(std::numeric_limits<double>::quiet_NaN()), 0);

    // No family, which the menu shows as the system font, a size between two whole numbers, bold
    // on and italic off.
    const ActiveTextStyle style{std::nullopt, 13.6, true, false};
    const auto menu = ToolbarItems::textMenu(style, {"Arial", "Georgia"}, "it");
    EXPECT_EQ(menu.front().label, "✓ Sistema");
    // The given families start at index 2, after the system font and one more entry. That is also
    // why a single family makes a menu of 3 below.
    EXPECT_EQ(menu[2].label, "Arial");
    // The size is cut, not rounded: 13.6 shows as 13, where rounding would give 14. In the menu
    // itself no size is ticked for it.
    EXPECT_EQ(ToolbarItems::sizeMenuTitle(style, "it"), "Dimensione (13)");
    EXPECT_EQ(ToolbarItems::sizeMenuTitle(style, "en"), "Size (13)");
    for (const ToolbarMenuEntry& e : menu) {
        if (e.kind == ToolbarMenuEntry::Kind::size)
            EXPECT_EQ(e.label.find("✓"), std::string::npos) << e.label;
        if (e.kind == ToolbarMenuEntry::Kind::bold) EXPECT_EQ(e.label, "✓ Grassetto");
        if (e.kind == ToolbarMenuEntry::Kind::italic) EXPECT_EQ(e.label, "Corsivo");
    }
    // Without a style only the fonts, none checked.
    EXPECT_EQ(ToolbarItems::textMenu(std::nullopt, {"Arial"}, "en").size(), 3U);
    EXPECT_EQ(ToolbarItems::textMenu(std::nullopt, {"Arial"}, "en").front().label, "System");
}

TEST(ToolbarItems, StoreItemsCallTheirOperations) {
    ToolbarFixture fixture;
    ScoreStore& store = *fixture.store;
    // Add system without a selection: the beep and the message, no dialog.
    EXPECT_TRUE(ToolbarItems::trigger(I::addSystem, store));
    // The request was refused, yet trigger returned true: the result says that the item was dealt
    // with here, not that it succeeded. The item stays enabled without a selection, so this path
    // can be reached from the toolbar.
    EXPECT_EQ(fixture.beep->count(), 1);
    EXPECT_EQ(store.warning(), "Seleziona prima una o più battute");
    EXPECT_FALSE(store.dialogs.showAddLine());
    // With a selection the dialog opens on its middle choice.
    fixture.selectMeasures({0});
    // Set to something other than the expected 1, so that the check proves trigger resets the
    // choice.
    store.dialogs.addLineChoice = 2;
    ToolbarItems::trigger(I::addSystem, store);
    EXPECT_TRUE(store.dialogs.showAddLine());
    EXPECT_EQ(store.dialogs.addLineChoice(), 1);
    // The spacing dialog opens on the score's gap, whatever it was left at.
    store.dialogs.spacingValue = 99;
    // The 99 just stored must be overwritten before the dialog shows, otherwise the user would
    // start from a stale value.
    ToolbarItems::trigger(I::staffSpacing, store);
    EXPECT_EQ(store.dialogs.spacingValue(), store.score().systemGap);
    EXPECT_TRUE(store.dialogs.showSpacing());
    ToolbarItems::trigger(I::orientation, store);
    EXPECT_TRUE(store.score().landscape);
    // The window's own items are left to the window.
    for (ToolbarItem item : {I::keys, I::newTune, I::closeTune, I::playback, I::open, I::exportPdf, I::print})
        EXPECT_FALSE(ToolbarItems::trigger(item, store));
}

TEST(DocumentToolbar, ButtonsCallTheStoreOrTheWindowAndRefreshFromTheStore) {
    ToolbarFixture fixture;
    std::vector<ToolbarItem> asked;
    ToolbarWindows windows;
    // The first callback is asked which windows are open, the second receives the items that the
    // store cannot handle.
    DocumentToolbar toolbar([&] { return windows; }, [&](ToolbarItem item) { asked.push_back(item); });
    toolbar.setStore(fixture.store);
    toolbar.show();
    // Adds up the size hints, so the check does not depend on how the toolbar is laid out when
    // shown.
    int width = 0;
    for (ToolbarItem item : ToolbarItems::all()) {
        EXPECT_EQ(toolbar.button(item).focusPolicy(), Qt::NoFocus);
        width += toolbar.button(item).sizeHint().width();
    }
    // All twenty fit the narrowest document window.
    EXPECT_LT(width, 800);
    EXPECT_EQ(toolbar.button(I::addSystem).iconSize(), QSize(34, 24));
    EXPECT_FALSE(toolbar.button(I::copy).isEnabled());
    // trigger returns false for I::keys, so the press must arrive at the window's callback.
    // I::orientation below goes to the store instead.
    QTest::mouseClick(&toolbar.button(I::keys), Qt::LeftButton);
    EXPECT_EQ(asked, std::vector<ToolbarItem>{I::keys});
    QTest::mouseClick(&toolbar.button(I::orientation), Qt::LeftButton);
    EXPECT_TRUE(fixture.store->score().landscape);
    // No refresh is called between the press and these checks: tooltip, icon and enabled state
    // have to follow the store's own notifications.
    EXPECT_EQ(toolbar.button(I::orientation).toolTip(), "Pagina in orizzontale: passa a verticale");
    EXPECT_EQ(toolbar.shownIcon(I::save).colour, ToolbarIcon::Colour::red);
    fixture.selectMeasures({0});
    EXPECT_TRUE(toolbar.button(I::copy).isEnabled());
}

TEST(DocumentToolbar, MeasureIconDrawsStaffBarsAndPlus) {
    const QImage image = DocumentToolbar::measureIcon({12}, Qt::red).toImage();
    // Any opacity counts as ink, so the check ignores the colour and also accepts the soft edge of
    // a line.
    const auto inked = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 0; };
    EXPECT_TRUE(inked(23, 10));  // the closing barline
    EXPECT_TRUE(inked(12, 10));  // the inner bar
    EXPECT_TRUE(inked(29, 12));  // the plus sign
    EXPECT_FALSE(inked(6, 3));   // above the staff
    // The same row as the two bars checked above, which shows that their ink comes from the bars
    // and not from a staff line.
    EXPECT_FALSE(inked(6, 10));  // between two staff lines
}

}  // namespace
}  // namespace skerrowin
