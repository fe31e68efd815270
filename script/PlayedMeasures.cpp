#include "script/PlayedMeasures.h"

#include <unordered_map>

namespace skerrowin {

std::vector<std::int64_t> playedMeasureIndices(const Score& score) {
    // try_emplace keeps the first measure when an id occurs more than once.
    std::unordered_map<Uuid, std::int64_t, UuidHash> measureOf;
    for (std::size_t m = 0; m < score.measures.size(); ++m)
        for (const Note& note : score.measures[m].notes)
            measureOf.try_emplace(note.id, static_cast<std::int64_t>(m));

    std::vector<std::int64_t> indices;
    for (const Note& played : score.playbackNotes()) {
        // Played notes are copies of the score's notes, so every id is found.
        if (const auto found = measureOf.find(played.id); found != measureOf.end())
            indices.push_back(found->second);
    }
    return indices;
}

}  // namespace skerrowin
