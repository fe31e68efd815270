// The running length of a growing note list agrees with Measure::versionUnits
// at every step, through valid, broken and interleaved triplets and variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "model/Measure.h"
#include "store/VersionTally.h"

namespace skerrowin {
namespace {

std::int64_t longestVersion(const std::vector<Note>& notes) {
    const std::vector<std::int64_t> units = Measure::versionUnits(notes);
    return *std::max_element(units.begin(), units.end());
}

TEST(VersionTally, AgreesWithTheMeasureRulesAfterEveryNote) {
    const Uuid groups[] = {Uuid::make(), Uuid::make(), Uuid::make()};
    const Value values[] = {Value::whole,  Value::half,      Value::quarter,
                            Value::eighth, Value::sixteenth, Value::thirtysecond};
    std::mt19937 random(12);
    for (int list = 0; list < 400; ++list) {
        SCOPED_TRACE("list " + std::to_string(list));
        std::vector<Note> notes;
        VersionTally tally;
        EXPECT_EQ(tally.longest(), 0);
        const int length = 1 + static_cast<int>(random() % 14);
        for (int k = 0; k < length; ++k) {
            Note note(Pitch::c, values[random() % 6], random() % 4 == 0);
            // Mostly runs of one group, so that valid triplets are common.
            if (random() % 3 != 0) note.triplet = groups[(k / 3 + random() % 2) % 3];
            switch (random() % 6) {
                case 0:
                    note.variant = 1;
                    break;
                case 1:
                    note.variant = 2;
                    break;
                case 2:
                    note.variant = static_cast<std::int64_t>(random() % 5) - 1;
                    break;
                default:
                    break;
            }
            notes.push_back(note);
            tally.append(note);
            ASSERT_EQ(tally.longest(), longestVersion(notes)) << "after note " << k;
        }
    }
}

}  // namespace
}  // namespace skerrowin
