#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "store/Observation.h"

namespace skerrowin {

// The published properties of a ScoreStore, named as the store names them.
// Subscribers are told which one was assigned.
enum class StoreField : std::uint8_t {
    // Document.
    score,
    hasScore,
    savedData,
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
    // Edit dialogs.
    showPickup,
    showInsert,
    showAddLine,
    addLineChoice,
    showSpacing,
    showPrintMargins,
    showArrange,
    arrangePerLine,
    spacingValue,
    showTopMargin,
    topMarginValue,
    showCloseRepeat,
    showOpenRepeat,
    openCount,
    openSignOnly,
    closeText,
    closeCount,
    closeKind,
    insertAfter,
    insertCount,
    pickupValue,
    pickupDotted,
    pickupEverySection,
    // Playback.
    tempo,
    tempoInSubdivisions,
    dronesOn,
    introRolls,
    metronomeOn,
    countInMeasures,
    clickSound,
    songVolume,
    clickVolume,
    isPlaying,
    isPaused,
    playingNote,
    // Status.
    warning,
};

constexpr FieldGroup fieldGroup(StoreField) { return 0; }

// Where the published properties of one store report their assignments: it
// runs the store's reaction for the property and then tells the store's
// subscribers (Observers).
class StoreNotifier {
public:
    // Runs first; `changed` is false when the new value equals the old one.
    using Reaction = std::function<void(FieldId field, bool changed)>;

    explicit StoreNotifier(Reaction reaction) : reaction_(std::move(reaction)) {}
    StoreNotifier(const StoreNotifier&) = delete;
    StoreNotifier& operator=(const StoreNotifier&) = delete;

    Observers& observers() { return observers_; }
    void assigned(FieldId field, bool changed) {
        if (reaction_) reaction_(field, changed);
        observers_.tell(field);
    }

private:
    Reaction reaction_;
    Observers observers_;
};

// One published property: read with `store.tool()`, written with
// `store.tool = Tool::select`. Every assignment, also of an equal value, goes
// through the store's notifier. There is no other way to change the value.
template <typename T>
class Published {
public:
    Published(StoreNotifier& notifier, FieldId field, T initial)
        : notifier_(&notifier), field_(field), value_(std::move(initial)) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    Published& operator=(T value) {
        const bool changed = !(value == value_);
        value_ = std::move(value);
        notifier_->assigned(field_, changed);
        return *this;
    }

    const T& operator()() const noexcept { return value_; }

private:
    // The store's context reaction refreshes the score in place.
    friend class ScoreStore;

    StoreNotifier* notifier_;
    FieldId field_;
    T value_;
};

}  // namespace skerrowin
