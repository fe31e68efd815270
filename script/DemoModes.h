#pragma once

#include <memory>
#include <string>

#include "model/Score.h"
#include "playback/AudioOutput.h"

// The demos of the built-in demo tune (Score::demo()). Each runs to its end on
// the calling (main) thread, prints to standard output or writes one file, and
// reports no failure.
namespace skerrowin::DemoModes {

// Score::demo() with every note's prevPitch filled in, as the demos draw and
// play it: the grip on B after D is low G, B, low G only with its context.
Score demoTune();

// Writes the demo tune as a PDF file at `path`, atomically; prints nothing. A
// file that cannot be written is dropped without a word.
void demoPdf(const std::string& path);

// Prints two playing orders: the demo tune's as 0-based measure indices
// ("misure suonate:"), and that of a 16-measure tune whose second part borrows
// a shared second-time ending, as 1-based measure numbers ("2 di 2:").
void demoOrder();

// Plays the demo tune with drones at 120 beats per minute and prints the
// player's position twelve times, half a second apart, through `output`.
// Without an output (null), or one that does not start, the position stays 0;
// the twelve lines are printed all the same.
void demoPlay(std::unique_ptr<AudioOutput> output);

}  // namespace skerrowin::DemoModes
