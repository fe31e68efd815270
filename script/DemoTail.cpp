/*
 * Works in two stages. bind() decodes the document and checks the measure while the option is
 * still being chosen, so that it can decline; run() later makes the version through a store, sets
 * the marks on a copy of the resulting score and prints the playing order of that copy.
 */
#include "script/DemoTail.h"

#include "script/DecimalArguments.h"
#include "script/ModeFiles.h"
#include "script/PlayedMeasures.h"
#include "script/Printing.h"
#include "script/SelfTestTunes.h"
#include "store/InputState.h"
#include "store/ScoreStore.h"

namespace skerrowin::DemoTail {

namespace {

// The pieces of `text` between the "=" signs, empty pieces dropped.
std::vector<std::string_view> pieces(std::string_view text) {
    // The pieces are views into the caller's text. "end=3" gives "end" and "3", and so does
    // "=end==3=", since empty pieces do not count.
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const std::size_t cut = text.find('=');
        if (cut != 0) found.push_back(text.substr(0, cut));
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    return found;
}

// Applies one "MARK=N" element to the tune; false when N names no measure.
bool applyMark(Score& tune, std::string_view element) {
    const std::vector<std::string_view> parts = pieces(element);
    if (parts.size() != 2) return true;
    const std::optional<std::int64_t> n = decimalInteger(parts[1]);
    const bool known = parts[0] == "end" || parts[0] == "e1" || parts[0] == "e2";
    // This test comes before the range test, so an unknown mark is ignored whatever its number: in
    // a tune of 8 measures "x=99" is passed over, while "end=99" stops the mode.
    if (!n || !known) return true;
    if (*n < 0 || static_cast<std::uint64_t>(*n) >= tune.measures.size()) return false;
    Measure& measure = tune.measures[static_cast<std::size_t>(*n)];
    if (parts[0] == "end")
        measure.repeatEnd = true;
    else
        measure.ending = parts[0] == "e1" ? 1 : 2;
    return true;
}

// One entry per change of measure, and one for every note of a version.
std::string entries(const Score& tune) {
    std::string out;
    std::optional<std::int64_t> previous;
    for (const PlayedNote& note : playedNotes(tune)) {
        // Plain notes of one measure in a row give a single entry, even when the measure is played
        // twice running. Two plain notes of measure 7 followed by two of its version 1 print "7
        // 7v1 7v1".
        if (previous == note.measure && !note.variant) continue;
        previous = note.measure;
        if (!out.empty()) out += ' ';
        out += std::to_string(note.measure);
        if (note.variant) {
            out += 'v';
            out += std::to_string(*note.variant);
        }
    }
    return out;
}

}  // namespace

std::optional<CommandLine::ModeRun> bind(const CommandLine::Invocation& call) {
    std::optional<Score> tune = ModeFiles::readDocument(call.values[0]);
    if (!tune) return std::nullopt;
    const std::optional<std::int64_t> m = decimalInteger(call.values[1]);
    // The range is tested here because run() fetches the measure with at(), which throws for an
    // index past the end.
    if (!m || *m < 0 || static_cast<std::uint64_t>(*m) >= tune->measures.size()) return std::nullopt;
    // The run owns the decoded tune, so the file is not read a second time.
    return [tune = std::move(*tune), m = *m, call] { run(tune, m, call.arguments, call.position); };
}

void run(const Score& score, std::int64_t m, const std::vector<std::string>& arguments,
         std::size_t position) {
    const auto store = SelfTestTunes::storeWith(score);
    // This refers into the store's own score, so it is used only before makeTail() edits that
    // score.
    const std::vector<Note>& notes = store->score().measures.at(static_cast<std::size_t>(m)).notes;
    // The selected last note marks where the version starts; a measure without notes leaves
    // nothing selected.
    store->input.selection = notes.empty() ? std::nullopt : std::optional<Uuid>(notes.back().id);
    store->makeTail();

    Score tune = store->score();
    // Skips the option and its two arguments: with the option at index 1, the marks start at index
    // 4. They apply in order, so a later "e2=5" replaces an earlier "e1=5".
    for (std::size_t k = position + 3; k < arguments.size(); ++k)
        if (!applyMark(tune, arguments[k])) return;
    Printing::print("battute suonate:", entries(tune));
}

}  // namespace skerrowin::DemoTail
