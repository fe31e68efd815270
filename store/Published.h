#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "store/Observation.h"

namespace skerrowin {

// The groups of a store's published fields: those of the store itself
// (ScoreStore.h) and of its view state (InputState.h, EditDialogValues.h,
// PlaybackSettings.h). Each group's enum names its fields.
enum class StoreGroup : FieldGroup { document, input, dialogs, playback };
constexpr FieldGroup storeGroup(StoreGroup group) { return static_cast<FieldGroup>(group); }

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

// One published property: read with `store.input.tool()`, written with
// `store.input.tool = Tool::select`. Every assignment, also of an equal value, goes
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
