// The keyboard palette: its caps read the pages' key table, show the input
// state of the active store and do what their keys do.
#include <gtest/gtest.h>

#include <QTest>
#include <set>

#include "model/Translations.h"
#include "store/InputState.h"
#include "tests/ui/document/DocumentFixtures.h"
#include "ui/document/KeyCaps.h"
#include "ui/document/KeyboardPalette.h"

namespace skerrowin::ui_test {
namespace {

// Every key the palette shows.
std::string allKeys() {
    std::string keys(KeyCaps::numberRow);
    for (const KeyCaps::LetterRow& row : KeyCaps::letterRows) keys += row.keys;
    return keys;
}

// The keys drawn pressed for `store`.
std::string pressedKeys(const ScoreStore* store) {
    std::string pressed;
    for (char key : allKeys())
        if (KeyCaps::pressed(key, store)) pressed += key;
    return pressed;
}

TEST(KeyCapsTest, EveryCapIsAKeyOfThePagesAndLettersNameTheirEmbellishment) {
    for (char key : allKeys()) {
        SCOPED_TRACE(std::string(1, key));
        const std::optional<KeyCommand> command = KeyCaps::command(key);
        ASSERT_TRUE(command);
        if (key >= '0' && key <= '9') {
            EXPECT_EQ(command->kind, KeyCommand::Kind::valueKey);
            EXPECT_EQ(KeyCaps::label(key), QString());
        } else {
            EXPECT_EQ(command->kind, KeyCommand::Kind::ornament);
            EXPECT_EQ(Ornaments::key(command->ornament), key);
            EXPECT_EQ(
                KeyCaps::label(key),
                QString::fromStdString(Translations::translate(Ornaments::italianTitle(command->ornament))));
        }
    }
    // Every embellishment letter has its cap.
    const std::string keys = allKeys();
    for (char letter : Ornaments::keys) EXPECT_NE(keys.find(letter), std::string::npos) << letter;
    EXPECT_EQ(KeyCaps::label('n'),
              QString::fromStdString(Translations::translate(Ornaments::italianTitle(Ornament::none))));
}

TEST(KeyCapsTest, PressedCapsShowTheInputState) {
    struct Case {
        const char* what;
        std::function<void(ScoreStore&)> set;
        std::string pressed;
    };
    const std::vector<Case> cases{
        {"a new tune: the quarter and no embellishment", [](ScoreStore&) {}, "3n"},
        {"the eighth and the dot",
         [](ScoreStore& s) {
             s.input.inputValue = Value::eighth;
             s.input.inputDotted = true;
         },
         "47n"},
        {"the G gracenote", [](ScoreStore& s) { s.input.inputOrnament = Ornament::graceG; }, "3w"},
        {"the free gracenote has no letter",
         [](ScoreStore& s) { s.input.inputOrnament = Ornament::freeGrace; }, "38"},
        {"triplet entry", [](ScoreStore& s) { s.input.inputTriplet = true; }, "30n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentFixture f;
        c.set(*f.store);
        EXPECT_EQ(pressedKeys(f.store.get()), c.pressed);
    }
    EXPECT_EQ(pressedKeys(nullptr), "");
}

TEST(KeyboardPaletteTest, ACapClickDoesWhatItsKeyDoes) {
    for (char key : std::string("4708wgn")) {
        SCOPED_TRACE(std::string(1, key));
        DocumentFixture clicked;
        DocumentFixture typed;
        for (DocumentFixture* f : {&clicked, &typed}) {
            f->fill(0, {Pitch::lowA, Pitch::b, Pitch::c});
            f->store->input.selection = f->store->score().measures[0].notes[1].id;
        }
        KeyboardPalette palette;
        palette.setStore(clicked.store);
        palette.show();
        QTest::mouseClick(palette.cap(key), Qt::LeftButton);
        CanvasKeys::handle(KeyCaps::press(key), *typed.store);

        const Note& note = clicked.store->score().measures[0].notes[1];
        const Note& expected = typed.store->score().measures[0].notes[1];
        EXPECT_EQ(note.value, expected.value);
        EXPECT_EQ(note.dotted, expected.dotted);
        EXPECT_EQ(note.ornament, expected.ornament);
        EXPECT_EQ(clicked.store->input.inputValue(), typed.store->input.inputValue());
        EXPECT_EQ(clicked.store->input.inputOrnament(), typed.store->input.inputOrnament());
        EXPECT_EQ(clicked.store->undoStack().size(), typed.store->undoStack().size());
        EXPECT_EQ(palette.cap(key)->isPressed(), KeyCaps::pressed(key, clicked.store.get()));
    }
}

TEST(KeyboardPaletteTest, FollowsTheStoreItIsGiven) {
    DocumentFixture first;
    DocumentFixture second;
    second.store->input.inputValue = Value::half;
    KeyboardPalette palette;
    palette.show();
    for (char key : allKeys()) {
        EXPECT_FALSE(palette.cap(key)->isPressed()) << key;
        EXPECT_EQ(palette.cap(key)->focusPolicy(), Qt::NoFocus) << key;
    }
    QTest::mouseClick(palette.cap('4'), Qt::LeftButton);

    palette.setStore(first.store);
    EXPECT_TRUE(palette.cap('3')->isPressed());
    first.store->input.inputValue = Value::sixteenth;
    EXPECT_TRUE(palette.cap('5')->isPressed());
    EXPECT_FALSE(palette.cap('3')->isPressed());

    palette.setStore(second.store);
    EXPECT_TRUE(palette.cap('2')->isPressed());
    first.store->input.inputValue = Value::whole;
    EXPECT_FALSE(palette.cap('1')->isPressed());
}

TEST(KeyboardPaletteTest, APressedCapIsDrawnLowerAndTinted) {
    DocumentFixture f;
    f.store->input.inputOrnament = Ornament::graceG;
    KeyboardPalette palette;
    palette.setStore(f.store);
    palette.show();
    const QImage pressed = palette.cap('w')->grab().toImage();
    const QImage raised = palette.cap('e')->grab().toImage();
    // The raised cap's outline runs along its top row; the pressed one has
    // dropped below it. Inside, the pressed face is dark.
    const QPoint top(30, 0);
    EXPECT_NE(pressed.pixelColor(top), raised.pixelColor(top));
    EXPECT_EQ(pressed.pixelColor(top), pressed.pixelColor(QPoint(0, 0)));
    const QPoint inside(60, 30);
    EXPECT_LT(pressed.pixelColor(inside).lightness(), 80);
    EXPECT_GT(raised.pixelColor(inside).lightness(), 150);
}

}  // namespace
}  // namespace skerrowin::ui_test
