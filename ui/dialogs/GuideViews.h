#pragma once

class QWidget;

namespace skerrowin::GuideViews {

// The help window's content: a scrolling page with the icon and the title
// "Guida di Skerrowin", then the guide's nine titled sections of bullets.
QWidget* makeHelp();
// The what's-new window's content: the icon and "Novità di Skerrowin", then
// one block per release headed "Versione …", newest first.
QWidget* makeWhatsNew();

}  // namespace skerrowin::GuideViews
