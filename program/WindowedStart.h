#pragma once

namespace skerrowin {

// The windowed application's start: the Qt application object with the
// translating layer (and Qt's own Italian texts), the tooltip delay, the
// application model with the desktop's services and the application
// delegate, which opens the files named on the command line or else the
// new-tune window. Runs until the user quits or the last window closes, then
// starts the program again when the language changed; returns the exit code.
int startWindowed(int& argc, char** argv);

}  // namespace skerrowin
