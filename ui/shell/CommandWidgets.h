#pragma once

#include <QColor>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QPixmap>
#include <memory>
#include <vector>

#include "app/Commands.h"

class QAction;
class QMenu;
class QPainter;
class QWidget;

namespace skerrowin {

class ScoreStore;

// What the menu bar, the toolbar and the windows without a document share
// in showing the commands: their images, their keys and the text and
// notation-size submenus.
namespace CommandWidgets {

// The drawn measure's own size, at which the toolbar shows it.
inline constexpr QSize measureSize{34, 24};

// The drawn measure in its 34 × 24 point frame: a staff, its two barlines,
// the inner barlines at `innerBars` (x in points) and a plus sign, stroked
// in `colour`.
void drawMeasure(QPainter& painter, const std::vector<double>& innerBars, const QColor& colour);
// The drawn measure scaled into `size` points.
QPixmap measurePixmap(QSize size, const std::vector<double>& innerBars, const QColor& colour);

// The side of a symbol's square in the toolbar when its command names no
// text size.
inline constexpr int toolbarSymbolSide = 20;
// The size a toolbar button shows its image at: the measure's 34 × 24; a
// symbol's square, whose drawing fills 20 of its 24 units, as tall as text
// of the command's size (15-pixel text: 18 × 18), or toolbarSymbolSide.
QSize toolbarIconSize(const CommandIcon& icon);
// A toolbar button's image in its state's colour, at toolbarIconSize(), its
// lines a third heavier for a semibold symbol, as semibold text's stems are.
QIcon toolbarIcon(const CommandIcon& icon);
// A menu item's image in the label colour: the measure at 26 × 18, a symbol
// at the menu's icon size. A null icon for a command without an image.
QIcon menuIcon(const CommandIcon& icon);
// The widest image a menu item shows, and the room for it in a menu whose
// items show images.
inline constexpr QSize menuIconSize{26, 18};
void makeRoomForIcons(QMenu& menu);

// The command's key sequences.
QList<QKeySequence> shortcuts(Command command);
// Takes away the actions of `window` that are on one of `keys`: two actions
// on a key would each leave it to the other.
void releaseKeys(QWidget& window, const QList<QKeySequence>& keys);
// Gives `window` an action on the command's keys, active while the window is
// active, in place of any action the window had on them; the caller connects
// it.
QAction* addShortcut(QWidget& window, Command command);

// Fills `menu` with the choices of the text or the notation-size submenu
// for `store` as it is now; a choice acts on the store if it still exists.
void fillChoices(QMenu& menu, Command submenu, const std::shared_ptr<ScoreStore>& store);

}  // namespace CommandWidgets

}  // namespace skerrowin
