/*
 * Derives each length from written(): the list sums stay in saturating integers, while share() and
 * time() scale a single note in floating point.
 */
#include "model/Durations.h"

#include "model/Measure.h"
#include "model/UnitMath.h"

namespace skerrowin::Durations {

namespace {
constexpr double tripletFactor = 2.0 / 3;
}  // namespace

std::int64_t written(const Note& note) { return note.units(); }

std::int64_t writtenSum(const std::vector<Note>& notes) {
    std::int64_t sum = 0;
    for (const Note& note : notes) sum = saturatingAdd(sum, written(note));
    return sum;
}

std::int64_t counted(const std::vector<Note>& notes) {
    std::int64_t total = writtenSum(notes);
    for (const Uuid& group : Measure::validTriplets(notes)) {
        std::int64_t groupSum = 0;
        for (const Note& note : notes)
            if (note.triplet == group) groupSum = saturatingAdd(groupSum, written(note));
        // Rounds down once per group, not per note: three sixteenths give 6 - 6 / 3 = 4.
        total = saturatingAdd(total, -(groupSum / 3));
    }
    return total;
}

double share(const Note& note, bool tripletMember) {
    const auto units = static_cast<double>(written(note));
    // A triplet eighth gives 4 * 2 / 3, about 2.67.
    return tripletMember ? units * 2.0 / 3.0 : units;
}

double time(const Note& note, bool tripletMember, double unit) {
    const double length = static_cast<double>(written(note)) * unit;
    // Multiplies by the already rounded factor, so the result can differ in the last bit from
    // share() times unit.
    return tripletMember ? length * tripletFactor : length;
}

}  // namespace skerrowin::Durations
