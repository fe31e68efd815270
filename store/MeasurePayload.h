#pragma once

#include <QByteArray>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/Note.h"

namespace skerrowin {

// The clipboard form of copied measures: one compact JSON array with one
// element per measure in score order, each the array of that measure's notes
// as the document format writes them (ids included). Any program can write
// the type, so decoding is strict (any fault refuses the whole payload) and
// bounded.
namespace MeasurePayload {

// The most a payload may hold; anything larger does not decode. Copies of
// real tunes stay far below (a note takes about 100 bytes).
inline constexpr qsizetype maxBytes = 16 * 1024 * 1024;
inline constexpr std::size_t maxMeasures = 100'000;
inline constexpr std::size_t maxNotes = 100'000;

// Nothing when a note cannot be written (a real that is not finite).
std::optional<QByteArray> encode(const std::vector<std::vector<Note>>& measures);

// The note lists, prevPitch absent; nothing unless the bytes are one JSON
// array of arrays of notes within the limits above.
std::optional<std::vector<std::vector<Note>>> decode(const QByteArray& bytes);

}  // namespace MeasurePayload

}  // namespace skerrowin
