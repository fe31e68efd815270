// The keys of the score pages: the table from a key press to its command, and
// what each command does to the store.
#include <gtest/gtest.h>

#include "store/InputState.h"
#include "tests/store/StoreTestAccess.h"
#include "tests/ui/document/DocumentFixtures.h"
#include "ui/document/CanvasKeys.h"

namespace skerrowin::ui_test {
namespace {

using Kind = KeyCommand::Kind;

// Checks the keyboard of the score pages in two stages. CanvasKeys::command turns a key press into
// a command, or into nothing when the key has no meaning there, and is tested without a store.
// CanvasKeys::handle and CanvasKeys::perform then act on a real store from DocumentFixture, and
// the tests read the result from its score and input state. handle also reports whether it took
// the key.
KeyPress typed(char c, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
    // Qt has one key code per letter, whatever its case: 'b' and 'B' both give Qt::Key_A + 1,
    // which is Qt::Key_B. Digits keep their character code, which is also Qt's code for them.
    const int key = c >= 'a' && c <= 'z'   ? Qt::Key_A + (c - 'a')
                    : c >= 'A' && c <= 'Z' ? Qt::Key_A + (c - 'A')
                                           : c;
    return {key, QString(QChar(c)), modifiers, repeat};
}

TEST(CanvasKeysTest, EveryEmbellishmentLetterChoosesItsEmbellishment) {
    // Goes through the menu's own list, so an embellishment added there without a letter fails at
    // the ASSERT.
    for (Ornament o : Ornaments::menuOrder) {
        const std::optional<char> letter = Ornaments::key(o);
        ASSERT_TRUE(letter);
        SCOPED_TRACE(std::string(1, *letter));
        const KeyCommand expected{Kind::ornament, 0, o};
        EXPECT_EQ(CanvasKeys::command(typed(*letter)), expected);
        // Caps Lock: upper-case text without a modifier.
        EXPECT_EQ(CanvasKeys::command(typed(static_cast<char>(*letter - 'a' + 'A'))), expected);
        // A held modifier, Shift included, makes the letter no command, unlike the capital typed
        // with Caps Lock above.
        for (Qt::KeyboardModifiers held :
             {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
            EXPECT_EQ(CanvasKeys::command(typed(*letter, held)), std::nullopt);
        // Holding a letter down must not choose again and again.
        EXPECT_EQ(CanvasKeys::command(typed(*letter, Qt::NoModifier, true)), std::nullopt);
    }
    // Letters that belong to no embellishment have to stay without a command.
    for (char unused : {'h', 'i', 'j', 'k', 'l', 'm', 'o', 'p', 'u', 'y'})
        EXPECT_EQ(CanvasKeys::command(typed(unused)), std::nullopt) << unused;
}

TEST(CanvasKeysTest, EveryDigitIsAValueKey) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        SCOPED_TRACE(std::string(1, digit));
        const KeyCommand expected{Kind::valueKey, digit - '0'};
        EXPECT_EQ(CanvasKeys::command(typed(digit)), expected);
        // Qt marks digits of the numeric pad with KeypadModifier, which must not count as a held
        // modifier.
        EXPECT_EQ(CanvasKeys::command(typed(digit, Qt::KeypadModifier)), expected);
        EXPECT_EQ(CanvasKeys::command(typed(digit, Qt::ControlModifier)), std::nullopt);
        EXPECT_EQ(CanvasKeys::command(typed(digit, Qt::NoModifier, true)), std::nullopt);
    }
    // A letter outside a to z must find no command.
    EXPECT_EQ(CanvasKeys::command({Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier, false}),
              std::nullopt);
}

TEST(CanvasKeysTest, SpaceDeleteAndArrowsRepeatAndTakeShiftForNudging) {
    struct Case {
        const char* what;
        KeyPress press;
        KeyCommand command;
    };
    // Unlike letters and digits, these keys also work while repeating. Shift changes only left and
    // right, from moving the selection to nudging; with up it still raises. The number is the
    // direction, -1 for left and 1 for right.
    const std::vector<Case> cases{
        {"space", {Qt::Key_Space, " ", Qt::NoModifier, false}, {Kind::togglePlay}},
        {"space repeated", {Qt::Key_Space, " ", Qt::NoModifier, true}, {Kind::togglePlay}},
        {"backspace", {Qt::Key_Backspace, "\b", Qt::NoModifier, false}, {Kind::deleteSelected}},
        {"forward delete", {Qt::Key_Delete, "", Qt::NoModifier, false}, {Kind::deleteSelected}},
        {"up", {Qt::Key_Up, "", Qt::NoModifier, false}, {Kind::raise}},
        {"up with Shift", {Qt::Key_Up, "", Qt::ShiftModifier, false}, {Kind::raise}},
        {"down repeated", {Qt::Key_Down, "", Qt::NoModifier, true}, {Kind::lower}},
        {"left", {Qt::Key_Left, "", Qt::NoModifier, false}, {Kind::moveSelection, -1}},
        {"right repeated", {Qt::Key_Right, "", Qt::NoModifier, true}, {Kind::moveSelection, 1}},
        {"Shift left", {Qt::Key_Left, "", Qt::ShiftModifier, false}, {Kind::nudge, -1}},
        {"Shift right repeated", {Qt::Key_Right, "", Qt::ShiftModifier, true}, {Kind::nudge, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CanvasKeys::command(c.press), c.command);
    }
    EXPECT_EQ(CanvasKeys::command({Qt::Key_Return, "\r", Qt::NoModifier, false}), std::nullopt);
    EXPECT_EQ(CanvasKeys::command({Qt::Key_Escape, "\x1b", Qt::NoModifier, false}), std::nullopt);
}

TEST(CanvasKeysTest, CommandsReachTheStore) {
    DocumentFixture f;
    f.fill(0, {Pitch::c, Pitch::d});
    ScoreStore& store = *f.store;
    EXPECT_TRUE(CanvasKeys::handle(typed('4'), store));
    EXPECT_EQ(store.input.inputValue(), Value::eighth);
    EXPECT_TRUE(CanvasKeys::handle(typed('w'), store));
    EXPECT_EQ(store.input.inputOrnament(), Ornament::graceG);

    // Right selects the first note, up raises it, Shift right nudges it.
    EXPECT_TRUE(CanvasKeys::handle({Qt::Key_Right, "", Qt::NoModifier, false}, store));
    const Uuid first = store.score().measures[0].notes[0].id;
    EXPECT_EQ(store.input.selection(), first);
    EXPECT_TRUE(CanvasKeys::handle({Qt::Key_Up, "", Qt::NoModifier, false}, store));
    // One step up takes the note from c to d.
    EXPECT_EQ(store.score().measures[0].notes[0].pitch, Pitch::d);
    EXPECT_TRUE(CanvasKeys::handle({Qt::Key_Right, "", Qt::ShiftModifier, false}, store));
    EXPECT_EQ(store.score().measures[0].notes[0].dx, 1);
    EXPECT_TRUE(CanvasKeys::handle({Qt::Key_Delete, "", Qt::NoModifier, false}, store));
    // Measure 0 began with two notes, so one is left after the delete.
    EXPECT_EQ(store.score().measures[0].notes.size(), 1u);

    // While a text is edited on the page, every key goes to its field.
    store.input.editingText = PageTextTarget{PageTextField::title, 0};
    EXPECT_FALSE(CanvasKeys::handle(typed('5'), store));
    EXPECT_FALSE(CanvasKeys::handle({Qt::Key_Up, "", Qt::NoModifier, false}, store));
    // Still the eighth chosen with '4', so the refused '5' changed nothing.
    EXPECT_EQ(store.input.inputValue(), Value::eighth);
}

TEST(CanvasKeysTest, UpAndDownLiftASelectedEndingInsteadOfThePitch) {
    DocumentFixture f;
    f.fill(0, {Pitch::c});
    ScoreStore& store = *f.store;
    // The score is changed as a copy and put back whole through StoreTestAccess.
    Score changed = store.score();
    changed.measures[1].ending = 1;
    changed.measures[1].endingText = "1.";
    StoreTestAccess::setScore(store, changed);
    store.select(store.score().measures[0].notes[0].id);
    // Note and ending are now both selected, which is the case in question: the ending must take
    // the keys and the note keep its pitch.
    store.input.selectedEnding = store.score().measures[1].id;
    CanvasKeys::perform({Kind::raise}, store);
    CanvasKeys::perform({Kind::raise}, store);
    CanvasKeys::perform({Kind::lower}, store);
    // Two raises and one lower make one step up in all, yet the lift reads 2: it does not count
    // key presses.
    EXPECT_EQ(store.score().measures[1].endingLift, 2);
    EXPECT_EQ(store.score().measures[0].notes[0].pitch, Pitch::c);
}

}  // namespace
}  // namespace skerrowin::ui_test
