/*
 * Turns commands into Qt objects: icons for toolbars and menus, key sequences, shortcut actions
 * and menus of choices. An icon is a drawn measure or a named symbol, and the toolbar and the menu
 * share the measure's drawing, scaled to the size each needs. A shortcut is first taken from the
 * window's actions that hold it, then given to a new action. Choice menus are filled from the
 * store's current state and act on that store when clicked.
 */
#include "ui/shell/CommandWidgets.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/CommandChoices.h"
#include "engraving/PageTexts.h"
#include "model/Translations.h"
#include "store/ScoreStore.h"
#include "ui/common/Symbols.h"
#include "ui/common/Theme.h"

namespace skerrowin::CommandWidgets {

namespace {

QColor colourOf(CommandIcon::Colour colour) {
    switch (colour) {
        case CommandIcon::Colour::red:
            return Theme::red();
        case CommandIcon::Colour::green:
            return Theme::green();
        case CommandIcon::Colour::label:
            break;
    }
    return Theme::label();
}

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The application's style, with a menu's icon column as wide as its widest
// image; a menu sizes that column, and the images in it, by its style's
// small icon size.
class MenuIconStyle final : public QProxyStyle {
public:
    // A proxy style takes ownership of the base style it is given, so this creates a new one by
    // name instead of taking the application's own.
    MenuIconStyle() : QProxyStyle(QStyleFactory::create(applicationStyleName())) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        // Only menus get the wider column; a query without a widget casts to null and keeps the
        // base value.
        if (metric == PM_SmallIconSize && qobject_cast<const QMenu*>(widget) != nullptr)
            return std::max(value, menuIconSize.width());
        return value;
    }

private:
    // The name of the style the application draws with, under any proxy of it.
    static QString applicationStyleName() {
        const QStyle* style = QApplication::style();
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
        return style->name();
    }
};

// The width of a toolbar symbol's lines, in units of its 24-unit design:
// semibold text's stems are about a third heavier than regular text's.
double toolbarStrokeWidth(const CommandIcon& icon) {
    constexpr double regular = 1.75;
    // Semibold gives 1.75 * 4 / 3, about 2.33 units.
    return icon.weight == CommandIcon::Weight::semibold ? regular * 4 / 3 : regular;
}

}  // namespace

void makeRoomForIcons(QMenu& menu) {
    // One for the application's menus, which it outlives.
    static QPointer<MenuIconStyle> style;
    // Made on first use, and again if its owner has deleted it; QWidget::setStyle() takes no
    // ownership, so the parent set here does.
    if (style.isNull()) {
        style = new MenuIconStyle;
        style->setParent(qApp);
    }
    menu.setStyle(style);
}

void drawMeasure(QPainter& painter, const std::vector<double>& innerBars, const QColor& colour) {
    // Drawn y up from the bottom left of the 34 × 24 frame.
    const auto stroke = [&](double width, QPointF from, QPointF to) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        // Qt's y grows downwards, so the staff line at y 17 is painted at 7.
        painter.drawLine(QPointF(from.x(), 24 - from.y()), QPointF(to.x(), 24 - to.y()));
    };
    for (const double y : {7.0, 9.5, 12.0, 14.5, 17.0}) stroke(0.8, {1, y}, {23, y});
    for (const double x : {1.0, 23.0}) stroke(1.2, {x, 7}, {x, 17});
    for (const double x : innerBars) stroke(1.2, {x, 7}, {x, 17});
    // A plus sign centred on (29, 12), to the right of the closing barline at 23.
    stroke(1.6, {26, 12}, {32, 12});
    stroke(1.6, {29, 9}, {29, 15});
}

QPixmap measurePixmap(QSize size, const std::vector<double>& innerBars, const QColor& colour) {
    const double ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    // The image is sized in device pixels: at ratio 2, 34 × 24 becomes 68 × 48, while the painter
    // goes on in logical units.
    QPixmap image(size * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size.width()) / measureSize.width(), double(size.height()) / measureSize.height());
    drawMeasure(painter, innerBars, colour);
    return image;
}

QSize toolbarIconSize(const CommandIcon& icon) {
    if (icon.measure) return measureSize;
    if (icon.textSize <= 0) return {toolbarSymbolSide, toolbarSymbolSide};
    // A Lucide symbol is drawn in the middle 20 units of its 24-unit square.
    const int side = static_cast<int>(std::lround(icon.textSize * 24.0 / 20.0));
    // A text size of 15 gives a side of 18, whose drawn part is again 15.
    return {side, side};
}

QIcon toolbarIcon(const CommandIcon& icon) {
    const QColor colour = colourOf(icon.colour);
    if (icon.measure) return QIcon(measurePixmap(measureSize, icon.innerBars, colour));
    return QIcon(
        Symbols::pixmap(icon.symbol, colour, toolbarIconSize(icon).width(), toolbarStrokeWidth(icon)));
}

QIcon menuIcon(const CommandIcon& icon) {
    if (icon.measure) return QIcon(measurePixmap(menuIconSize, icon.innerBars, Theme::label()));
    if (icon.symbol.empty()) return {};
    // Asks the application's style, not the menu's, so symbols keep its usual small size even
    // where the column is widened for measures.
    const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    return QIcon(Symbols::pixmap(icon.symbol, Theme::label(), side));
}

QList<QKeySequence> shortcuts(Command command) {
    const std::string_view keys = Commands::row(command).shortcut;
    if (keys.empty()) return {};
    return QKeySequence::listFromString(text(keys), QKeySequence::PortableText);
}

void releaseKeys(QWidget& window, const QList<QKeySequence>& keys) {
    for (QAction* existing : window.actions()) {
        const QList<QKeySequence> taken = existing->shortcuts();
        // One shared key is enough to take the whole action off the window, its other shortcuts
        // included; the action is not deleted.
        if (std::any_of(taken.begin(), taken.end(),
                        [&keys](const QKeySequence& key) { return keys.contains(key); }))
            window.removeAction(existing);
    }
}

QAction* addShortcut(QWidget& window, Command command) {
    const QList<QKeySequence> keys = shortcuts(command);
    // Qt treats a key held by two actions of one window as ambiguous and triggers neither, so the
    // earlier holder goes first.
    releaseKeys(window, keys);
    auto* action = new QAction(&window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

void fillChoices(QMenu& menu, Command submenu, const std::shared_ptr<ScoreStore>& store) {
    menu.clear();
    const std::string& language = Translations::language();
    const std::vector<MenuChoice> choices =
        submenu == Command::notationMenu
            ? CommandChoices::notation(store.get(), language)
            : CommandChoices::text(store ? store->activeTextStyle() : std::nullopt,
                                   PageTextFields::fontChoices(), language);
    // The choices keep no tune alive: the tab may close while the menu stays.
    const std::weak_ptr<ScoreStore> target = store;
    // The menu that takes the next entry: `sizes` switches to a new submenu, `size` stays in the
    // current one, and the other kinds return to the top. So sizes, size, size, divider puts two
    // entries in the submenu and the line in `menu`.
    QMenu* into = &menu;
    for (const MenuChoice& choice : choices) {
        switch (choice.kind) {
            case MenuChoice::Kind::divider:
                into = &menu;
                menu.addSeparator();
                continue;
            case MenuChoice::Kind::sizes:
                into = menu.addMenu(QString::fromStdString(choice.label));
                continue;
            case MenuChoice::Kind::size:
                break;
            default:
                into = &menu;
                break;
        }
        QAction* action = into->addAction(QString::fromStdString(choice.label));
        // The choice is copied because the list ends with this call; once the store is gone,
        // lock() gives null and a click does nothing.
        QObject::connect(action, &QAction::triggered, &menu, [target, choice] {
            if (const std::shared_ptr<ScoreStore> held = target.lock()) CommandChoices::choose(choice, *held);
        });
    }
}

}  // namespace skerrowin::CommandWidgets
