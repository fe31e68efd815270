/*
 * Lays out the tool row: three pairs of handle and inline palette, then the text button. Two
 * sources feed it. The store's tool drives the text button through a subscription, while the
 * palette flags drive the handles and are read again only when setFlags() or refreshHandles() is
 * called. A click on a handle only asks the flags for a change, and its look follows at the next
 * refreshHandles(). The inline palettes watch the store themselves.
 */
#include "ui/palettes/ToolRow.h"

#include <QHBoxLayout>
#include <QPainter>

#include "model/Translations.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"
#include "ui/common/PaintedButton.h"
#include "ui/common/Symbols.h"
#include "ui/common/Theme.h"

namespace skerrowin {

namespace {

// Between the row's items: the handles, the palettes, the bar and the "T".
constexpr int itemSpacing = 16;

// Indexed by the value of PaletteKind, so the order has to match the enum. The names are Italian
// translation keys, not finished text.
constexpr std::array<std::string_view, 3> paletteNames{"strumenti", "valori", "stanghette"};

QString translated(std::string_view italian) {
    return QString::fromStdString(Translations::translate(italian));
}

using Theme::withAlpha;

// The 3 × 40 bar that stands before each handle's button and before the text
// button.
class SeparatorBar final : public QWidget {
public:
    explicit SeparatorBar(QWidget* parent) : QWidget(parent) { setFixedSize(3, 40); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintPlate(painter, {QRectF(rect()), 1.5, Theme::secondary()});
    }
};

// A palette's handle button: its symbol on a rounded tint, red while the
// palette's window is shown.
class HandleButton final : public PaintedButton {
public:
    explicit HandleButton(QWidget* parent) : PaintedButton(QSize(18, 18), Focus::none, parent) {}
    // Sets only what the button paints; whether the window is shown is decided by the flags that
    // refreshHandles() reads.
    void setOpen(bool open) {
        open_ = open;
        update();
    }

protected:
    Look paintedLook() const override {
        return {{{}, 4, open_ ? withAlpha(Theme::red(), 0.2) : withAlpha(Theme::secondary(), 0.15)}};
    }
    void paintContent(QPainter& painter, const QRectF&) override {
        // The symbol is smaller than the 18-wide button and centred in it: (18 - 12) / 2 = 3 from
        // each edge.
        constexpr int side = 12;
        painter.drawPixmap(
            (width() - side) / 2, (height() - side) / 2,
            Symbols::pixmap(ToolRowTexts::handleSymbol(open_), open_ ? Theme::red() : Theme::label(), side));
    }

private:
    bool open_ = false;
};

// A palette's handle: the separator bar and, 4 apart, the button.
QWidget* groupHandle(HandleButton* button, QWidget* parent) {
    auto* group = new QWidget(parent);
    auto* pair = new QHBoxLayout(group);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(4);
    pair->addWidget(new SeparatorBar(group), 0, Qt::AlignVCenter);
    button->setParent(group);
    pair->addWidget(button, 0, Qt::AlignVCenter);
    return group;
}

// The "T" of the text tool, on the accent tint while the tool is on.
class TextToolButton final : public PaintedButton {
public:
    explicit TextToolButton(QWidget* parent) : PaintedButton(QSize(36, 36), Focus::none, parent) {}
    void setOn(bool on) {
        on_ = on;
        update();
    }

protected:
    Look paintedLook() const override { return {{{}, 7, on_ ? withAlpha(Theme::accent(), 0.3) : QColor()}}; }
    void paintContent(QPainter& painter, const QRectF& face) override {
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setPixelSize(20);
        serif.setWeight(QFont::DemiBold);
        painter.setFont(serif);
        painter.setPen(Theme::label());
        painter.drawText(face, Qt::AlignCenter, QStringLiteral("T"));
    }

private:
    bool on_ = false;
};

}  // namespace

// Sentence and palette name are translated apart, then the name replaces the first "%@". For the
// tools palette while hidden, the Italian text reads "Apri la palette strumenti in una finestra".
// A translation without the placeholder is returned as it is.
std::string ToolRowTexts::handleHelp(PaletteKind kind, bool visible, std::string_view language) {
    std::string text = Translations::translate(
        visible ? "Chiudi la palette %@" : "Apri la palette %@ in una finestra", language);
    const std::string name = Translations::translate(paletteNames[static_cast<std::size_t>(kind)], language);
    if (const std::size_t at = text.find("%@"); at != std::string::npos) text.replace(at, 2, name);
    return text;
}

std::string_view ToolRowTexts::handleSymbol(bool visible) {
    return visible ? "rectangle.on.rectangle.slash" : "rectangle.on.rectangle";
}

std::string_view ToolRowTexts::textToolHelp() {
    return "Testo: clicca sulla pagina per scrivere, la maniglia permette di spostarlo. Clicca di nuovo la T "
           "per tornare allo strumento di prima";
}

// The text tool acts as a switch over whichever tool was in use: with the tools palette on some
// tool, the first call goes to text and the second returns to that same tool.
void toggleTextTool(ScoreStore& store) {
    if (store.input.tool() == Tool::text) {
        store.input.tool = store.input.toolBeforeText;
        return;
    }
    // Has to come before the switch: read afterwards, the tool would already be text, and the way
    // back would lead to text again.
    store.input.toolBeforeText = store.input.tool();
    store.input.tool = Tool::text;
}

std::vector<PaletteCell> paletteCells(PaletteKind kind) {
    switch (kind) {
        case PaletteKind::tools:
            return PaletteCells::tools();
        case PaletteKind::values:
            return PaletteCells::values();
        case PaletteKind::barlines:
            return PaletteCells::barlines();
    }
    // Reached only by a value outside the enum, such as one cast from a number; the palette then
    // has no cells.
    return {};
}

// The store must not be null: unlike PaletteView, the row dereferences it here and in refresh().
// The parameter is moved into store_, so the body uses the member.
ToolRow::ToolRow(std::shared_ptr<ScoreStore> store, QWidget* parent)
    : QWidget(parent), store_(std::move(store)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(itemSpacing);
    for (PaletteKind kind : {PaletteKind::tools, PaletteKind::values, PaletteKind::barlines}) {
        const auto slot = static_cast<std::size_t>(kind);
        auto* handle = new HandleButton(this);
        connect(handle, &QAbstractButton::clicked, this, [this, kind] {
            // Calling an empty std::function throws, so a click does nothing until setFlags() has
            // supplied both functions. The new state is the opposite of what the flags report at
            // the moment of the click.
            if (flags_.visible && flags_.setVisible) flags_.setVisible(kind, !flags_.visible(kind));
        });
        // The handle was created as a child of the row and moves into its group here, while
        // handles_ keeps the pointer.
        row->addWidget(groupHandle(handle, this), 0, Qt::AlignVCenter);
        handles_[slot] = handle;
        palettes_[slot] = new PaletteView(paletteCells(kind), true, store_, this);
        row->addWidget(palettes_[slot], 0, Qt::AlignVCenter);
    }
    row->addWidget(new SeparatorBar(this), 0, Qt::AlignVCenter);
    text_ = new TextToolButton(this);
    text_->setToolTip(translated(ToolRowTexts::textToolHelp()));
    // Changes the store only; the button's tint follows through the subscription to the tool
    // below.
    connect(text_, &QAbstractButton::clicked, this, [this] { toggleTextTool(*store_); });
    row->addWidget(text_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    subscription_ = store_->subscribe({InputField::tool}, Delivery::immediate, [this] { refresh(); });
    // Both bring the row to its first state. flags_ is still empty at this point, so the handles
    // start out as closed.
    refresh();
    refreshHandles();
}

void ToolRow::setFlags(PaletteFlags flags) {
    flags_ = std::move(flags);
    refreshHandles();
}

void ToolRow::refreshHandles() {
    for (PaletteKind kind : {PaletteKind::tools, PaletteKind::values, PaletteKind::barlines}) {
        // Without a function to ask, the palette counts as closed, and the tooltip offers to open
        // it.
        const bool open = flags_.visible && flags_.visible(kind);
        // handles_ is typed by the base class because HandleButton is known only inside this file.
        // The cast holds as long as the constructor puts nothing but HandleButtons there.
        auto* handle = static_cast<HandleButton*>(handles_[static_cast<std::size_t>(kind)]);
        handle->setOpen(open);
        // The language is read at each call, so calling this again after a change of language
        // renews the tooltips.
        handle->setToolTip(
            QString::fromStdString(ToolRowTexts::handleHelp(kind, open, Translations::language())));
    }
}

// The cast relies on the constructor, which makes text_ a TextToolButton.
void ToolRow::refresh() { static_cast<TextToolButton*>(text_)->setOn(store_->input.tool() == Tool::text); }

}  // namespace skerrowin
