/*
 * Reads the members of one script operation as typed values and ties the step to the store's score
 * and layout. Each reader looks its key up through member() and then checks the JSON type;
 * field(), pitch() and value() build on text() and integer() and add a lookup of their own. A
 * value the rules refuse leaves as a thrown ScriptStop, other mismatches as a fallback value.
 */
#include "script/ScriptStep.h"

#include <cmath>
#include <limits>

#include "engraving/Pagination.h"
#include "store/ScoreStore.h"

namespace skerrowin {

namespace {

using nlohmann::json;

// 2^63: doubles from -2^63 up to, not including, 2^63 convert to int64.
constexpr double int64Limit = 9223372036854775808.0;

// The upper bound is exclusive because 2^63 is one more than the largest int64. NaN fails both
// comparisons and an infinity one of them, so neither reaches a cast.
bool fitsInt64(double d) { return d >= -int64Limit && d < int64Limit; }

}  // namespace

// The result points into `layout`, which must outlive it.
std::optional<LaidOutMeasure> laidOut(const ScoreLayout& layout, std::int64_t m) {
    for (const LayoutSystem& system : layout.systems)
        for (const LayoutMeasure& measure : system.measures)
            if (measure.index == m) return LaidOutMeasure{system.top, &measure};
    return std::nullopt;
}

const json* ScriptStep::member(std::string_view key) const {
    // On a JSON value that is not an object, find() gives end(), so every member then reads as
    // missing.
    const auto found = operation_.find(key);
    return found == operation_.end() ? nullptr : &*found;
}

double ScriptStep::number(std::string_view key) const {
    const json* v = member(key);
    if (v == nullptr) return 0;
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_number()) return v->get<double>();
    return 0;
}

std::int64_t ScriptStep::integer(std::string_view key) const {
    const json* v = member(key);
    if (v == nullptr) return 0;
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    // Must come before the is_number_integer() test, which also holds for unsigned numbers:
    // 9223372036854775808 would pass there and not fit the signed result.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) throw ScriptStop{};
        return static_cast<std::int64_t>(u);
    }
    if (v->is_number_integer()) return v->get<std::int64_t>();
    if (!v->is_number_float()) return 0;
    // The parser turns a literal too large for a double into infinity.
    const double d = std::trunc(v->get<double>());
    // -2.7 has become -2 here and passes; 1e19 stops the run.
    if (!fitsInt64(d)) throw ScriptStop{};
    return static_cast<std::int64_t>(d);
}

std::optional<std::int64_t> ScriptStep::wholeNumber(std::string_view key) const {
    // 3.0 gives 3, 2.5 nothing, and a missing member 0, as in number().
    const double d = number(key);
    if (std::trunc(d) != d || !fitsInt64(d)) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

bool ScriptStep::flag(std::string_view key) const {
    const json* v = member(key);
    if (v == nullptr) return false;
    if (v->is_boolean()) return v->get<bool>();
    // Only the number 1 stands for true; 0 and any other number are false.
    return v->is_number() && v->get<double>() == 1;
}

std::optional<bool> ScriptStep::optionalBool(std::string_view key) const {
    const json* v = member(key);
    if (v == nullptr || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<double> ScriptStep::optionalNumber(std::string_view key) const {
    const json* v = member(key);
    if (v == nullptr || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

const std::string& ScriptStep::text(std::string_view key) const {
    const json* v = member(key);
    if (v == nullptr || !v->is_string()) throw ScriptStop{};
    // A reference into the operation's JSON, valid as long as that lives.
    return v->get_ref<const std::string&>();
}

std::optional<std::string> ScriptStep::optionalText(std::string_view key) const {
    const json* v = member(key);
    if (v == nullptr || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

PageTextField ScriptStep::field(std::string_view key) const {
    const std::optional<PageTextField> named = PageTextFields::fromKey(text(key));
    if (!named) throw ScriptStop{};
    return *named;
}

Pitch ScriptStep::pitch(std::string_view key) const {
    // integer() has already dropped a fraction, so 2.9 is looked up as 2.
    const std::optional<Pitch> p = pitchFromRaw(integer(key));
    if (!p) throw ScriptStop{};
    return *p;
}

Value ScriptStep::value(std::string_view key) const {
    const std::optional<Value> v = valueFromRaw(integer(key));
    if (!v) throw ScriptStop{};
    return *v;
}

ScoreLayout ScriptStep::layout() const {
    // The page's notation width over the zoom; PageFrame takes an unusable
    // zoom (0, negative, not finite) as the default, so nothing divides by 0.
    return ScoreLayout::make(store.score(), PageFrame::of(store.score()).layoutWidth());
}

void ScriptStep::tap(QPointF point, const ScoreLayout& layout) const {
    store.handleTap(point, layout, flag("shift"));
}

}  // namespace skerrowin
