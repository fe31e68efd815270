#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "model/Ornament.h"
#include "model/Pitch.h"
#include "model/Uuid.h"
#include "store/Published.h"
#include "store/StoreTypes.h"

namespace skerrowin {

// The published fields of a store's InputState, as its subscribers hear them.
enum class InputField : std::uint8_t {
    // Selection.
    selection,
    menuNoteID,
    selectedMeasures,
    rectNotes,
    dragRect,
    selectedFree,
    editingFree,
    editingText,
    selectedEnding,
    selectedEndingIsTail,
    // Input tools.
    tool,
    inputValue,
    inputDotted,
    inputOrnament,
    inputGracePitch,
    inputTriplet,
    // Drag state.
    noteDragID,
};
constexpr FieldGroup fieldGroup(InputField) { return storeGroup(StoreGroup::input); }

// A store's selection, input tools and drag state (ScoreStore::input): what
// the pages, the palettes and the keyboard read and set. The store's
// reactions and operations keep them consistent with the score.
struct InputState {
private:
    // Declared first: every published field below reports to it.
    StoreNotifier& notifier_;

public:
    explicit InputState(StoreNotifier& notifier) : notifier_(notifier) {}
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // ---- Selection. Ids may name notes, measures or free texts that are
    // gone; the getters and helpers then find nothing.
    Published<std::optional<Uuid>> selection{notifier_, InputField::selection, std::nullopt};
    // The note the note-choice menu stays on while no note is selected.
    Published<std::optional<Uuid>> menuNoteID{notifier_, InputField::menuNoteID, std::nullopt};
    Published<std::set<Uuid>> selectedMeasures{notifier_, InputField::selectedMeasures, {}};
    // The notes inside the last rubber band, in layout order.
    Published<std::vector<Uuid>> rectNotes{notifier_, InputField::rectNotes, {}};
    // The rubber band being dragged, in layout units.
    Published<std::optional<QRectF>> dragRect{notifier_, InputField::dragRect, std::nullopt};
    Published<std::optional<Uuid>> selectedFree{notifier_, InputField::selectedFree, std::nullopt};
    Published<std::optional<Uuid>> editingFree{notifier_, InputField::editingFree, std::nullopt};
    Published<std::optional<PageTextTarget>> editingText{notifier_, InputField::editingText, std::nullopt};
    // The measure whose ending bracket (or, with selectedEndingIsTail, whose
    // in-measure tail bracket) is selected.
    Published<std::optional<Uuid>> selectedEnding{notifier_, InputField::selectedEnding, std::nullopt};
    Published<bool> selectedEndingIsTail{notifier_, InputField::selectedEndingIsTail, false};

    // ---- Input tools. Assigning another tool clears the note, measure,
    // free-text and ending selections and the rubber band and ends free-text
    // editing; assigning the same tool changes nothing else.
    Published<Tool> tool{notifier_, InputField::tool, Tool::note};
    // The tool the text toggle returns to (kept by the document window).
    Tool toolBeforeText = Tool::note;
    Published<Value> inputValue{notifier_, InputField::inputValue, Value::quarter};
    Published<bool> inputDotted{notifier_, InputField::inputDotted, false};
    Published<Ornament> inputOrnament{notifier_, InputField::inputOrnament, Ornament::none};
    Published<std::optional<Pitch>> inputGracePitch{notifier_, InputField::inputGracePitch, std::nullopt};
    Published<bool> inputTriplet{notifier_, InputField::inputTriplet, false};

    // ---- Drag state; the page views clear the plain fields when a gesture
    // ends. Origins are in layout units.
    std::optional<QPointF> freeDragOrigin;
    std::optional<QSizeF> fieldDragOrigin;
    Published<std::optional<Uuid>> noteDragID{notifier_, InputField::noteDragID, std::nullopt};
    bool endingDragging = false;
};

}  // namespace skerrowin
