#pragma once

#include <span>
#include <string_view>

#include "script/ScriptStep.h"

// The operations of an edit script, by their "op" name. Each row reads the
// operation's members and calls one operation of the store (or, for a click,
// the store's click at a point computed from a fresh layout); the rows add no
// editing rule of their own. Rows live with their family, one file each.
namespace skerrowin::EditOperations {

using Apply = void (*)(const ScriptStep& step);

struct Row {
    std::string_view op;
    Apply apply;
};

// The tool, clicks at computed points, the rubber band and the note drag.
std::span<const Row> clickRows();
// Note input: values, embellishments, keys, note commands, ties, triplets, undo.
std::span<const Row> noteRows();
// Measures, pickups, barlines, systems and page settings.
std::span<const Row> measureRows();
// Repeats, ending brackets and in-measure variants.
std::span<const Row> repeatRows();
// Page texts, free texts and text styles.
std::span<const Row> textRows();

// The row named `op`; nothing for a name of no row.
Apply find(std::string_view op);

}  // namespace skerrowin::EditOperations
