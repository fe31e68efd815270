#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <vector>

// The few X11 requests of the desktop hints, made on Qt's own connection to
// the X server.
namespace skerrowin::platform::Xcb {

// Qt's connection; null unless the platform is xcb with a live connection
// (the offscreen platform offers the X11 interface with a null one).
xcb_connection_t* connection();
// The atom of `name`; XCB_ATOM_NONE when the server gives none.
xcb_atom_t atom(xcb_connection_t* connection, const char* name);
// The 32-bit values of `window`'s property `property` of type `type`; empty
// when it is unset.
std::vector<std::uint32_t> values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type);
// The root window of the display's first screen, the one Qt shows on
// unless the display names another.
xcb_window_t root(xcb_connection_t* connection);
// Whether a window manager that follows the EWMH runs on the screen of
// `root`: the root names a check window that names itself.
bool windowManagerRuns(xcb_connection_t* connection, xcb_window_t root);
// Sends the client message `type` about `window` with `data` to the root
// window, as the EWMH asks of a request to the window manager.
void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data);

}  // namespace skerrowin::platform::Xcb
