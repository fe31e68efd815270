#include "store/MeasurePayload.h"

#include <string_view>

#include "model/ScoreCoding.h"

namespace skerrowin::MeasurePayload {

namespace {

using nlohmann::json;

// Parsed strictly (no comments, nothing after the value, valid UTF-8);
// nothing for bytes that are not JSON.
std::optional<json> parsed(const QByteArray& bytes) {
    try {
        return json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const json::exception&) {
        return std::nullopt;
    }
}

// The shape before any note is read: an array of at most maxMeasures arrays
// holding at most maxNotes elements in all.
bool boundedShape(const json& payload) {
    if (!payload.is_array() || payload.size() > maxMeasures) return false;
    std::size_t notes = 0;
    for (const json& measure : payload) {
        if (!measure.is_array()) return false;
        notes += measure.size();
        if (notes > maxNotes) return false;
    }
    return true;
}

}  // namespace

std::optional<QByteArray> encode(const std::vector<std::vector<Note>>& measures) {
    json payload = json::array();
    for (const std::vector<Note>& notes : measures) {
        json encoded = json::array();
        for (const Note& note : notes) {
            Coded<json> one = ScoreCoding::encode(note);
            if (!one) return std::nullopt;
            encoded.push_back(std::move(*one.value));
        }
        payload.push_back(std::move(encoded));
    }
    return QByteArray::fromStdString(payload.dump());
}

std::optional<std::vector<std::vector<Note>>> decode(const QByteArray& bytes) {
    if (bytes.size() > maxBytes) return std::nullopt;
    const std::optional<json> payload = parsed(bytes);
    if (!payload || !boundedShape(*payload)) return std::nullopt;
    std::vector<std::vector<Note>> measures;
    measures.reserve(payload->size());
    for (const json& encoded : *payload) {
        std::vector<Note>& notes = measures.emplace_back();
        notes.reserve(encoded.size());
        for (const json& one : encoded) {
            Coded<Note> note = ScoreCoding::decodeNote(one);
            if (!note) return std::nullopt;
            notes.push_back(std::move(*note.value));
        }
    }
    return measures;
}

}  // namespace skerrowin::MeasurePayload
