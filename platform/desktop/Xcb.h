#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

// The few X11 requests of the desktop hints, made on Qt's own connection to
// the X server.
namespace skerrowin::platform::Xcb {

// Qt's connection; null unless the platform is xcb with a live connection
// (the offscreen platform offers the X11 interface with a null one).
xcb_connection_t* connection();
// The atom of `name`; XCB_ATOM_NONE when the server gives none.
xcb_atom_t atom(xcb_connection_t* connection, const char* name);
// Sends the client message `type` about `window` with `data` to the root
// window, as the EWMH asks of a request to the window manager.
void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const std::array<std::uint32_t, 5>& data);

}  // namespace skerrowin::platform::Xcb
