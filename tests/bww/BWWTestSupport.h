#pragma once

#include <string>
#include <string_view>

#include "bww/BWWImporter.h"

// Tunes written out as short texts, so that the tests compare what the reader
// built with one readable expectation per case.
namespace skerrowin::bwwtest {

// Measures separated by " | ". A measure: "|:" when it starts a repeat,
// "[1]" or "[2 of 4]" for its ending, "p8" for a pickup of 8 units, then its
// notes, then ":|" when it ends a repeat and "||" for a double barline. A
// note: BWW pitch name and duration ("LA8"), "." dotted, "~" tied to the
// next, "'1"/"'2" its variant, "*" in a triplet, "+ornament" and
// "(gracePitch)". Example: "|: p4 LA8 | B8. C16~ | C4+doubling :|".
std::string describe(const Score& score);
// The ignored items as "text ×count" joined by ", ", in text order.
std::string describe(const std::map<std::string, std::int64_t>& ignored);

// The text after a 2/4 time signature, parsed under the Italian interface.
BWWResult parse24(std::string_view music);
// The first tune's description, "<no tune>" when there is none.
std::string firstTune(const BWWResult& result);
// Expects the description of the first tune and that of the ignored items.
void expectFirstTune(const BWWResult& result, std::string_view tune, std::string_view ignored);

}  // namespace skerrowin::bwwtest
