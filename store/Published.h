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

// What Published and StoreOwned share: the value, read with `()`, and its
// assignment, which always goes through the store's notifier, also for an
// equal value.
template <typename T>
class PublishedBase {
public:
    PublishedBase(const PublishedBase&) = delete;
    PublishedBase& operator=(const PublishedBase&) = delete;

    const T& operator()() const noexcept { return value_; }

protected:
    PublishedBase(StoreNotifier& notifier, FieldId field, T initial)
        : notifier_(&notifier), field_(field), value_(std::move(initial)) {}
    ~PublishedBase() = default;

    void assign(T value) {
        const bool changed = !(value == value_);
        value_ = std::move(value);
        notifier_->assigned(field_, changed);
    }

    StoreNotifier* notifier_;
    FieldId field_;
    T value_;
};

// One published property of the store's view state: read with
// `store.input.tool()`, written with `store.input.tool = Tool::select` by
// the store and by the views that bind it. There is no other way to change
// the value.
template <typename T>
class Published final : public PublishedBase<T> {
public:
    Published(StoreNotifier& notifier, FieldId field, T initial)
        : PublishedBase<T>(notifier, field, std::move(initial)) {}

    Published& operator=(T value) {
        this->assign(std::move(value));
        return *this;
    }
};

// A published property of the document (the score, whether there is one,
// what was saved), read with `store.score()` anywhere but assigned only by
// the store: an assignment from outside the store does not compile, so that
// every change of the document goes through one of its operations.
template <typename T>
class StoreOwned final : public PublishedBase<T> {
public:
    StoreOwned(StoreNotifier& notifier, FieldId field, T initial)
        : PublishedBase<T>(notifier, field, std::move(initial)) {}

private:
    friend class ScoreStore;
    // The tests that need a document changed in the middle of a test.
    friend struct StoreTestAccess;

    StoreOwned& operator=(T value) {
        this->assign(std::move(value));
        return *this;
    }
    // The store's context reaction refreshes the score in place.
    T& inPlace() { return this->value_; }
};

}  // namespace skerrowin
