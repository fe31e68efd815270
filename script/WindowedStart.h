#pragma once

namespace skerrowin {

// The windowed application's start: the Qt application object with the
// application delegate, the translating layer and the tooltip delay. Returns
// the exit code. The windows come with the application shell; until then the
// application opens and closes again.
int startWindowed(int& argc, char** argv);

}  // namespace skerrowin
