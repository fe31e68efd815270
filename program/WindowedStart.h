#pragma once

namespace skerrowin {

// The windowed application's start: the Qt application object with the
// translating layer (and Qt's own Italian texts), the tooltip delay, the
// application model with the desktop's services and the application
// delegate, which opens the files named on the command line or else the
// new-tune window. Owns the application id's name on the session bus, where
// later starts hand it their files; when a program that started at the same
// moment owns it, hands the files to that one instead and returns 0 without
// showing a window. Runs until the user quits or the last window closes,
// gives the name back, then starts the program again when the language
// changed; returns the exit code. Without a session bus it runs on its own.
int startWindowed(int& argc, char** argv);

}  // namespace skerrowin
