#pragma once

#include <QPointF>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engraving/PageTexts.h"
#include "engraving/ScoreLayout.h"
#include "model/Pitch.h"

namespace skerrowin {

class ScoreStore;

// Measure m as laid out in the first system that holds it, with the top of
// that system.
struct LaidOutMeasure {
    double top = 0;
    const LayoutMeasure* measure = nullptr;
};
std::optional<LaidOutMeasure> laidOut(const ScoreLayout& layout, std::int64_t m);

// Thrown by a step that meets a value the script's rules refuse; the runner
// catches it and ends the run without a state file. Never leaves script/.
struct ScriptStop {};

// One operation of an edit script being applied: its JSON object, the store
// it acts on, and readers of its members by the script's rules. A missing
// member or one of another JSON type reads as 0, false or nothing; where the
// rules have no such fallback (required strings, pitches and values out of
// their range, integers beyond 64 bits) the reader throws ScriptStop.
class ScriptStep {
public:
    ScriptStep(const nlohmann::json& operation, ScoreStore& store) : store(store), operation_(operation) {}

    ScoreStore& store;

    // A JSON number (true and false count as 1 and 0), else 0.
    double number(std::string_view key) const;
    // number() truncated toward zero; stops beyond the signed 64-bit range.
    std::int64_t integer(std::string_view key) const;
    // number() when it is a whole number in the signed 64-bit range, else nothing.
    std::optional<std::int64_t> wholeNumber(std::string_view key) const;
    // A JSON boolean (the numbers 1 and 0 count as true and false), else false.
    bool flag(std::string_view key) const;
    // A JSON string; stops when it is missing or of another type.
    const std::string& text(std::string_view key) const;
    // A JSON string, else nothing.
    std::optional<std::string> optionalText(std::string_view key) const;
    // Strictly a JSON boolean or a JSON number, else nothing (the optional
    // members of "textStyle", which leave a style field as it was).
    std::optional<bool> optionalBool(std::string_view key) const;
    std::optional<double> optionalNumber(std::string_view key) const;
    // text() naming one of the five page texts; stops on any other string.
    PageTextField field(std::string_view key) const;
    // integer() that is a pitch (0 low G ... 8 high A) or a value (32 ... 1);
    // stops on any other number, so a missing value stops and a missing pitch is low G.
    Pitch pitch(std::string_view key) const;
    Value value(std::string_view key) const;

    // A fresh layout of the store's score at the width of its page.
    ScoreLayout layout() const;
    // A click on `layout` (the store's current one) with the "shift" flag.
    void tap(QPointF point, const ScoreLayout& layout) const;

private:
    const nlohmann::json* member(std::string_view key) const;

    const nlohmann::json& operation_;
};

}  // namespace skerrowin
