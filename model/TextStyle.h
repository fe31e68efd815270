#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/Uuid.h"

namespace skerrowin {

// Optional overrides of a text's look; absent fields keep the text's default.
struct TextStyle {
    std::optional<double> size;
    std::optional<bool> bold;
    std::optional<bool> italic;

    bool operator==(const TextStyle&) const = default;
};

// A text placed freely on a page, in layout units: x is its left edge, y its
// vertical centre.
struct FreeText {
    Uuid id;
    std::int64_t page = 0;
    double x = 0;
    double y = 0;
    std::string text;
    // Font family name; absent means the system font.
    std::optional<std::string> fontName;
    TextStyle style;

    bool operator==(const FreeText&) const = default;
};

// A width and height in layout units (the drag offset of a page text).
struct TextOffset {
    double width = 0;
    double height = 0;

    bool operator==(const TextOffset&) const = default;
};

}  // namespace skerrowin
