#pragma once

#include <functional>

// The front program's start-up, the first of the system's own code that runs.
namespace skerrowin::MarvolenApp {

// How the windowed application starts when no command-line option applies;
// returns the process's exit code.
using WindowedStart = std::function<int(int& argc, char** argv)>;

// Runs before any Qt application object exists. Runs the start-up steps
// (StartUp::run), then tests the command-line options in table order. The
// first option that applies runs its mode to its end on Qt's offscreen
// platform, so no display is needed (a mode that draws nothing under
// QCoreApplication, without any platform), and 0 is returned whatever the
// mode met: the process ends with exit code 0. When no option applies, the
// files the arguments name are offered to the windowed program already
// running in this session (platform/session's LaterStart, about 2 s at the
// most), and 0 is returned when it took them; otherwise `windowed` runs, told
// what the offer learnt, and its result is returned.
int start(int& argc, char** argv, const WindowedStart& windowed);

}  // namespace skerrowin::MarvolenApp
