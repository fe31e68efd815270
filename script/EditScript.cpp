#include "script/EditScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engraving/UserFiles.h"
#include "model/ScoreCoding.h"
#include "script/EditOperations.h"
#include "script/HeadlessStore.h"
#include "script/ModeFiles.h"
#include "script/StateDump.h"
#include "store/ScoreStore.h"

namespace skerrowin::EditScript {

namespace {

using nlohmann::json;

// How deeply arrays and objects nest in JSON text, brackets inside strings
// not counted; the count stops once it passes `limit`.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// A list of operation objects. Every parameter is a scalar member of its
// operation (a list of objects nests 2 deep); deeper nesting is refused before parsing, so
// that a deeply nested script cannot cost the parser memory.
std::optional<json> parseScript(std::string_view text) {
    if (nestingDepth(text, maxNesting) > maxNesting) return std::nullopt;
    json script = json::parse(text, nullptr, false);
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
    // Adopting it refreshes every note's context. The document is not an
    // undo step and is not recorded as saved.
    ScoreStore store(headlessServices());
    store.adoptScore(std::move(*decoded.value));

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
    const std::optional<QByteArray> document = ModeFiles::read(input);
    if (!document) return;
    const std::optional<QByteArray> operations = ModeFiles::read(script, maxScriptBytes);
    if (!operations) return;
    const std::optional<std::string> state =
        stateAfter(UserFiles::view(*document), UserFiles::view(*operations));
    if (!state) return;
    ModeFiles::write(output, QByteArray::fromStdString(*state));
}

}  // namespace skerrowin::EditScript
