#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engraving/PageTexts.h"
#include "model/Pitch.h"
#include "model/Uuid.h"

namespace skerrowin {

// The input tools, in this order.
enum class Tool : std::int8_t { select, note, eraser, text };

// The page text being edited on the page: which of the five, on which page
// (zero-based).
struct PageTextTarget {
    PageTextField field = PageTextField::title;
    std::int64_t page = 0;

    bool operator==(const PageTextTarget&) const = default;
};

// Where a note stands: measure index m in Score::measures, index i in that
// measure's notes.
struct NotePlace {
    std::int64_t m = 0;
    std::int64_t i = 0;

    bool operator==(const NotePlace&) const = default;
};

// The triplet being entered note by note in triplet entry mode (used only
// inside the store): the group id given to its notes (Note::triplet), the
// notes entered so far, the last of them, and the value and dot they share.
struct PendingTriplet {
    Uuid id;
    std::int64_t count = 0;
    Uuid last;
    Value value = Value::quarter;
    bool dotted = false;

    bool operator==(const PendingTriplet&) const = default;
};

// What the tie and triplet controls show: whether they act on the current
// rubber band, and whether the mark is there already.
struct ControlState {
    bool enabled = false;
    bool on = false;

    bool operator==(const ControlState&) const = default;
};

// Three neighbouring notes of one measure that a triplet would group: the
// measure index and the note indices, ascending.
struct TripletTargets {
    std::int64_t m = 0;
    std::array<std::int64_t, 3> indices{};

    bool operator==(const TripletTargets&) const = default;
};

// A bracket handle under the pointer: the measure whose bracket it opens,
// and whether it is one of that measure's in-measure tail brackets.
struct EndingHit {
    Uuid id;
    bool tail = false;

    bool operator==(const EndingHit&) const = default;
};

// The look of the text being worked on, as the text controls show it: the
// font family (none: the system font), the size in points, bold, italic.
struct ActiveTextStyle {
    std::optional<std::string> font;
    double size = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const ActiveTextStyle&) const = default;
};

// A change of a text style in place; absent members mean the text's default.
using TextStyleChange = std::function<void(TextStyle&)>;

// The changes the toolbar and the Tools menu make; other callers may pass
// their own. A toggle is given the flag the controls show and stores its
// opposite explicitly, even where that was the default.
namespace TextStyleChanges {
inline TextStyleChange size(double points) {
    return [points](TextStyle& style) { style.size = points; };
}
inline TextStyleChange boldToggled(bool shown) {
    return [shown](TextStyle& style) { style.bold = !shown; };
}
inline TextStyleChange italicToggled(bool shown) {
    return [shown](TextStyle& style) { style.italic = !shown; };
}
// Back to the text's defaults.
inline TextStyleChange reset() {
    return [](TextStyle& style) { style = TextStyle{}; };
}
}  // namespace TextStyleChanges

}  // namespace skerrowin
