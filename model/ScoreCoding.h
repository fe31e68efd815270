#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "model/Score.h"

namespace skerrowin {

// The outcome of encoding or decoding: a value, or no value and the reason
// (a short English diagnostic naming where the fault is).
template <typename T>
struct Coded {
    std::optional<T> value;
    std::string error;

    explicit operator bool() const { return value.has_value(); }
};

// The document format of a tune. Keys are the field names; absent optional
// fields are not written. Scores and measures are read leniently (a missing
// or null key takes its default), notes, free texts and styles strictly: any
// fault anywhere makes the whole input unreadable. Nothing here throws.
namespace ScoreCoding {

// Fails when a real is not finite (JSON has no form for it).
Coded<nlohmann::json> encode(const Score& score);
Coded<nlohmann::json> encode(const Measure& measure);
Coded<nlohmann::json> encode(const Note& note);

// The document text with keys sorted at every level: pretty (two-space
// indentation, one member per line) for files, compact for the change test.
// Also fails on a text that is not valid UTF-8.
Coded<std::string> encodeScoreText(const Score& score, bool pretty);

// prevPitch stays absent: the holder of the score refreshes the context.
Coded<Score> decodeScore(const nlohmann::json& json);
Coded<Score> decodeScoreText(std::string_view text);
Coded<Note> decodeNote(const nlohmann::json& json);

// A document read to be drawn or played: decodeScoreText, then every note's
// prevPitch filled in (Score::refreshContext), without which the gracenotes
// that follow the previous pitch come out wrong. Fails as decodeScoreText does.
Coded<Score> decodeDocument(std::string_view text);

}  // namespace ScoreCoding

}  // namespace skerrowin
