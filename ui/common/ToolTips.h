#pragma once

#include <QFont>
#include <QString>

class QCoreApplication;

namespace skerrowin {

// How the program shows a widget's tooltip. The windows set plain texts, some
// with outside input in them (a tune's title); Qt would show such a text as
// one line however long, and as markup when it looks like some ("<b>").
// Shown through here, a tooltip is a paragraph broken at word boundaries no
// wider than the readable width, every character shown as it is. A widget's
// toolTip() stays the plain text.
namespace ToolTips {

// The widest line of a tooltip in `font`, device-independent pixels: about
// fifty average characters.
int readableWidth(const QFont& font);

// `plain` as rich text that shows it literally, broken into lines no wider
// than `width` in `font`, at word boundaries (a word wider than a line is
// broken where it must); its own line breaks stay.
QString paragraph(const QString& plain, const QFont& font, int width);

// Shows every widget's own tooltip of `application` through paragraph(), in
// the tooltip font at its readable width; tooltips that a widget shows
// itself (an item view's, a menu's) are left to it. The handler lives as
// long as `application`.
void install(QCoreApplication& application);

}  // namespace ToolTips

}  // namespace skerrowin
