#pragma once

#include <QSize>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace skerrowin {

// The single windows of the application, each opened by its identifier and
// never more than once at a time.
enum class Scene : std::uint8_t { setup, playback, keys, help, about, news };

// How a single window behaves on the desktop.
enum class SceneKind : std::uint8_t {
    // Floats above the document windows and takes the keyboard (the new-tune window).
    auxiliaryWithKeys,
    // Floats above the document windows and never takes the keyboard, so
    // keys go on reaching the score.
    auxiliary,
    // An ordinary window.
    regular,
};

// One row of the scene table.
struct SceneRow {
    Scene scene;
    // The identifier, also the window's objectName.
    std::string_view identifier;
    // The Italian title, translated when the window is made.
    std::string_view title;
    SceneKind kind;
    // The first size in device-independent pixels; a window that is not
    // resizable keeps it.
    QSize size;
    bool resizable;
    // The smallest size of a resizable window.
    QSize minimum{};
    // An auxiliary window whose content reaches its top edge: no title is
    // drawn above it.
    bool fullBleed = false;
    // When it closes, the window gives the focus back to the window that had
    // it when it opened: the windows that take the focus and stand for no
    // document (the new-tune window stays until it is done).
    bool returnsFocus = false;
};

namespace Scenes {

inline constexpr std::size_t sceneCount = 6;

// The table, in the order of the Scene cases.
const std::array<SceneRow, sceneCount>& table();
const SceneRow& row(Scene scene);

}  // namespace Scenes

}  // namespace skerrowin
