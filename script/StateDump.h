#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace skerrowin {
class ScoreStore;
}

// The state file of an edit-script run: one JSON object of the store's tune
// ("measures": the measures and their notes, "doc": settings, page texts and
// free texts) and its selection and input state ("state"). Absent numbers
// are written as -1, an absent ending text, font name or barline as "";
// absent optional note fields are left out. Nothing reads it back.
namespace skerrowin::StateDump {

// The state as JSON; nothing when a number in it is not finite (an infinite
// zoom, say), which JSON cannot represent.
std::optional<nlohmann::json> of(const ScoreStore& store);

// of() as pretty-printed text with the keys of every object sorted; nothing
// when of() gives nothing or a text is not valid UTF-8.
std::optional<std::string> text(const ScoreStore& store);

}  // namespace skerrowin::StateDump
