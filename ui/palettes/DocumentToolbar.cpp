/*
 * Builds one tool button per entry of ToolbarItems::all() and keeps it in step with the current
 * store. A click goes to pressed(), while the two menu items have their menu filled by fillMenu()
 * each time it is about to open. refresh() works out enabled state, tooltip and icon from the
 * store and the open windows; it runs from setStore(), from the store's notifications and, through
 * refreshLater_, after a top-level window shows or hides. buttons_ and icons_ share one index, the
 * item's numeric value, and icons_ remembers what was last painted so that unchanged icons are
 * left alone.
 */
#include "ui/palettes/DocumentToolbar.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>

#include "engraving/PageTexts.h"
#include "model/Translations.h"
#include "ui/common/Symbols.h"
#include "ui/common/Theme.h"

namespace skerrowin {

namespace {

// The label case leaves the switch for the final return, which also serves a value outside the
// enum.
QColor colourOf(ToolbarIcon::Colour colour) {
    switch (colour) {
        case ToolbarIcon::Colour::red:
            return Theme::red();
        case ToolbarIcon::Colour::green:
            return Theme::green();
        case ToolbarIcon::Colour::label:
            break;
    }
    return Theme::label();
}

QIcon iconOf(const ToolbarIcon& icon) {
    const QColor colour = colourOf(icon.colour);
    if (icon.measure) return QIcon(DocumentToolbar::measureIcon(icon.innerBars, colour));
    return QIcon(Symbols::pixmap(icon.symbol, colour, 20, 1.75));
}

// The constructor gives these items a popup menu instead of a click handler. An item added here
// also needs its own branch in fillMenu(), which treats whatever is not notationSize as the text
// menu.
bool isMenu(ToolbarItem item) { return item == ToolbarItem::textMenu || item == ToolbarItem::notationSize; }

std::vector<std::string> fontNames() {
    std::vector<std::string> names;
    for (const QString& family : PageTextFields::fontChoices()) names.push_back(family.toStdString());
    return names;
}

}  // namespace

DocumentToolbar::DocumentToolbar(std::function<ToolbarWindows()> windows,
                                 std::function<void(ToolbarItem)> windowAction, QWidget* parent)
    : QToolBar(parent), windows_(std::move(windows)), windowAction_(std::move(windowAction)) {
    setObjectName(QStringLiteral("toolbar"));
    setMovable(false);
    setFloatable(false);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(20, 20));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (ToolbarItem item : ToolbarItems::all()) {
        if (item == ToolbarItem::open) addSeparator();
        auto* button = new QToolButton(this);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        button->setText(QString::fromStdString(Translations::translate(ToolbarItems::title(item))));
        if (isMenu(item)) {
            auto* menu = new QMenu(button);
            // Filled at each opening rather than once, so the entries follow the store and the
            // text style active at that moment.
            connect(menu, &QMenu::aboutToShow, this, [this, item, menu] { fillMenu(item, *menu); });
            button->setMenu(menu);
            // InstantPopup opens the menu as soon as the button is pressed, so these buttons need
            // no clicked connection.
            button->setPopupMode(QToolButton::InstantPopup);
        } else {
            connect(button, &QToolButton::clicked, this, [this, item] { pressed(item); });
        }
        addWidget(button);
        // The item's number is the slot, so the enum's values must stay within 0 to 19, the range
        // of the two arrays.
        buttons_[static_cast<std::size_t>(item)] = button;
    }
    // The drawn measures are wider than the symbols; each button only as
    // wide as its icon, so that all twenty fit the narrowest window. The
    // window hands its icon size to every button again when it takes the
    // toolbar, after which the measures get theirs back.
    const auto widenMeasures = [this] {
        for (ToolbarItem item : ToolbarItems::all())
            if (ToolbarItems::drawsMeasure(item)) button(item).setIconSize(QSize(34, 24));
    };
    widenMeasures();
    connect(this, &QToolBar::iconSizeChanged, this, widenMeasures);
    // The windows the toolbar toggles tell of their opening and closing only
    // by showing and hiding.
    qApp->installEventFilter(this);
    // No store is set yet, so this first call just disables the toolbar; icons and tooltips arrive
    // with setStore().
    refresh();
}

// Runs before the members are destroyed, so an event sent during their destruction no longer
// reaches eventFilter() and refreshLater_.
DocumentToolbar::~DocumentToolbar() { qApp->removeEventFilter(this); }

void DocumentToolbar::setStore(std::shared_ptr<ScoreStore> store) {
    // The old subscription ends while store_ still holds the store it belongs to, since the
    // assignment below may release the last reference to it. A null store is allowed: nothing is
    // subscribed and refresh() disables the toolbar.
    subscription_.reset();
    store_ = std::move(store);
    if (store_)
        subscription_ = store_->subscribe(FieldSet::all(), Delivery::immediate, [this] { refresh(); });
    refresh();
}

// Without a store the buttons keep their last icons and tooltips and are merely disabled as a
// group through the toolbar.
void DocumentToolbar::refresh() {
    setEnabled(store_ != nullptr);
    if (!store_) return;
    const ToolbarWindows windows = windows_ ? windows_() : ToolbarWindows{};
    const std::string& language = Translations::language();
    for (ToolbarItem item : ToolbarItems::all()) {
        const auto slot = static_cast<std::size_t>(item);
        QToolButton* button = buttons_[slot];
        button->setEnabled(ToolbarItems::enabled(item, *store_));
        button->setToolTip(QString::fromStdString(ToolbarItems::tooltip(item, *store_, windows, language)));
        ToolbarIcon icon = ToolbarItems::icon(item, *store_, windows);
        // Painting is skipped when the icon's description has not changed. The isNull() test
        // matters on the first pass: icons_ starts with default values, and an item whose
        // description equals the default would otherwise stay without an icon.
        if (icon == icons_[slot] && !button->icon().isNull()) continue;
        button->setIcon(iconOf(icon));
        icons_[slot] = std::move(icon);
    }
}

// Sits on the application, so it sees events of objects of every sort: the cheap type test comes
// first, and isWidgetType() must hold before the cast. Children showing or hiding do not count.
// The filter runs before the window has handled the event itself, so the refresh is requested from
// refreshLater_ instead of being run here. The event is then passed on.
bool DocumentToolbar::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
        refreshLater_.request();
    return QToolBar::eventFilter(watched, event);
}

void DocumentToolbar::pressed(ToolbarItem item) {
    // Held here: closing or opening may end this window's store.
    const std::shared_ptr<ScoreStore> store = store_;
    if (!store) return;
    // trigger() has the first say; a false result means the store did not carry the item out, and
    // it goes to the window's action if one was given.
    if (!ToolbarItems::trigger(item, *store) && windowAction_) windowAction_(item);
}

// Without a store the menu is left empty, because the clearing comes before the test.
void DocumentToolbar::fillMenu(ToolbarItem item, QMenu& menu) {
    menu.clear();
    if (!store_) return;
    const std::string& language = Translations::language();
    const std::vector<ToolbarMenuEntry> entries =
        item == ToolbarItem::notationSize
            ? ToolbarItems::notationMenu(*store_, language)
            : ToolbarItems::textMenu(store_->activeTextStyle(), fontNames(), language);
    // Entries marked inSizeMenu share one submenu, made when the first of them turns up, so it
    // takes that entry's place and is absent when none is marked. Entries A, size 10, size 12, B
    // give the menu A, submenu, B.
    QMenu* sizes = nullptr;
    for (const ToolbarMenuEntry& entry : entries) {
        if (entry.kind == ToolbarMenuEntry::Kind::divider) {
            menu.addSeparator();
            continue;
        }
        QMenu* into = &menu;
        if (entry.inSizeMenu) {
            if (sizes == nullptr) {
                const std::optional<ActiveTextStyle> style = store_->activeTextStyle();
                sizes = menu.addMenu(QString::fromStdString(
                    style ? ToolbarItems::sizeMenuTitle(*style, language) : std::string()));
            }
            into = sizes;
        }
        QAction* action = into->addAction(QString::fromStdString(entry.label));
        // The entry is captured by copy because the list ends with this function, while the action
        // can fire later. The store is looked up when the action fires and held for the length of
        // the call.
        connect(action, &QAction::triggered, this, [this, entry] {
            if (const std::shared_ptr<ScoreStore> store = store_) ToolbarItems::choose(entry, *store);
        });
    }
}

// The pixmap is allocated in device pixels but drawn in 34 × 24 units: at a ratio of 2 it holds 68
// × 48 pixels. Without an application object the ratio is 1.
QPixmap DocumentToolbar::measureIcon(const std::vector<double>& innerBars, const QColor& colour) {
    const double ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    QPixmap image(QSize(34, 24) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn y up from the bottom left; the figure is symmetric about y = 12.
    const auto stroke = [&](double width, QPointF from, QPointF to) {
        // The flip puts y = 7 at 24 − 7 = 17 from the top. Flat caps end each line exactly at its
        // end points.
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(from.x(), 24 - from.y()), QPointF(to.x(), 24 - to.y()));
    };
    // Five staff lines, 2.5 apart from 7 to 17, closed by barlines at 1 and 23. Inner bars belong
    // between those two; a single one at 12 halves the measure.
    for (double y : {7.0, 9.5, 12.0, 14.5, 17.0}) stroke(0.8, {1, y}, {23, y});
    for (double x : {1.0, 23.0}) stroke(1.2, {x, 7}, {x, 17});
    for (double x : innerBars) stroke(1.2, {x, 7}, {x, 17});
    // A plus sign to the right of the measure, centred on (29, 12) with both strokes 6 long.
    stroke(1.6, {26, 12}, {32, 12});
    stroke(1.6, {29, 9}, {29, 15});
    return image;
}

}  // namespace skerrowin
