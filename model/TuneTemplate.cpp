/*
 * Builds blank scores from tune templates. One constant table holds each template's raw name, tune
 * type, time signature, part count, repeat flag and Italian title. Lookups by template index that
 * table through row(), while fromRaw searches it by name. makeScore fills a score from the same
 * table, except for the custom template, whose time and length come from the caller.
 */
#include "model/TuneTemplate.h"

#include <algorithm>

#include "model/Translations.h"

namespace skerrowin {

const std::array<TimeSignature, 7>& TimeSignature::all() {
    static const std::array<TimeSignature, 7> signatures{
        {{2, 4}, {3, 4}, {4, 4}, {2, 2}, {6, 8}, {9, 8}, {12, 8}}};
    return signatures;
}

namespace TuneTemplates {

namespace {

struct Row {
    TuneTemplate tune;
    std::string_view raw;
    Spec spec;
    std::string_view italianTitle;
};

// One row per template, in the new-tune window's order. The tune types are
// written into the score untranslated; makeScore never reads the custom row.
constexpr std::array<Row, 15> rows{{
    {TuneTemplate::march2, "march2", {"March", {2, 4}, 2, true}, "2/4 March 2 parti"},
    {TuneTemplate::march, "march", {"March", {2, 4}, 4, true}, "2/4 March 4 parti"},
    {TuneTemplate::retreat, "retreat", {"Retreat", {3, 4}, 2, true}, "3/4 Retreat"},
    {TuneTemplate::march44, "march44", {"March", {4, 4}, 2, false}, "4/4 March 2 parti"},
    {TuneTemplate::march68, "march68", {"March", {6, 8}, 4, true}, "6/8 March"},
    {TuneTemplate::march98, "march98", {"March", {9, 8}, 2, true}, "9/8 March 2 parti"},
    {TuneTemplate::strath2, "strath2", {"Strathspey", {4, 4}, 2, true}, "4/4 Strathspey 2 parti"},
    {TuneTemplate::strath4, "strath4", {"Strathspey", {4, 4}, 4, true}, "4/4 Strathspey 4 parti"},
    {TuneTemplate::reel2, "reel2", {"Reel", {2, 2}, 2, true}, "2/2 Reel 2 parti"},
    {TuneTemplate::reel4, "reel4", {"Reel", {2, 2}, 4, true}, "2/2 Reel 4 parti"},
    {TuneTemplate::hornpipe2, "hornpipe2", {"Hornpipe", {2, 4}, 2, true}, "2/4 Hornpipe 2 parti"},
    {TuneTemplate::hornpipe4, "hornpipe4", {"Hornpipe", {2, 4}, 4, true}, "2/4 Hornpipe 4 parti"},
    {TuneTemplate::jig2, "jig2", {"Jig", {6, 8}, 2, true}, "6/8 Jig 2 parti"},
    {TuneTemplate::jig4, "jig4", {"Jig", {6, 8}, 4, true}, "6/8 Jig 4 parti"},
    {TuneTemplate::custom, "custom", {"", {4, 4}, 0, false}, "Personalizzato"},
}};

// The enum value is the index, so the rows must stand in the enum's declaration order. A value
// outside the table, including a negative one, which the cast turns into a huge index, falls back
// to the last row; custom must therefore stay last.
const Row& row(TuneTemplate t) {
    const auto index = static_cast<std::size_t>(t);
    return index < rows.size() ? rows[index] : rows.back();
}

// The count must not be negative, because the cast for reserve would turn it into an enormous
// size. Each measure starts with no notes.
std::vector<Measure> emptyMeasures(std::int64_t count) {
    std::vector<Measure> measures;
    measures.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) measures.emplace_back(std::vector<Note>{});
    return measures;
}

}  // namespace

// Copied from the rows, so the order follows the table; the array length and the row count must
// change together.
const std::array<TuneTemplate, 15> all = [] {
    std::array<TuneTemplate, 15> templates{};
    for (std::size_t i = 0; i < rows.size(); ++i) templates[i] = rows[i].tune;
    return templates;
}();

std::string_view rawValue(TuneTemplate t) { return row(t).raw; }

// The match is exact and case-sensitive: "march" finds a template, "March" does not.
std::optional<TuneTemplate> fromRaw(std::string_view raw) {
    for (const Row& r : rows)
        if (r.raw == raw) return r.tune;
    return std::nullopt;
}

const Spec& spec(TuneTemplate t) { return row(t).spec; }

std::string_view italianTitle(TuneTemplate t) { return row(t).italianTitle; }

Score makeScore(TuneTemplate t, bool landscape, TimeSignature time, std::int64_t measureCount) {
    Score score;
    // The title is translated once, here, and kept as plain text in the score.
    score.title = Translations::translate("Senza titolo");
    score.landscape = landscape;
    score.measuresPerLine = 4;
    if (t == TuneTemplate::custom) {
        score.tuneType.clear();
        score.timeNumerator = time.num;
        score.timeDenominator = time.den;
        // A custom tune has at least one measure: a count of 0 or -3 gives 1.
        score.measures = emptyMeasures(std::max<std::int64_t>(measureCount, 1));
        return score;
    }
    const Spec& s = spec(t);
    score.tuneType = std::string(s.tuneType);
    score.timeNumerator = s.time.num;
    score.timeDenominator = s.time.den;
    // Every part is eight measures long, so march2 with 2 parts gets 16.
    score.measures = emptyMeasures(s.parts * 8);
    if (s.repeats) {
        // Each part is repeated on its own. With 2 parts, the starts fall on indices 0 and 8 and
        // the ends on 7 and 15.
        for (std::int64_t part = 0; part < s.parts; ++part) {
            score.measures[static_cast<std::size_t>(part * 8)].repeatStart = true;
            score.measures[static_cast<std::size_t>(part * 8 + 7)].repeatEnd = true;
        }
    }
    return score;
}

}  // namespace TuneTemplates

}  // namespace skerrowin
