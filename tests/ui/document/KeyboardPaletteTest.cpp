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

// The box of the pixels of `image` that `inked` picks; empty when none.
QRect inkBox(const QImage& image, const std::function<bool(QColor)>& inked) {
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
    const std::vector<PaletteCell> values = PaletteCells::values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const char key = KeyCaps::numberRow[i];
        SCOPED_TRACE(std::string(1, key));
        const QImage cap = palette.cap(key)->grab().toImage();
        // The value palette's drawing alone, in the cap's 44 × 44 face,
        // 5 % smaller, the triplet 6 lower.
        QImage alone(cap.size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        {
            QPainter painter(&alone);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(0.95, 0.95);
            if (values[i].icon == CellIcon::triplet) painter.translate(0, 6);
            PaletteIcons::draw(painter, values[i], QSizeF(44, 44) / 0.95, Qt::black);
        }
        // Solid ink only: the digit in the corner is a lighter grey.
        const QRect drawn = inkBox(cap, [](QColor c) { return c.lightness() < 60; });
        const QRect expected = inkBox(alone, [](QColor c) { return c.alpha() > 191; });
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_LE(std::abs(drawn.left() - expected.left()), 1) << drawn.left() << " " << expected.left();
        EXPECT_LE(std::abs(drawn.right() - expected.right()), 1) << drawn.right() << " " << expected.right();
        EXPECT_LE(std::abs(drawn.top() - expected.top()), 1) << drawn.top() << " " << expected.top();
        EXPECT_LE(std::abs(drawn.bottom() - expected.bottom()), 1)
            << drawn.bottom() << " " << expected.bottom();
    }
}

TEST(KeyCapsTest, ANameShrinksToEightyPerCentThenIsCut) {
    const QFont font = Theme::font(11, QFont::Medium);
    const QFontMetricsF metrics(font);
    const QString name = QStringLiteral("Close throw on D");
    const double full = metrics.horizontalAdvance(name);
    struct Case {
        const char* what;
        double width;
        bool whole;
        double lowest;
        double highest;
    };
    const std::vector<Case> cases{
        {"room to spare", full + 10, true, 1, 1},
        {"just enough", full, true, 1, 1},
        {"a tenth too narrow", full * 0.9, true, 0.899, 0.901},
        {"at the limit", full * 0.8, true, 0.799, 0.801},
        {"too narrow even at 80 %", full * 0.6, false, 0.8, 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KeyCaps::FittedName fitted = KeyCaps::fitName(name, font, c.width);
        EXPECT_EQ(fitted.text == name, c.whole) << fitted.text.toStdString();
        EXPECT_GE(fitted.scale, c.lowest);
        EXPECT_LE(fitted.scale, c.highest);
        EXPECT_LE(metrics.horizontalAdvance(fitted.text) * fitted.scale, c.width + 0.01);
        if (!c.whole) {
            EXPECT_TRUE(fitted.text.endsWith(QChar(0x2026)));
        }
    }
}

TEST(KeyboardPaletteTest, ALetterCapsNameStaysOnOneLineAlongTheBottom) {
    KeyboardPalette palette;
    palette.show();
    // The cap with the widest name.
    const QFontMetricsF metrics(Theme::font(11, QFont::Medium));
    char widest = 'n';
    for (const KeyCaps::LetterRow& row : KeyCaps::letterRows)
        for (char key : row.keys)
            if (metrics.horizontalAdvance(KeyCaps::label(key)) >
                metrics.horizontalAdvance(KeyCaps::label(widest)))
                widest = key;
    ASSERT_GT(metrics.horizontalAdvance(KeyCaps::label(widest)), 67) << "no name needs more than a cap";
    const QImage cap = palette.cap(widest)->grab().toImage();
    // The letter at the top, the name's one line at the bottom (5 inside the
    // face, which leaves 2 for the drop), nothing between them.
    const int letterBottom = 6 + QFontMetrics(Theme::font(11, QFont::DemiBold)).height();
    const int nameTop = cap.height() - 2 - 6 - QFontMetrics(Theme::font(11, QFont::Medium)).height();
    const auto ink = [&](int top, int bottom) {
        return !inkBox(cap.copy(8, top, cap.width() - 16, bottom - top), [](QColor c) {
                    return c.lightness() < 128;
                }).isEmpty();
    };
    EXPECT_FALSE(ink(letterBottom, nameTop)) << KeyCaps::label(widest).toStdString();
    EXPECT_TRUE(ink(nameTop, cap.height() - 2 - 5));
}

TEST(KeyboardPaletteTest, ACapClickChangesNothing) {
    DocumentFixture f;
    f.fill(0, {Pitch::lowA, Pitch::b, Pitch::c});
    f.store->input.selection = f.store->score().measures[0].notes[1].id;
    int assignments = 0;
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
        EXPECT_EQ(clicked.count(), 0);
        EXPECT_FALSE(cap->isDown());
    }
    counting = {};
    EXPECT_EQ(assignments, 0);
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
        EXPECT_FALSE(palette.cap(key)->isPressed()) << key;
        EXPECT_EQ(palette.cap(key)->focusPolicy(), Qt::NoFocus) << key;
    }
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
