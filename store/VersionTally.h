#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "model/Note.h"

namespace skerrowin {

// The length in 32nds of the longer version of a note list that grows at its
// end, counted as Measure::versionUnits counts it (notes without a variant in
// both versions, valid triplets two thirds), kept up to date in O(log n) per
// note so that a long paste never counts its list again from the start.
class VersionTally {
public:
    void append(const Note& note);
    // The longer version of the notes appended so far; 0 for none.
    std::int64_t longest() const;

private:
    // A triplet group's notes within one version: how many, the positions of
    // the first and last, and their written length.
    struct Group {
        std::int64_t count = 0;
        std::int64_t first = 0;
        std::int64_t last = 0;
        std::int64_t units = 0;
    };
    struct Version {
        std::int64_t notes = 0;
        std::int64_t written = 0;
        // What the valid groups take off the written length.
        std::int64_t saved = 0;
        std::map<Uuid, Group> groups;

        void append(const Note& note);
    };

    std::array<Version, 2> versions_;
};

}  // namespace skerrowin
