#include "store/VersionTally.h"

#include <algorithm>

#include "model/UnitMath.h"

namespace skerrowin {

void VersionTally::Version::append(const Note& note) {
    const std::int64_t position = notes++;
    const std::int64_t units = note.units();
    written = saturatingAdd(written, units);
    if (!note.triplet) return;
    auto [found, fresh] = groups.try_emplace(*note.triplet);
    Group& group = found->second;
    // Exactly three notes next to each other sound as a triplet, in two
    // thirds of their written length with the third rounded down; appending
    // changes only this group's standing.
    const auto saving = [](const Group& g) {
        return g.count == 3 && g.last - g.first == 2 ? g.units / 3 : 0;
    };
    saved = saturatingAdd(saved, -saving(group));
    if (fresh) group.first = position;
    group.last = position;
    ++group.count;
    group.units = saturatingAdd(group.units, units);
    saved = saturatingAdd(saved, saving(group));
}

void VersionTally::append(const Note& note) {
    // Version 1 holds the notes without a variant and the first-time ones,
    // version 2 those without and the second-time ones; other variant
    // numbers belong to neither, as in Measure::notesOf.
    for (std::int64_t v = 1; v <= 2; ++v)
        if (!note.variant || *note.variant == v) versions_[static_cast<std::size_t>(v - 1)].append(note);
}

std::int64_t VersionTally::longest() const {
    std::int64_t result = 0;
    for (const Version& version : versions_)
        result = std::max(result, saturatingAdd(version.written, -version.saved));
    return result;
}

}  // namespace skerrowin
