/*
 * Builds the short texts from the inside out: a note becomes a word, a measure joins its words
 * with spaces, and a score joins its measures with bars. The marks come in a fixed order, so whole
 * strings can be compared. The two helpers at the end reduce a parse result to its first tune and
 * its ignored items.
 */
#include "BWWTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace skerrowin::bwwtest {

namespace {

// Indexed by the raw value of the pitch, so the order must follow the enumeration; at() throws for
// a value outside the nine.
constexpr std::array<std::string_view, 9> pitchNames{"LG", "LA", "B", "C", "D", "E", "F", "HG", "HA"};

std::string describe(const Note& note) {
    std::string out(pitchNames.at(static_cast<std::size_t>(rawValue(note.pitch))));
    // The raw value is a length in thirty-second notes: a quarter is 8, and 32 / 8 gives "4"; a
    // sixteenth is 2 and gives "16".
    out += std::to_string(32 / rawValue(note.value));
    if (note.dotted) out += ".";
    if (note.isTied()) out += "~";
    if (note.variant) out += "'" + std::to_string(*note.variant);
    if (note.triplet) out += "*";
    if (note.ornament != Ornament::none) out += "+" + std::string(rawValue(note.ornament));
    if (note.gracePitch) out += "(" + std::string(caseName(*note.gracePitch)) + ")";
    return out;
}

std::string describe(const Measure& measure) {
    std::string out;
    const auto add = [&](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (measure.repeatStart) add("|:");
    // 0 means no ending. A label such as "2 di 4" takes the place of the plain number when the
    // measure has one.
    if (measure.ending != 0) add("[" + measure.endingText.value_or(std::to_string(measure.ending)) + "]");
    // Tested for presence and not for zero: an empty pickup is written "p0", unlike a measure that
    // is no pickup.
    if (measure.pickup) add("p" + std::to_string(*measure.pickup));
    for (const Note& note : measure.notes) add(describe(note));
    if (measure.repeatEnd) add(":|");
    if (measure.barline == Barline::double_) add("||");
    return out;
}

}  // namespace

std::string describe(const Score& score) {
    std::string out;
    for (const Measure& measure : score.measures) out += (out.empty() ? "" : " | ") + describe(measure);
    return out;
}

std::string describe(const std::map<std::string, std::int64_t>& ignored) {
    std::string out;
    for (const auto& [text, count] : ignored)
        out += (out.empty() ? "" : ", ") + text + " \u00D7" + std::to_string(count);
    return out;
}

BWWResult parse24(std::string_view music) { return BWWImporter::parse("& 2_4\n" + std::string(music), "it"); }

std::string firstTune(const BWWResult& result) {
    return result.tunes.empty() ? "<no tune>" : describe(result.tunes.front().score);
}

// Neither check is fatal, so a failing case shows both the tune and the ignored items.
void expectFirstTune(const BWWResult& result, std::string_view tune, std::string_view ignored) {
    EXPECT_EQ(firstTune(result), tune);
    EXPECT_EQ(describe(result.ignored), ignored);
}

}  // namespace skerrowin::bwwtest
