// The keyboard palette: its caps read the pages' key table, show the input
// state of the active store with the value palette's icons, and do nothing.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <set>

#include "model/Translations.h"
#include "store/InputState.h"
#include "tests/ui/document/DocumentFixtures.h"
#include "ui/common/Theme.h"
#include "ui/document/KeyCaps.h"
#include "ui/document/KeyboardPalette.h"
#include "ui/palettes/PaletteIcons.h"

namespace skerrowin::ui_test {
namespace {

// Every key the palette shows.
std::string allKeys() {
    // The number row comes first and the letter rows follow from top to bottom. The strings
    // expected of pressedKeys rely on this order.
    std::string keys(KeyCaps::numberRow);
    for (const KeyCaps::LetterRow& row : KeyCaps::letterRows) keys += row.keys;
    return keys;
}

// The keys drawn pressed for `store`.
std::string pressedKeys(const ScoreStore* store) {
    std::string pressed;
    // The result follows the order of the caps, not the order in which the state was set: triplet
    // entry on a new tune gives "30n", because 0 stands after 3 in the number row.
    for (char key : allKeys())
        if (KeyCaps::pressed(key, store)) pressed += key;
    return pressed;
}

TEST(KeyCapsTest, EveryCapIsAKeyOfThePagesAndLettersNameTheirEmbellishment) {
    for (char key : allKeys()) {
        SCOPED_TRACE(std::string(1, key));
        const std::optional<KeyCommand> command = KeyCaps::command(key);
        // The command is dereferenced below, so a cap without one ends the test.
        ASSERT_TRUE(command);
        if (key >= '0' && key <= '9') {
            EXPECT_EQ(command->kind, KeyCommand::Kind::valueKey);
            // Digit caps have no name, since they show an icon instead.
            EXPECT_EQ(KeyCaps::label(key), QString());
        } else {
            EXPECT_EQ(command->kind, KeyCommand::Kind::ornament);
            // This goes the full circle: the key gives a command, the command an embellishment,
            // and the embellishment must give back the same key. A letter wired to the wrong
            // embellishment fails here.
            EXPECT_EQ(Ornaments::key(command->ornament), key);
            EXPECT_EQ(
                KeyCaps::label(key),
                QString::fromStdString(Translations::translate(Ornaments::italianTitle(command->ornament))));
        }
    }
    // Every embellishment letter has its cap.
    const std::string keys = allKeys();
    // The loop above goes from caps to embellishments and cannot notice a letter without a cap;
    // this one goes the other way.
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
    // Each string holds the whole pressed state and not only what the case changed, so the
    // quarter's 3 and the n of no embellishment appear wherever the case leaves them alone. The
    // free gracenote replaces n with the digit 8.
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
        // A new fixture for every case keeps one case's input state out of the next.
        DocumentFixture f;
        c.set(*f.store);
        EXPECT_EQ(pressedKeys(f.store.get()), c.pressed);
    }
    // Without a store not even the defaults 3 and n are pressed.
    EXPECT_EQ(pressedKeys(nullptr), "");
}

// The box of the pixels of `image` that `inked` picks; empty when none.
QRect inkBox(const QImage& image, const std::function<bool(QColor)>& inked) {
    // Uniting a null rectangle with another gives the other one, so the first inked pixel starts
    // the box and later ones stretch it.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(KeyCapsTest, DigitCapsShowTheValuePalettesIcons) {
    // The number row names the value palette's cells in its own order: the
    // six values, the dot, the free gracenote, the tie and the triplet.
    const std::vector<PaletteCell> values = PaletteCells::values();
    // The loop indexes the number row by the position in the value palette, so the sizes must
    // agree first.
    ASSERT_EQ(values.size(), KeyCaps::numberRow.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const char key = KeyCaps::numberRow[i];
        SCOPED_TRACE(std::string(1, key));
        const std::optional<PaletteCell> icon = KeyCaps::icon(key);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->icon, values[i].icon);
        EXPECT_EQ(icon->code, values[i].code);
    }
    for (const KeyCaps::LetterRow& row : KeyCaps::letterRows)
        for (char key : row.keys) EXPECT_FALSE(KeyCaps::icon(key)) << key;
}

TEST(KeyboardPaletteTest, DigitCapsDrawTheValuePalettesIconsAt95PerCent) {
    KeyboardPalette palette;
    palette.show();
    // The number row and the value palette share one order, so index i names both the cap and the
    // drawing it must show.
    const std::vector<PaletteCell> values = PaletteCells::values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const char key = KeyCaps::numberRow[i];
        SCOPED_TRACE(std::string(1, key));
        const QImage cap = palette.cap(key)->grab().toImage();
        // The value palette's drawing alone, in the cap's 44 × 44 face,
        // 5 % smaller, the triplet 6 lower.
        QImage alone(cap.size(), QImage::Format_ARGB32_Premultiplied);
        // On a transparent ground the alpha alone tells ink from background.
        alone.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&alone);
            painter.setRenderHint(QPainter::Antialiasing);
            // Everything drawn after this is 0.95 of its size. The size given to draw() is divided
            // by 0.95, about 46.3, so that on the image it covers the full 44 pixels again.
            painter.scale(0.95, 0.95);
            // The shift comes after the scaling and is therefore scaled too: 6 units move the
            // triplet down by 5.7 pixels.
            if (values[i].icon == CellIcon::triplet) painter.translate(0, 6);
            PaletteIcons::draw(painter, values[i], QSizeF(44, 44) / 0.95, Qt::black);
        }
        // Solid ink only: the digit in the corner is a lighter grey.
        const QRect drawn = inkBox(cap, [](QColor c) { return c.lightness() < 60; });
        // The two thresholds cut soft edges at nearly the same place: black at alpha 192 over
        // white leaves a lightness of about 63, close to the limit of 60 used for the cap.
        const QRect expected = inkBox(alone, [](QColor c) { return c.alpha() > 191; });
        // Without ink in the reference the comparison of edges would mean nothing.
        ASSERT_FALSE(expected.isEmpty());
        // One pixel of play on each side allows for antialiased edges that round differently on
        // the two surfaces.
        EXPECT_LE(std::abs(drawn.left() - expected.left()), 1) << drawn.left() << " " << expected.left();
        EXPECT_LE(std::abs(drawn.right() - expected.right()), 1) << drawn.right() << " " << expected.right();
        EXPECT_LE(std::abs(drawn.top() - expected.top()), 1) << drawn.top() << " " << expected.top();
        EXPECT_LE(std::abs(drawn.bottom() - expected.bottom()), 1)
            << drawn.bottom() << " " << expected.bottom();
    }
}

// The face of an unpressed letter cap: the cap less the 2 pixels it drops
// into when pressed.
const QRectF letterFace(0, 0, 67, 51);

TEST(KeyCapsTest, ANameWrapsThenShrinksToEightyPerCentThenIsCut) {
    const QFont font = KeyCaps::nameFont();
    const QFontMetricsF metrics(font);
    const QString name = QStringLiteral("Close throw on D");
    // The rooms below are fractions of these measured sizes and not fixed pixels, so the cases
    // hold whatever font the platform supplies.
    const double full = metrics.horizontalAdvance(name);
    const double line = metrics.height();
    const double closeThrow = metrics.horizontalAdvance(QStringLiteral("Close throw"));
    struct Case {
        const char* what;
        QSizeF room;
        QStringList lines;  // empty: cut
        // The scale must lie between these two. They are equal where the result is exact; a shrunk
        // name may end up to 0.01 below the ideal 0.9.
        double lowest;
        double highest;
    };
    // The cases follow the order of preference: one line at full size, then two lines where the
    // height allows, then a smaller scale down to 0.8, and only then a cut. A room one line high
    // cannot wrap, so at 0.9 of the width the name shrinks at once, and at 0.6 it is still too
    // wide at 0.8 and is cut.
    const std::vector<Case> cases{
        {"one line with room to spare", {full + 10, line}, {name}, 1, 1},
        {"one line just wide enough", {full, line}, {name}, 1, 1},
        {"too narrow for one line: two at full size",
         {closeThrow, 2 * line},
         {QStringLiteral("Close throw"), QStringLiteral("on D")},
         1,
         1},
        {"one line high and a tenth too narrow: shrunk", {full * 0.9, line}, {name}, 0.89, 0.9},
        {"one line high, at the limit", {full * 0.8, line}, {name}, 0.8, 0.8},
        {"two lines a tenth too low: shrunk",
         {closeThrow, 2 * line * 0.9},
         {QStringLiteral("Close throw"), QStringLiteral("on D")},
         0.89,
         0.9},
        {"one line high, too narrow even at 80 %", {full * 0.6, line}, {}, 0.8, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KeyCaps::FittedName fitted = KeyCaps::fitName(name, font, c.room);
        if (c.lines.isEmpty()) {
            ASSERT_EQ(fitted.lines.size(), 1);
            EXPECT_TRUE(fitted.lines.front().endsWith(QChar(0x2026))) << fitted.lines.front().toStdString();
        } else {
            EXPECT_EQ(fitted.lines, c.lines);
        }
        EXPECT_GE(fitted.scale, c.lowest);
        EXPECT_LE(fitted.scale, c.highest);
        // The metrics are those of the full-size font, so a width is multiplied by the scale to
        // get what is drawn. The 0.01 absorbs rounding.
        for (const QString& shown : fitted.lines)
            EXPECT_LE(metrics.horizontalAdvance(shown) * fitted.scale, c.room.width() + 0.01);
        EXPECT_LE(static_cast<double>(fitted.lines.size()) * line * fitted.scale, c.room.height() + 0.01);
    }
    // Cut on its second line when it needs three even at 80 %: "Close",
    // "throw", "on D".
    const double throwOn = metrics.horizontalAdvance(QStringLiteral("throw on"));
    // At 80 % the width is just short of "throw on", so "on" cannot join the second line, and the
    // height leaves no third line for it. The name is therefore cut after "throw".
    const QSizeF twoNarrowLines((throwOn - 0.5) * 0.8, 2 * line * 0.8);
    const KeyCaps::FittedName cut = KeyCaps::fitName(name, font, twoNarrowLines);
    EXPECT_EQ(cut.scale, 0.8);
    ASSERT_EQ(cut.lines.size(), 2);
    EXPECT_EQ(cut.lines[0], QStringLiteral("Close"));
    EXPECT_TRUE(cut.lines[1].startsWith(QStringLiteral("throw"))) << cut.lines[1].toStdString();
    EXPECT_TRUE(cut.lines[1].endsWith(QChar(0x2026))) << cut.lines[1].toStdString();
    EXPECT_LE(metrics.horizontalAdvance(cut.lines[1]) * 0.8, twoNarrowLines.width() + 0.01);
}

// Every embellishment's name, in both languages, in the box a cap has for it.
TEST(KeyCapsTest, EveryNameFitsItsCapWhole) {
    const QFont font = KeyCaps::nameFont();
    const QFontMetricsF metrics(font);
    // The box comes from the same function for any face, so this checks the room left under the
    // letter on a 67 x 51 cap.
    const QRectF box = KeyCaps::nameBox(letterFace);
    // Two lines of the name's font fit under the letter.
    EXPECT_GE(box.height(), 2 * metrics.height());
    for (const char* language : {"it", "en"}) {
        for (Ornament ornament : Ornaments::menuOrder) {
            const QString name =
                QString::fromStdString(Translations::translate(Ornaments::italianTitle(ornament), language));
            SCOPED_TRACE(language + std::string(" ") + name.toStdString());
            const KeyCaps::FittedName fitted = KeyCaps::fitName(name, font, box.size());
            // Joining the lines with spaces must give back the name exactly; an ellipsis or a lost
            // word would break the match.
            EXPECT_EQ(fitted.lines.join(u' '), name) << "cut";
            EXPECT_LE(static_cast<double>(fitted.lines.size()) * metrics.height() * fitted.scale,
                      box.height() + 1e-9);
            for (const QString& line : fitted.lines)
                EXPECT_LE(metrics.horizontalAdvance(line) * fitted.scale, box.width() + 1e-9)
                    << line.toStdString();
            // A name that fits on one line as it is must be neither wrapped nor shrunk.
            if (metrics.horizontalAdvance(name) <= box.width()) {
                EXPECT_EQ(fitted.lines.size(), 1);
                EXPECT_EQ(fitted.scale, 1);
            }
        }
    }
}

// The runs of rows of `image` between `top` and `bottom` that hold dark ink,
// as (first row, last row).
std::vector<std::pair<int, int>> inkBands(const QImage& image, int top, int bottom) {
    std::vector<std::pair<int, int>> bands;
    for (int y = top; y < bottom; ++y) {
        bool inked = false;
        // One dark pixel is enough to count the row, so the scan across stops there.
        for (int x = 0; x < image.width() && !inked; ++x) inked = image.pixelColor(x, y).lightness() < 128;
        if (!inked) continue;
        // A row directly under the last band extends it, and any gap starts a new one: dark rows
        // 3, 4, 5 and 9 give (3, 5) and (9, 9).
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.emplace_back(y, y);
    }
    return bands;
}

TEST(KeyboardPaletteTest, ALongNameWrapsOntoASecondLineUnderTheLetter) {
    KeyboardPalette palette;
    palette.show();
    // Inside the unpressed face (67 x 51) and its padding of 5; the name
    // below the letter (10.5 high) and the 2 between them.
    const QRect inside(5, 5, 57, 41);
    // The letter and the gap take 12.5, rounded up to 13, so the strip below starts at row 18 and
    // holds no part of the letter.
    const int nameTop = inside.top() + 13;
    const QFontMetricsF metrics(Theme::font(11, QFont::Medium));
    int wrapped = 0;
    for (const KeyCaps::LetterRow& row : KeyCaps::letterRows)
        for (char key : row.keys) {
            const QString name = KeyCaps::label(key);
            SCOPED_TRACE(name.toStdString());
            const QImage cap = palette.cap(key)->grab().toImage();
            // Whether a name must wrap is worked out from its width, so the test follows the
            // translations without a list of long names.
            const bool wide = metrics.horizontalAdvance(name) > inside.width();
            wrapped += wide ? 1 : 0;
            // Since bottom() is the last row inside, 45 here, the strip has 46 - 18 = 28 rows.
            const QImage below =
                cap.copy(inside.left(), nameTop, inside.width(), inside.bottom() + 1 - nameTop);
            const std::vector<std::pair<int, int>> bands = inkBands(below, 0, below.height());
            // Each line of text makes one band of ink, and the clear rows between two lines
            // separate them.
            EXPECT_EQ(bands.size(), wide ? 2u : 1u);
            // The last line stands on the bottom of the padding; nothing of
            // the name goes past its right edge.
            ASSERT_FALSE(bands.empty());
            // The last ink must be within the bottom 5 of the strip's rows, which leaves room for
            // names without descenders.
            EXPECT_GE(bands.back().second, below.height() - 5);
            // These 3 columns start just past the padding's inner edge, where a name that was too
            // wide would spill over.
            const QImage right = cap.copy(inside.right() + 1, nameTop, 3, inside.bottom() - nameTop);
            EXPECT_TRUE(inkBands(right, 0, right.height()).empty());
        }
    // If the names became short or the font narrow, no cap would wrap and the checks above would
    // pass without testing it.
    EXPECT_GE(wrapped, 5) << "the test needs names wider than a cap";
}

TEST(KeyboardPaletteTest, ACapClickChangesNothing) {
    DocumentFixture f;
    f.fill(0, {Pitch::lowA, Pitch::b, Pitch::c});
    f.store->input.selection = f.store->score().measures[0].notes[1].id;
    int assignments = 0;
    // The count starts before the palette gets the store, so an assignment made while attaching
    // would be caught as well as one made by a click. The subscription lasts as long as this
    // variable holds it.
    Subscription counting = f.store->subscribe(FieldSet::all(), [&](FieldId) { ++assignments; });
    KeyboardPalette palette;
    palette.setStore(f.store);
    palette.show();
    const Score before = f.store->score();
    for (char key : allKeys()) {
        SCOPED_TRACE(std::string(1, key));
        KeyCap* cap = palette.cap(key);
        QSignalSpy clicked(cap, &QAbstractButton::clicked);
        QTest::mouseClick(cap, Qt::LeftButton);
        // The cap is a button, but a click on it must neither emit clicked nor leave it held down.
        EXPECT_EQ(clicked.count(), 0);
        EXPECT_FALSE(cap->isDown());
    }
    // Dropping the subscription ends the counting before the results are read.
    counting = {};
    EXPECT_EQ(assignments, 0);
    // The score is compared as a whole with the copy taken before the clicks, and the empty undo
    // stack shows that no edit was made and then reverted.
    EXPECT_EQ(f.store->score(), before);
    EXPECT_TRUE(f.store->undoStack().empty());
    EXPECT_EQ(f.store->input.inputValue(), Value::quarter);
    EXPECT_EQ(f.store->input.inputOrnament(), Ornament::none);
}

TEST(KeyboardPaletteTest, FollowsTheStoreItIsGiven) {
    DocumentFixture first;
    DocumentFixture second;
    second.store->input.inputValue = Value::half;
    KeyboardPalette palette;
    palette.show();
    for (char key : allKeys()) {
        // Before a store is given no cap is pressed.
        EXPECT_FALSE(palette.cap(key)->isPressed()) << key;
        // A cap that took the focus on a click would draw the keyboard away from the pages.
        EXPECT_EQ(palette.cap(key)->focusPolicy(), Qt::NoFocus) << key;
    }
    palette.setStore(first.store);
    EXPECT_TRUE(palette.cap('3')->isPressed());
    // The palette is not given the store again: it has to hear the change by itself, pressing 5
    // and letting 3 go.
    first.store->input.inputValue = Value::sixteenth;
    EXPECT_TRUE(palette.cap('5')->isPressed());
    EXPECT_FALSE(palette.cap('3')->isPressed());

    palette.setStore(second.store);
    EXPECT_TRUE(palette.cap('2')->isPressed());
    // The first store changes after the switch. If the palette still listened to it, the cap of
    // the whole note would light up.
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
    // This cap is not pressed, so it serves as the raised one to compare with.
    const QImage raised = palette.cap('e')->grab().toImage();
    // The raised cap's outline runs along its top row; the pressed one has
    // dropped below it. Inside, the pressed face is dark.
    const QPoint top(30, 0);
    EXPECT_NE(pressed.pixelColor(top), raised.pixelColor(top));
    // The corner lies outside the cap's rounded outline, so equal colours mean that the top row
    // shows only background.
    EXPECT_EQ(pressed.pixelColor(top), pressed.pixelColor(QPoint(0, 0)));
    const QPoint inside(60, 30);
    // The limits of 80 and 150 lie far apart, so the exact tint can change without breaking the
    // test as long as pressed stays dark and raised stays light.
    EXPECT_LT(pressed.pixelColor(inside).lightness(), 80);
    EXPECT_GT(raised.pixelColor(inside).lightness(), 150);
}

}  // namespace
}  // namespace skerrowin::ui_test
