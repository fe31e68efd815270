#pragma once

#include <string>

// The editing self-tests: short editing sequences replayed on a fresh store
// with headless services, with clicks computed from a fresh layout of the
// tune. Each runs to its end on the calling (main) thread, prints its lines
// (Printing; the Italian texts untranslated) and writes its PDF files
// atomically, dropping a failed write. A refused edit only beeps (unheard)
// and sets the store's status text, which is not printed.
namespace skerrowin::SelfTestModes {

// Enters notes into the blank second-time version of an in-measure variant:
// prints the notes of measure 0 after each step (pitch "/v" variant), writes
// the tune after makeTail() to `out1` and after the clicks to `out2`. Ends
// after two lines, without `out2`, when no blank version is laid out.
void tailBlank(const std::string& out1, const std::string& out2);

// Writes a 3/4 tune whose first measure opens with a beamed triplet of eighths.
void tripletBeam(const std::string& path);

// Enters three quarter notes as a triplet and a fourth note after it by
// clicks, prints the notes of measure 0 with their counted length and the
// measure's capacity, and writes the tune as PDF.
void tripletQuarter(const std::string& path);

// Removes a repeat with its first- and second-time endings, selected at four
// different measures; prints the endings, repeat ends and starts that stay.
void removeRepeat();

// Enters the G-D-E figure by three clicks, then tries a fourth with a
// quarter note; prints the input embellishment and the notes.
void gde();

// Drags a note to the right at its own height in 13 steps, printing the
// pitches of measure 0 after each; ends after its first line with
// "hit fallito" when the drag does not start.
void drag();

// The note-choice menu after entering a doubling, a birl and a strike, and
// after choosing their variants: eight lines of what is selected and offered.
void menu();

}  // namespace skerrowin::SelfTestModes
