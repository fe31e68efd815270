#include "script/PlayedMeasures.h"

#include <unordered_map>

namespace skerrowin {

std::vector<PlayedNote> playedNotes(const Score& score) {
    // try_emplace keeps the first note when an id occurs more than once.
    std::unordered_map<Uuid, PlayedNote, UuidHash> written;
    for (std::size_t m = 0; m < score.measures.size(); ++m)
        for (const Note& note : score.measures[m].notes)
            written.try_emplace(note.id, PlayedNote{static_cast<std::int64_t>(m), note.variant});

    std::vector<PlayedNote> played;
    for (const Note& note : score.playbackNotes()) {
        // Played notes are copies of the score's notes, so every id is found.
        if (const auto found = written.find(note.id); found != written.end()) played.push_back(found->second);
    }
    return played;
}

std::vector<std::int64_t> playedMeasureIndices(const Score& score) {
    std::vector<std::int64_t> indices;
    for (const PlayedNote& note : playedNotes(score)) indices.push_back(note.measure);
    return indices;
}

}  // namespace skerrowin
