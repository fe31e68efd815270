#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/session/StartupId.h"

// One windowed program per session: a start without a command-line mode
// first offers its files to the program already running (through the
// session bus, platform/session), and ends when that program takes them.
namespace skerrowin::HandOver {

// The files a start names, as the desktop passes them (Exec=skerrowin %F):
// the operands of `arguments` (program path first) that are no option of
// the command-line table nor an option's argument, in their order, as
// absolute paths against the working folder.
std::vector<QString> launchFiles(const std::vector<std::string>& arguments);

// Asks the program that runs in this session to open `files` (or, without
// files, to come forward), passing `startup` on; true when it answered: this
// start then ends with exit code 0, without a window. False without a
// session bus, without a running program or without its answer in time.
// Needs a Qt application object.
bool toRunningProgram(const std::vector<QString>& files, const platform::StartupId& startup);

}  // namespace skerrowin::HandOver
