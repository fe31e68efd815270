#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "app/AppModel.h"
#include "ui/palettes/ToolRow.h"

namespace skerrowin {

// The three palettes detached into small floating windows, one each for the
// whole application, acting on the active document (an empty 56 × 56 area
// while there is none), shown and hidden as the model's palette flags are
// assigned. A window is made on its first show, placed 24 right of the
// document window's left edge and 140, 330 or 540 below its top edge, but
// never over its menus, toolbar and rows; below or beside the palettes
// already shown where it would overlap them; inside the screen's available
// area (centred on the screen without a document window). It is kept when
// hidden, where the user left it. The windows keep the
// desktop's small tool frame, never take the keyboard, float (AuxWindows),
// show through the model's window host and follow the active document
// window to its screen; their titles stay Italian in both
// languages. Closing one clears its flag of `app`. Main thread only; `app`
// must outlive it.
class FloatingPalettes {
public:
    explicit FloatingPalettes(AppModel& app);
    ~FloatingPalettes();
    FloatingPalettes(const FloatingPalettes&) = delete;
    FloatingPalettes& operator=(const FloatingPalettes&) = delete;

    // Shows (making it the first time) or hides the palette's window.
    void setVisible(PaletteKind kind, bool visible);
    // The window, or null before its first show.
    QWidget* window(PaletteKind kind) const { return windows_[static_cast<std::size_t>(kind)].data(); }

    // The window's title and its offset below the document window's top edge.
    static std::string_view title(PaletteKind kind);
    static int offsetBelow(PaletteKind kind);
    // The model's flag of a palette, read and assigned.
    static bool flag(const AppModel& app, PaletteKind kind);
    static void setFlag(AppModel& app, PaletteKind kind, bool visible);

private:
    QWidget* make(PaletteKind kind);
    // Puts a window just made where it first shows.
    void place(PaletteKind kind, QWidget& window) const;
    void modelChanged(AppModel::Field field);

    AppModel& app_;
    std::array<QPointer<QWidget>, 3> windows_;
    Subscription subscription_;
};

}  // namespace skerrowin
