#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Score.h"
#include "store/NewDocument.h"

namespace skerrowin {

// The reader gives each BWWTune (store/NewDocument.h) the tempo in force for
// it, always finite and above 0, or none when the file gave none before the tune.

// Everything one BWW file gave.
struct BWWResult {
    std::vector<BWWTune> tunes;  // in file order
    // Each token or reason that was not imported, with how often it occurred,
    // sorted by text (byte order). Reasons are in the language of the parse;
    // tokens stand as read. Never holds the empty text.
    std::map<std::string, std::int64_t> ignored;
};

// Reading the plain-text notation of Bagpipe Music Writer and Bagpipe Reader.
namespace BWWImporter {

// Reads the text of one BWW file. Never fails: what it cannot use is skipped
// or counted in `ignored`. Pure, and linear in the size of the text. The
// reasons and the labels of shared endings are in the interface language.
BWWResult parse(std::string_view text);
// The same in the given language ("it" or "en").
BWWResult parse(std::string_view text, std::string_view language);

// The bytes of a BWW file as UTF-8 text: the bytes themselves when they are
// valid UTF-8 (a leading byte-order mark dropped), else one character per
// byte, as Windows-1252 reads 0x80-0x9F and ISO Latin-1 the rest. Never fails.
std::string decode(std::string_view bytes);

}  // namespace BWWImporter

}  // namespace skerrowin
