/*
 * Works out what a measure's notes amount to when they are counted, spaced or played, and maps
 * barlines to and from their names. Notes marked variant 1 or 2 are alternatives: the queries
 * filter or mirror them on copies of the list, and removeVariants alone changes the measure
 * itself. Triplet validity depends on neighbouring positions, so it must be judged on the very
 * list that is used.
 */
#include "model/Measure.h"

#include <algorithm>
#include <array>
#include <utility>

#include "model/Durations.h"
#include "model/UnitMath.h"

namespace skerrowin {

namespace {

constexpr std::array<std::pair<Barline, std::string_view>, 4> barlineNames{{
    {Barline::single, "single"},
    {Barline::double_, "double"},
    {Barline::dashed, "dashed"},
    {Barline::final, "final"},
}};

bool hasVariant(const Note& note) { return note.variant.has_value(); }

}  // namespace

std::string_view rawValue(Barline b) {
    for (const auto& [barline, name] : barlineNames)
        if (barline == b) return name;
    return {};
}

std::optional<Barline> barlineFromRaw(std::string_view raw) {
    for (const auto& [barline, name] : barlineNames)
        if (name == raw) return barline;
    return std::nullopt;
}

Measure::Measure(std::vector<Note> notes) : id(Uuid::make()), notes(std::move(notes)) {}

bool Measure::hasVersions() const { return std::any_of(notes.begin(), notes.end(), hasVariant); }

std::set<Uuid> Measure::validTriplets(const std::vector<Note>& notes) {
    // (id, position) of every note in a group, sorted: each group's members
    // stand together, in list order.
    std::vector<std::pair<Uuid, std::size_t>> members;
    const auto grouped = std::count_if(notes.begin(), notes.end(), [](const Note& n) { return n.triplet; });
    if (grouped == 0) return {};
    members.reserve(static_cast<std::size_t>(grouped));
    for (std::size_t position = 0; position < notes.size(); ++position)
        if (notes[position].triplet) members.emplace_back(*notes[position].triplet, position);
    std::sort(members.begin(), members.end());
    std::set<Uuid> valid;
    for (std::size_t i = 0, end = 0; i < members.size(); i = end) {
        end = i + 1;
        while (end < members.size() && members[end].first == members[i].first) ++end;
        // Positions within a group are distinct and ascending, so three members spanning 2 are
        // adjacent: 4, 5, 6 pass and 4, 5, 7 do not. The size test comes first because it keeps i
        // + 2 in range.
        if (end - i == 3 && members[i + 2].second - members[i].second == 2) valid.insert(members[i].first);
    }
    return valid;
}

std::int64_t Measure::plainUnits(const std::vector<Note>& notes) { return Durations::counted(notes); }

// The result has one or two entries and is never empty, so a caller may take its maximum directly.
std::vector<std::int64_t> Measure::versionUnits(const std::vector<Note>& notes) {
    if (std::none_of(notes.begin(), notes.end(), hasVariant)) return {plainUnits(notes)};
    return {plainUnits(notesOf(notes, 1)), plainUnits(notesOf(notes, 2))};
}

std::vector<Note> Measure::notesOf(const std::vector<Note>& notes, std::int64_t version) {
    std::vector<Note> result;
    for (const Note& note : notes)
        if (!note.variant || *note.variant == version) result.push_back(note);
    return result;
}

std::vector<Note> Measure::layoutNotes() const {
    if (!hasVersions()) return notes;
    std::int64_t secondLength = 0;
    for (const Note& note : notes)
        if (note.variant == 2) secondLength = saturatingAdd(secondLength, Durations::written(note));

    // First-time notes that end within the second version's own length are
    // covered by it; the rest are mirrored so both versions take one width.
    std::vector<Note> result = notes;
    std::int64_t running = 0;
    bool copying = false;
    for (const Note& note : notes) {
        if (note.variant != 1) continue;
        running = saturatingAdd(running, Durations::written(note));
        // With three first-time notes of written length 8 against a second version of 8, the sums
        // are 8, 16 and 24: copying starts at the second note, so the last two are mirrored.
        copying = copying || running > secondLength;
        if (!copying) continue;
        Note copy = note;
        // The copy stands in the same list as its source, so it needs an id of its own.
        copy.id = Uuid::make();
        copy.variant = 2;
        result.push_back(std::move(copy));
    }
    return result;
}

std::vector<Note> Measure::playNotes(std::int64_t pass) const {
    std::vector<Note> result = hasVersions() ? notesOf(notes, pass < 2 ? 1 : 2) : notes;
    // Checked after filtering: a group with one note in the other version drops to two and loses
    // its id, while members parted only by the other version's notes become neighbours.
    const std::set<Uuid> valid = validTriplets(result);
    for (Note& note : result)
        if (note.triplet && !valid.contains(*note.triplet)) note.triplet.reset();
    return result;
}

void Measure::removeVariants() {
    if (!hasVersions()) return;
    // Erase before clearing the marks, which are what tells the two versions apart.
    std::erase_if(notes, [](const Note& note) { return note.variant == 2; });
    for (Note& note : notes) note.variant.reset();
    tailLift.reset();
}

}  // namespace skerrowin
