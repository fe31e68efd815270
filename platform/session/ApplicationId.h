#pragma once

#include <QString>

// The application id, in reverse-DNS form, and what the session bus derives
// from it.
namespace skerrowin::platform::ApplicationId {

// "org.skerrowin.Skerrowin": the name of the desktop entry and of the icon,
// Qt's desktop file name, and the well-known name that the running windowed
// program owns on the session bus.
QString name();
// Where the running program exports org.freedesktop.Application: the name
// as an object path, "/org/skerrowin/Skerrowin".
QString objectPath();
// The interface that the running program answers.
QString interface();
// The key of a later start's hand-over token (HandOverToken) in the platform
// data of its call: a Unix file descriptor.
QString handOverTokenKey();

}  // namespace skerrowin::platform::ApplicationId
