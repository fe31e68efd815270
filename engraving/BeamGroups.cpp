#include "engraving/BeamGroups.h"

#include <cmath>
#include <optional>

namespace skerrowin::BeamGroups {

namespace {

bool isBeamable(Value value) { return rawValue(value) <= rawValue(Value::eighth); }

class Grouper {
public:
    std::vector<std::vector<std::size_t>> groups;

    void close() {
        if (!current_.empty()) groups.push_back(current_);
        current_.clear();
    }
    void add(std::size_t index) { current_.push_back(index); }

private:
    std::vector<std::size_t> current_;
};

}  // namespace

double beatLength(std::int64_t timeNumerator, std::int64_t timeDenominator) {
    if (timeDenominator != 8) return 8;
    return timeNumerator % 3 == 0 ? 12 : 4;
}

double groupingUnits(const Note& note, bool inValidTriplet) {
    const int raw = rawValue(note.value);
    const double units = raw + (note.dotted ? raw / 2 : 0);
    return inValidTriplet ? units * 2.0 / 3.0 : units;
}

std::vector<std::vector<std::size_t>> of(const std::vector<LayoutNote>& notes,
                                         const std::set<Uuid>& validTriplets, std::int64_t timeNumerator,
                                         std::int64_t timeDenominator) {
    const double beat = beatLength(timeNumerator, timeDenominator);
    double position = 0;      // units since the measure start
    double variantStart = 0;  // where the current variant began
    std::int64_t variant = 0;
    std::optional<Uuid> previousTriplet;
    Grouper grouper;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const Note& note = notes[i].note;
        const std::int64_t w = note.variant.value_or(0);
        if (w != variant) {
            grouper.close();
            // The second version counts its beats from where the first began.
            if (w == 2) position = variantStart;
            variant = w;
        }
        std::optional<Uuid> triplet;
        if (note.triplet && validTriplets.count(*note.triplet) > 0) triplet = note.triplet;
        if (!isBeamable(note.value)) {
            grouper.close();
        } else {
            const double r = std::fmod(position, beat);
            const bool onBeat = r < 0.001 || beat - r < 0.001;
            if (onBeat && !(triplet && triplet == previousTriplet)) grouper.close();
            grouper.add(i);
        }
        position += groupingUnits(note, triplet.has_value());
        if (variant == 0) variantStart = position;
        previousTriplet = triplet;
    }
    grouper.close();
    return grouper.groups;
}

}  // namespace skerrowin::BeamGroups
