#pragma once

#include <QString>
#include <string>
#include <string_view>

// The texts the shell shows around a tune: the name of a document and the
// forms in which outside text (a tune's title) reaches window titles.
namespace skerrowin::Titles {

// translate(italian) as a QString.
QString translated(std::string_view italian);

// The name a tune goes by in its window title, its tab and the save prompt:
// its title, or the translation of "Documento" when the title is empty or
// exactly "Senza titolo" or "Untitled".
QString documentName(const std::string& title);

// `text` in the form QWidget::setWindowTitle shows unchanged. Qt reads "[*]"
// in a title as the place of the modified mark and drops it; doubled, it
// stands for itself.
QString windowTitle(const QString& text);

// `format` with `name` in place of each "%@"; nothing in `name` is read as a
// placeholder.
QString withName(const QString& format, const QString& name);

}  // namespace skerrowin::Titles
