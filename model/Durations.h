#pragma once

#include <cstdint>
#include <vector>

#include "model/Note.h"

// The lengths of notes in 32nds, as named rules: each caller names the one it
// counts by. A triplet member counts two thirds of its written length; how a
// caller knows it is one (a valid group, or any triplet id) is the caller's.
namespace skerrowin::Durations {

// The written length (Note::units): 32, 16, 8, 4, 2, 1, half as long again
// when dotted; a dotted thirty-second stays 1.
std::int64_t written(const Note& note);

// The written lengths added up, clamped to the int64 range; triplets count in full.
std::int64_t writtenSum(const std::vector<Note>& notes);

// The counted length of a list in whole 32nds, as capacity checks use it: the
// written sum less, for each valid triplet group of this very list, a third
// of the group's sum rounded down (three eighths: 12 - 12 / 3 = 8).
std::int64_t counted(const std::vector<Note>& notes);

// A note's share of time in 32nds, not rounded: written, or for a triplet
// member written * 2 / 3. Beam grouping and duration spacing count by it.
double share(const Note& note, bool tripletMember);

// The time a note lasts when one 32nd lasts `unit`: written * unit, for a
// triplet member that product times the factor 2/3 (playback; the order of
// the operations is part of the rule, it decides the last bit).
double time(const Note& note, bool tripletMember, double unit);

}  // namespace skerrowin::Durations
