#pragma once

#include <string>

// The modes that arrange measures in systems through the store
// (ScoreStore::arrangeSelection) and print the systems before and after:
// "prima:" and "dopo: ", each followed by the list of the systems' measure
// indices. Each runs to its end on the calling (main) thread. The three
// numbers are decimal integers; one that is not, or a range outside
// 0 <= first <= last < measure count, ends the mode with nothing printed.
namespace skerrowin::ArrangeModes {

// Arranges measures first ... last of the BWW file's first tune, perLine
// measures a line; with `landscape` the tune is laid out on landscape pages.
// A file without tunes prints nothing.
void bwwArrange(const std::string& bwwPath, const std::string& perLine, const std::string& first,
                const std::string& last, bool landscape);

// The same for a document file. A document that cannot be opened leaves the
// store's empty tune of one measure, which is arranged instead.
void arrangeTest(const std::string& documentPath, const std::string& perLine, const std::string& first,
                 const std::string& last);

}  // namespace skerrowin::ArrangeModes
