#include "model/Score.h"

#include "model/Translations.h"
#include "model/UnitMath.h"

namespace skerrowin {

Score::Score() : title(Translations::translate("Senza titolo")), measures{Measure(std::vector<Note>{})} {}

std::int64_t Score::capacity(std::int64_t measureIndex) const {
    if (measureIndex < 0 || static_cast<std::uint64_t>(measureIndex) >= measures.size()) return 0;
    const Measure& measure = measures[static_cast<std::size_t>(measureIndex)];
    if (measure.pickup) return *measure.pickup;
    return timeUnits(timeNumerator, timeDenominator);
}

bool Score::refreshContext() {
    bool changed = false;
    std::optional<Pitch> carried;
    for (std::size_t m = 0; m < measures.size(); ++m) {
        if (m > 0 && measures[m - 1].repeatEnd) carried.reset();
        // Second-time notes follow the last note common to both versions,
        // so they all share one previous pitch; first-time notes simply
        // follow the note written before them.
        std::optional<Pitch> lastPlain = carried;
        std::optional<Pitch> last = carried;
        for (Note& note : measures[m].notes) {
            const bool secondTime = note.variant == 2;
            const std::optional<Pitch> expected = secondTime ? lastPlain : last;
            if (note.prevPitch != expected) {
                note.prevPitch = expected;
                changed = true;
            }
            last = note.pitch;
            if (!secondTime) carried = note.pitch;
            if (!note.variant) lastPlain = note.pitch;
        }
    }
    return changed;
}

}  // namespace skerrowin
