#include "store/CompactEncoding.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "model/ScoreCoding.h"

namespace skerrowin {

namespace {

using nlohmann::json;

bool sameSign(const std::optional<double>& a, const std::optional<double>& b) {
    return !a || !b || std::signbit(*a) == std::signbit(*b);
}

// Equal measures are written alike, except that 0.0 and -0.0 compare equal
// but are written "0.0" and "-0.0".
bool writtenAlike(const Measure& a, const Measure& b) {
    if (!(a == b) || !sameSign(a.endingLift, b.endingLift) || !sameSign(a.tailLift, b.tailLift)) return false;
    for (std::size_t k = 0; k < a.notes.size(); ++k)
        if (!sameSign(a.notes[k].dx, b.notes[k].dx)) return false;
    return true;
}

// The compact text; nothing for a text that is not valid UTF-8.
std::optional<std::string> dumped(const json& value) {
    try {
        return value.dump();
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

void append(QByteArray& out, const std::string& text) {
    out.append(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<QByteArray> CompactEncoding::of(const Score& score) {
    // The document without its measures; their bytes go in at the key
    // "measures", where the encoder would have written them.
    Score shell = score;
    shell.measures.clear();
    const Coded<json> top = ScoreCoding::encode(shell);
    if (!top) return std::nullopt;

    // A compact object is "{", then "key":value joined by ",", then "}", the
    // keys in the order of the map that holds them.
    QByteArray out;
    out.reserve(lastSize_);
    out.append('{');
    bool first = true;
    for (const auto& [key, value] : top.value->items()) {
        if (!first) out.append(',');
        first = false;
        append(out, json(key).dump());
        out.append(':');
        if (key == "measures") {
            if (!appendMeasures(score.measures, out)) return std::nullopt;
            continue;
        }
        const std::optional<std::string> text = dumped(value);
        if (!text) return std::nullopt;
        append(out, *text);
    }
    out.append('}');
    lastSize_ = out.size();
    return out;
}

bool CompactEncoding::appendMeasures(const std::vector<Measure>& measures, QByteArray& out) {
    KeptMeasures next;
    next.reserve(measures.size());
    out.append('[');
    for (std::size_t k = 0; k < measures.size(); ++k) {
        if (k > 0) out.append(',');
        const Measure& measure = measures[k];
        // Taken out of the old map, so that a second measure with the same
        // id is encoded afresh rather than matched against a moved entry.
        if (auto old = kept_.find(measure.id);
            old != kept_.end() && writtenAlike(old->second.measure, measure)) {
            append(out, old->second.text);
            next.insert(kept_.extract(old));
            continue;
        }
        const Coded<json> coded = ScoreCoding::encode(measure);
        if (!coded) return false;
        std::optional<std::string> text = dumped(*coded.value);
        if (!text) return false;
        append(out, *text);
        next.try_emplace(measure.id, Kept{measure, std::move(*text)});
    }
    out.append(']');
    kept_ = std::move(next);
    return true;
}

}  // namespace skerrowin
