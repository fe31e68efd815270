#include "script/EditScript.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "model/ScoreCoding.h"
#include "script/EditOperations.h"
#include "script/ModeFiles.h"
#include "script/StateDump.h"
#include "store/HeadlessPrompts.h"
#include "store/ManualScheduler.h"

namespace skerrowin::EditScript {

namespace {

using nlohmann::json;

// No clock that runs, no sound, no window, and a clipboard of the run's own.
StoreServices headlessServices() {
    StoreServices services;
    services.scheduler = std::make_shared<ManualScheduler>();
    services.beep = std::make_shared<CountingBeep>();
    services.dialogs = std::make_shared<HeadlessDocumentDialogs>();
    services.clipboard = std::make_shared<InMemoryClipboard>();
    return services;
}

// A list of operation objects. Every parameter is a scalar member of its
// operation, so arrays and objects nested deeper are dropped while parsing
// (they then read as missing, as any member of the wrong type does), and a
// deeply nested script costs no memory.
std::optional<json> parseScript(std::string_view text) {
    const json::parser_callback_t shallow = [](int depth, json::parse_event_t event, json&) {
        const bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        return !(opens && depth >= 2);
    };
    json script = json::parse(text, shallow, false);
    if (script.is_discarded() || !script.is_array() || script.size() > maxOperations) return std::nullopt;
    for (const json& operation : script)
        if (!operation.is_object()) return std::nullopt;
    return script;
}

// Applies one operation; an "op" that names no operation does nothing.
void apply(const json& operation, ScoreStore& store) {
    const auto op = operation.find("op");
    if (op == operation.end() || !op->is_string()) throw ScriptStop{};
    const EditOperations::Apply row = EditOperations::find(op->get_ref<const std::string&>());
    if (row == nullptr) return;
    const std::size_t before = store.score().measures.size();
    row(ScriptStep(operation, store));
    const std::size_t after = store.score().measures.size();
    if (after > static_cast<std::size_t>(maxMeasures) && after > before) throw ScriptStop{};
}

}  // namespace

std::optional<std::string> stateAfter(std::string_view document, std::string_view script) {
    Coded<Score> decoded = ScoreCoding::decodeScoreText(document);
    if (!decoded) return std::nullopt;
    // The assignment refreshes every note's context. The document is not an
    // undo step and is not recorded as saved.
    ScoreStore store(headlessServices());
    store.score = std::move(*decoded.value);
    store.hasScore = true;

    const std::optional<json> operations = parseScript(script);
    if (!operations) return std::nullopt;
    try {
        for (const json& operation : *operations) apply(operation, store);
    } catch (const ScriptStop&) {
        return std::nullopt;
    }
    return StateDump::text(store);
}

void run(const std::string& input, const std::string& script, const std::string& output) {
    const std::optional<std::string> document = ModeFiles::read(input, maxDocumentBytes);
    if (!document) return;
    const std::optional<std::string> operations = ModeFiles::read(script, maxScriptBytes);
    if (!operations) return;
    const std::optional<std::string> state = stateAfter(*document, *operations);
    if (!state) return;
    ModeFiles::write(output, QByteArray::fromStdString(*state));
}

}  // namespace skerrowin::EditScript
