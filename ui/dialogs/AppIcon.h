#pragma once

#include <QImage>

// The application icon, drawn in code: a tartan bag with three drones, the
// blowpipe and the chanter on a rounded blue square. Like a desktop icon it
// leaves a margin: the square fills the middle 824/1024 of the image.
namespace skerrowin::AppIcon {

// The artwork's share of the image's side; its views scale it up by the
// inverse (about 1.243) so that the square fills their frame.
inline constexpr double artShare = 824.0 / 1024.0;

// The icon, `side` pixels square, transparent around the rounded square.
// Needs no application object.
QImage render(int side);

// The icon at 1024 pixels, rendered on first use and kept for the life of
// the process. Main thread only.
const QImage& image();

}  // namespace skerrowin::AppIcon
