#pragma once

#include "model/Score.h"

// What every fuzz target does with a tune it obtained: the work a user's
// document goes through once it is open.
namespace skerrowin::fuzzing {

// Creates the one offscreen QGuiApplication that fonts and glyph outlines
// need; call from LLVMFuzzerInitialize. The application lives until exit.
void startGui();

// Lays the tune out as the PDF output does, draws every page into a
// recording canvas, unrolls the playing order and sequences it for playback.
// Any crash, hang or sanitizer report in there is a fault of the program.
void exercise(const Score& score);

}  // namespace skerrowin::fuzzing
