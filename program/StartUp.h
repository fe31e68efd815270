#pragma once

// The start-up steps that both programs run first, before any Qt
// application object exists: the front program `skerrowin` before it tests
// the command-line options, the windowed program before it builds its
// windows.
namespace skerrowin::StartUp {

// Hands the language choice its source (the "language" setting and the
// user's preferred languages) and stores the tooltip delay setting
// ("NSInitialToolTipDelay", 150 ms, at every start; the settings file is
// rewritten only when it holds another value).
void run();

// The tooltip delay setting in milliseconds, for the windowed application.
int toolTipDelay();

}  // namespace skerrowin::StartUp
