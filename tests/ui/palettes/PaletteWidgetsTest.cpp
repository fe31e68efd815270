// The palette widgets, the tool row and the embellishment pickers on the
// offscreen platform: presses call the store, refreshes never write back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <map>

#include "store/EditDialogValues.h"
#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"
#include "tests/ui/palettes/PaletteFixtures.h"
#include "ui/common/Theme.h"
#include "ui/palettes/EmbellishmentPickers.h"
#include "ui/palettes/ToolRow.h"

namespace skerrowin {
namespace {

using ui_test::PaletteFixture;

// Counts the assignments of every published field of a store.
struct AssignmentCount {
    // Counting starts at construction, so whatever a test arranges beforehand stays out of the
    // tally. The callback reaches counts through this, so a counter must not be copied or moved
    // while it is subscribed.
    explicit AssignmentCount(ScoreStore& store)
        : subscription_(store.subscribe(FieldSet::all(), [this](FieldId field) { ++counts[field]; })) {}
    // An entry appears the first time its field is assigned, so size() is the number of different
    // fields touched. Reading with [] also inserts a zero entry for a field that never fired.
    std::map<FieldId, int> counts;

private:
    // Declared after counts on purpose: members are destroyed in reverse order, so the
    // subscription ends before the map that its callback writes to.
    Subscription subscription_;
};

// ASSERT_NE returns from this helper alone, so when no button has that tooltip key the click is
// skipped but the calling test carries on to its own checks.
void press(PaletteView& view, std::string_view help) {
    PaletteButton* button = view.button(help);
    ASSERT_NE(button, nullptr) << help;
    // A mouse event rather than a direct call to a slot, so a button that refuses presses is
    // exercised as the user would meet it.
    QTest::mouseClick(button, Qt::LeftButton);
}

// One row of the table: arrange prepares the store, help picks the button by its tooltip key, and
// check reads the store after a single press.
struct PressCase {
    const char* name;
    PaletteKind palette;
    std::function<void(PaletteFixture&)> arrange;
    // A view that owns no text: what it points to has to outlive the table.
    std::string_view help;
    std::function<void(const PaletteFixture&)> check;
};

// Each row gets its own fixture and view, so no selection, tool or edit carries over from the row
// before.
TEST(PaletteView, PressesCallTheStore) {
    const std::vector<PressCase> cases{
        {"value", PaletteKind::values, [](PaletteFixture&) {}, "Croma",
         [](const PaletteFixture& f) { EXPECT_EQ(f.store->input.inputValue(), Value::eighth); }},
        {"dot", PaletteKind::values, [](PaletteFixture&) {}, "Punto di valore",
         [](const PaletteFixture& f) { EXPECT_TRUE(f.store->input.inputDotted()); }},
        {"free gracenote pressed again", PaletteKind::values,
         [](PaletteFixture& f) { f.store->setOrnament(Ornament::freeGrace); }, PaletteCells::values()[7].help,
         [](const PaletteFixture& f) { EXPECT_EQ(f.store->input.inputOrnament(), Ornament::none); }},
        {"tie", PaletteKind::values,
         [](PaletteFixture& f) {
             // The first two notes of measure 0 are both C, which gives the tie two neighbours of
             // the same pitch. The check looks at the first of them.
             f.store->input.rectNotes = std::vector<Uuid>{f.noteID(0, 0), f.noteID(0, 1)};
         },
         PaletteCells::values()[8].help,
         [](const PaletteFixture& f) { EXPECT_TRUE(f.store->score().measures[0].notes[0].isTied()); }},
        {"triplet entry", PaletteKind::values, [](PaletteFixture&) {}, PaletteCells::values()[9].help,
         [](const PaletteFixture& f) { EXPECT_TRUE(f.store->input.inputTriplet()); }},
        {"tool", PaletteKind::tools, [](PaletteFixture&) {}, "Selezione (trascina per selezionare battute)",
         [](const PaletteFixture& f) { EXPECT_EQ(f.store->input.tool(), Tool::select); }},
        {"eraser deletes the selected measures", PaletteKind::tools,
         [](PaletteFixture& f) {
             // Starting from another tool makes the final check on Tool::eraser prove a switch. Of
             // the fixture's four measures one is selected, so three must remain.
             f.store->input.tool = Tool::select;
             f.selectMeasures({1});
         },
         PaletteCells::tools()[2].help,
         [](const PaletteFixture& f) {
             EXPECT_EQ(f.store->score().measures.size(), 3U);
             EXPECT_EQ(f.store->input.tool(), Tool::eraser);
         }},
        {"eraser with a note selected only switches", PaletteKind::tools,
         [](PaletteFixture& f) {
             // The same measure is selected as in the row above, and the selected note alone makes
             // the difference: the press changes the tool and all four measures stay.
             f.store->input.tool = Tool::select;
             f.selectMeasures({1});
             f.store->input.selection = f.noteID(1, 0);
         },
         PaletteCells::tools()[2].help,
         [](const PaletteFixture& f) {
             EXPECT_EQ(f.store->score().measures.size(), 4U);
             EXPECT_EQ(f.store->input.tool(), Tool::eraser);
         }},
        {"barline", PaletteKind::barlines,
         [](PaletteFixture& f) {
             // Two measures are selected so that the check can tell a change to the whole
             // selection from a change to one measure.
             f.selectMeasures({0, 1});
         },
         "Stanghetta doppia",
         [](const PaletteFixture& f) {
             EXPECT_EQ(f.store->score().measures[0].barline, Barline::double_);
             EXPECT_EQ(f.store->score().measures[1].barline, Barline::double_);
         }},
        {"open repeat asks how far", PaletteKind::barlines, [](PaletteFixture& f) { f.selectMeasures({1}); },
         PaletteCells::barlines()[4].help,
         [](const PaletteFixture& f) { EXPECT_TRUE(f.store->dialogs.showOpenRepeat()); }},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        PaletteFixture fixture;
        c.arrange(fixture);
        // Built only after arrange has run, so the view must take its first state from the store
        // as it stands, not from a later notification.
        PaletteView view(paletteCells(c.palette), false, fixture.store);
        view.show();
        press(view, c.help);
        c.check(fixture);
    }
}

TEST(PaletteView, DimmedDotCannotBePressedAndNoButtonTakesFocus) {
    PaletteFixture fixture;
    // Set before the view exists, so the dot is already dimmed when its button first appears.
    fixture.store->setValue(Value::thirtysecond);
    PaletteView view(PaletteCells::values(), true, fixture.store);
    view.show();
    press(view, "Punto di valore");
    // press() has already asserted that the button exists, so a false here means the press was
    // refused and not that nothing was clicked.
    EXPECT_FALSE(fixture.store->input.inputDotted());
    // With Qt::NoFocus a click leaves the keyboard focus where it was, so typing can go on after a
    // press.
    for (PaletteButton* button : view.buttons()) EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST(PaletteView, RefreshOnlyReadsAndFollowsAnotherStore) {
    PaletteFixture first;
    PaletteFixture second;
    PaletteView view(PaletteCells::values(), false, first.store);
    // Attached after the view is built, so only the change below is counted. A view that wrote the
    // value back while refreshing would bring the count to 2.
    AssignmentCount counted(*first.store);
    first.store->setValue(Value::half);
    // The view showed the change and assigned nothing of its own.
    EXPECT_TRUE(view.button("Minima")->look().selected);
    EXPECT_EQ(counted.counts[InputField::inputValue], 1);
    // The second store still has its initial value, a quarter, while the first holds a half. The
    // selected button therefore shows which store the view is reading.
    view.setStore(second.store);
    EXPECT_TRUE(view.button("Semiminima")->look().selected);
    // A null store is a valid state: the view stays alive and hides its buttons.
    view.setStore(nullptr);
    // The view itself was never shown, so isVisible() would be false in any case. isVisibleTo()
    // asks whether the button would appear if the view did.
    EXPECT_FALSE(view.buttons().front()->isVisibleTo(&view));
}

TEST(EmbellishmentPickers, ChoosingCallsTheStoreAndRefreshWritesNothingBack) {
    PaletteFixture fixture;
    EmbellishmentPickers pickers(fixture.store);
    QComboBox& box = pickers.embellishments();
    EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
    // Items are found by the ornament's integer stored as item data, not by their text. findData
    // gives -1 when there is no match, and the check on the grip would then fail.
    const int grip = box.findData(static_cast<int>(Ornament::grip));
    // Qt emits activated for a choice made by the user, not for setCurrentIndex called from code.
    // Emitting it stands in for picking from the popup.
    emit box.activated(grip);
    EXPECT_EQ(fixture.store->input.inputOrnament(), Ornament::grip);

    AssignmentCount counted(*fixture.store);
    // The box shows birl4 under its general birl entry, so what it displays differs from what the
    // store holds. A refresh that wrote the box's value back would turn birl4 into birl and add a
    // second assignment.
    fixture.store->input.inputOrnament = Ornament::birl4;
    EXPECT_EQ(box.currentData().toInt(), static_cast<int>(Ornament::birl));
    EXPECT_EQ(counted.counts[InputField::inputOrnament], 1);
    // The line above has already touched the inputOrnament entry, so a size of 1 means that no
    // other field was assigned.
    EXPECT_EQ(counted.counts.size(), 1U);
}

TEST(EmbellishmentPickers, BirlPickerOffersTheFormsAfterTheNoteBefore) {
    PaletteFixture fixture;
    Score changed = fixture.store->score();
    // Two low A notes with the birl on the second, so that the note before it is a low A. That is
    // the case in which the forms with 3 and 5 are expected.
    changed.measures[2] = Measure({Note(Pitch::lowA, Value::quarter), Note(Pitch::lowA, Value::quarter)});
    changed.measures[2].notes[1].ornament = Ornament::birl;
    StoreTestAccess::setScore(*fixture.store, changed);
    EmbellishmentPickers pickers(fixture.store);
    // Nothing is selected yet, so there is no note whose forms could be offered.
    EXPECT_TRUE(pickers.variants().empty());
    fixture.store->select(fixture.noteID(2, 1));
    ASSERT_EQ(pickers.variants().size(), 1U);
    QComboBox* birl = pickers.variants()[0].box;
    ASSERT_EQ(birl->count(), 2);
    EXPECT_EQ(birl->itemText(0), "Birl a 3");
    EXPECT_EQ(birl->itemText(1), "Birl a 5");
    emit birl->activated(1);
    EXPECT_EQ(fixture.store->score().measures[2].notes[1].ornament, Ornament::birl5);
    // The menu stays on the note, and the picker shows its new form.
    ASSERT_EQ(pickers.variants().size(), 1U);
    // The list is asked for again instead of reusing birl, so this check does not depend on the
    // old box surviving the edit.
    EXPECT_EQ(pickers.variants()[0].box->currentIndex(), 1);
}

TEST(ToolRow, HandlesToggleTheFlagsAndTheTextButtonTheTool) {
    PaletteFixture fixture;
    ToolRow row(fixture.store);
    row.show();
    // Stands in for the palette windows' visibility. A kind never written reads as false, that is,
    // closed.
    std::map<PaletteKind, bool> flags;
    row.setFlags({[&](PaletteKind kind) { return flags[kind]; },
                  [&](PaletteKind kind, bool visible) {
                      // The flag is stored before the refresh because the row reads it back
                      // through the getter above. In the opposite order the tooltip would still
                      // describe the old state.
                      flags[kind] = visible;
                      row.refreshHandles();
                  }});
    QTest::mouseClick(&row.handle(PaletteKind::values), Qt::LeftButton);
    EXPECT_TRUE(flags[PaletteKind::values]);
    EXPECT_FALSE(flags[PaletteKind::tools]);
    EXPECT_EQ(row.handle(PaletteKind::values).toolTip(), "Chiudi la palette valori");
    EXPECT_EQ(row.handle(PaletteKind::tools).toolTip(), "Apri la palette strumenti in una finestra");
    // The first press takes the text tool and the second goes back to the note tool, so the button
    // works as a toggle.
    QTest::mouseClick(&row.textButton(), Qt::LeftButton);
    EXPECT_EQ(fixture.store->input.tool(), Tool::text);
    QTest::mouseClick(&row.textButton(), Qt::LeftButton);
    EXPECT_EQ(fixture.store->input.tool(), Tool::note);
    EXPECT_EQ(row.textButton().focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(row.handle(PaletteKind::tools).focusPolicy(), Qt::NoFocus);
}

TEST(ToolRow, ItemsStandSixteenApartAndEachHandlesBarAndButtonFour) {
    PaletteFixture fixture;
    ToolRow row(fixture.store);
    row.show();
    // The left edge of `w` and the right edge of what stands before it, in the row.
    const auto left = [&](const QWidget& w) { return w.mapTo(&row, QPoint()).x(); };
    // The edge is exclusive, x plus width, so subtracting it from a left edge gives the gap
    // itself. QRect::right() would be one less.
    const auto right = [&](const QWidget& w) { return left(w) + w.width(); };
    // Holds the right edge of the last item measured and moves along the row with each pass.
    int end = 8;  // the row's own margin
    for (PaletteKind kind : {PaletteKind::tools, PaletteKind::values, PaletteKind::barlines}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const QAbstractButton& button = row.handle(kind);
        const QWidget& handle = *button.parentWidget();
        // The first handle begins right at the margin, so its distance is 0. The later ones stand
        // 16 after the palette before them.
        EXPECT_EQ(left(handle) - end, kind == PaletteKind::tools ? 0 : 16);
        // The 3-wide bar, then the button.
        EXPECT_EQ(left(button) - left(handle), 3 + 4);
        EXPECT_EQ(right(button), right(handle));
        EXPECT_EQ(left(row.palette(kind)) - right(handle), 16);
        end = right(row.palette(kind));
    }
    // The bar before the text button, 3 wide, 16 from the barlines and from the "T".
    EXPECT_EQ(left(row.textButton()) - end, 16 + 3 + 16);
}

TEST(PaintedButtons, KeepTheirTints) {
    PaletteFixture fixture;
    ToolRow row(fixture.store);
    row.show();
    bool open = false;
    row.setFlags({[&](PaletteKind) { return open; }, [](PaletteKind, bool) {}});
    // Qualified because ToolRow has a palette(kind) of its own, which hides QWidget's palette().
    const QColor window = row.QWidget::palette().color(QPalette::Window);
    // A pixel of the plate beside the symbol, on the window's colour.
    const auto plate = [](QWidget& w, QPoint at) { return w.grab().toImage().pixelColor(at); };
    // Blends a translucent tint over the window's colour channel by channel. With alpha 0.15, a
    // tint channel of 100 on a window channel of 240 gives 15 + 204 = 219.
    const auto over = [&](const QColor& tint) {
        const double a = tint.alphaF();
        return QColor::fromRgbF(static_cast<float>(tint.redF() * a + window.redF() * (1 - a)),
                                static_cast<float>(tint.greenF() * a + window.greenF() * (1 - a)),
                                static_cast<float>(tint.blueF() * a + window.blueF() * (1 - a)));
    };
    // Allows 2 steps per channel for the rounding of blended colours to 8 bits.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    QAbstractButton& handle = row.handle(PaletteKind::values);
    EXPECT_TRUE(near(plate(handle, {9, 1}), over(Theme::withAlpha(Theme::secondary(), 0.15))));
    open = true;
    // Changing the local bool notifies nobody, so the row has to be told to ask again.
    row.refreshHandles();
    EXPECT_TRUE(near(plate(handle, {9, 1}), over(Theme::withAlpha(Theme::red(), 0.2))));

    QAbstractButton& text = row.textButton();
    EXPECT_EQ(plate(text, {2, 18}).rgb(), window.rgb());
    // No refresh is called here: the button has to follow the store's tool by itself.
    fixture.store->input.tool = Tool::text;
    EXPECT_TRUE(near(plate(text, {2, 18}), over(Theme::withAlpha(Theme::accent(), 0.3))));

    // A selected cell on the accent tint, the others clear; radius 7.
    for (PaletteButton* cell : row.palette(PaletteKind::values).buttons()) {
        SCOPED_TRACE(cell->cell().help);
        // Halfway down the left side, where the edge is straight and the rounding does not reach.
        const QColor side = plate(*cell, {1, cell->height() / 2});
        if (cell->look().selected)
            EXPECT_TRUE(near(side, over(Theme::withAlpha(Theme::accent(), 0.3))));
        else
            EXPECT_EQ(side.rgb(), window.rgb());
        // With a radius of 7 the arc's centre is at (7, 7). The middle of this pixel is about 9.2
        // away from it, so it lies outside the plate even when the cell is selected.
        EXPECT_EQ(plate(*cell, {0, 0}).rgb(), window.rgb()) << "rounded";
        EXPECT_EQ(cell->focusPolicy(), Qt::NoFocus);
    }
}

}  // namespace
}  // namespace skerrowin
