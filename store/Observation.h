#pragma once

#include <array>
#include <cassert>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>

namespace skerrowin {

// Observing a model: the models (a store, the application model, a tab list,
// the new-tune values, the key watcher, the clipboard) tell which of their
// fields changed, and whoever wants to hear of it holds a Subscription for
// the fields it shows. The subscription ends when it is destroyed, so an
// owner keeps it as a member and never has to remember to stop. Main thread
// only.

// A model's fields come in groups, one enum per group (a store has its
// document, input, dialog and playback fields). An enum E is a group of
// fields when `constexpr FieldGroup fieldGroup(E)` is declared beside it,
// naming the group; groups of one model need distinct numbers, and an enum
// holds at most FieldSet::perGroup fields.
using FieldGroup = std::uint8_t;

template <typename E>
concept FieldEnum = std::is_enum_v<E> && requires(E field) {
    { fieldGroup(field) } -> std::same_as<FieldGroup>;
};

// One field of a model, whatever its group: what an observer is told.
class FieldId {
public:
    // The field of a model that has only one (a tab list, the key watcher).
    constexpr FieldId() = default;
    template <FieldEnum E>
    constexpr FieldId(E field)  // NOLINT(google-explicit-constructor): every group converts.
        : group_(fieldGroup(field)), index_(static_cast<std::uint8_t>(field)) {}

    // This field as one of group E; nothing when it belongs to another group.
    template <FieldEnum E>
    constexpr std::optional<E> as() const {
        if (group_ != fieldGroup(E{})) return std::nullopt;
        return static_cast<E>(index_);
    }
    constexpr FieldGroup group() const { return group_; }
    constexpr std::uint8_t index() const { return index_; }

    constexpr auto operator<=>(const FieldId&) const = default;

private:
    FieldGroup group_ = 0;
    std::uint8_t index_ = 0;
};

// The fields a subscriber hears of.
class FieldSet {
public:
    static constexpr std::size_t groups = 8;
    static constexpr std::size_t perGroup = 64;

    constexpr FieldSet() = default;
    constexpr FieldSet(std::initializer_list<FieldId> fields) {
        for (FieldId field : fields) add(field);
    }
    // Every field of every group.
    static constexpr FieldSet all() {
        FieldSet every;
        every.bits_.fill(~std::uint64_t{0});
        return every;
    }

    // A field beyond the limits above is a mistake in its enum; in a
    // release build it is never held.
    constexpr void add(FieldId field) {
        assert(field.group() < groups && field.index() < perGroup);
        if (field.group() < groups && field.index() < perGroup)
            bits_[field.group()] |= std::uint64_t{1} << field.index();
    }
    constexpr bool contains(FieldId field) const {
        return field.group() < groups && field.index() < perGroup &&
               (bits_[field.group()] >> field.index() & 1U) != 0;
    }
    // This set less one field.
    constexpr FieldSet without(FieldId field) const {
        FieldSet less = *this;
        if (field.group() < groups && field.index() < perGroup)
            less.bits_[field.group()] &= ~(std::uint64_t{1} << field.index());
        return less;
    }
    constexpr FieldSet operator|(const FieldSet& other) const {
        FieldSet both = *this;
        for (std::size_t g = 0; g < groups; ++g) both.bits_[g] |= other.bits_[g];
        return both;
    }

private:
    std::array<std::uint64_t, groups> bits_{};
};

// How a subscriber hears of changes.
enum class Delivery : std::uint8_t {
    // At once, inside the change, once per changed field.
    immediate,
    // Once, on the next turn of the Qt event loop, however many of its
    // fields changed before it: a view that redoes all it shows from one
    // model (the floating windows' owner, ToolWindows). Without a
    // QCoreApplication nothing would ever run later, so it is then
    // delivered at once.
    coalesced,
};

// A call made once on the next turn of the Qt event loop, however often it
// was requested before that turn (without a QCoreApplication, at once). A
// call still queued when this is destroyed is dropped. What each coalesced
// subscription holds, and the one refresh of the menus and the toolbars for
// all their sources (Commands::observe).
class CoalescedCall {
public:
    explicit CoalescedCall(std::function<void()> call);
    ~CoalescedCall();
    CoalescedCall(CoalescedCall&&) noexcept;
    CoalescedCall& operator=(CoalescedCall&&) noexcept;
    CoalescedCall(const CoalescedCall&) = delete;
    CoalescedCall& operator=(const CoalescedCall&) = delete;

    void request();

private:
    struct State;
    std::shared_ptr<State> state_;
};

namespace observation {
class ObserverList;
}

// A subscriber's hold on a model's notifications. Destroying it (or
// reset()) ends the notifications, also when that happens while the model
// is telling its observers; a model that goes first simply stops telling.
// Movable, not copyable; a default-made one holds nothing.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void reset();
    // Holds a subscription (whose model may be gone meanwhile).
    explicit operator bool() const noexcept { return id_ != 0; }

private:
    friend class Observers;
    Subscription(std::weak_ptr<observation::ObserverList> list, std::uint64_t id)
        : list_(std::move(list)), id_(id) {}

    std::weak_ptr<observation::ObserverList> list_;
    std::uint64_t id_ = 0;
};

// The observers of one model, kept by the model. Observers may subscribe and
// end subscriptions, and change the model again, while they are being told;
// one that subscribed meanwhile hears only later changes, one that ended
// meanwhile is not told again.
class Observers {
public:
    Observers();
    ~Observers();
    Observers(const Observers&) = delete;
    Observers& operator=(const Observers&) = delete;

    // `observer` hears, at once, each change of a field in `fields`.
    Subscription subscribe(FieldSet fields, std::function<void(FieldId)> observer);
    // `observer` hears changes of the fields in `fields` as `delivery` says.
    Subscription subscribe(FieldSet fields, Delivery delivery, std::function<void()> observer);

    // Tells the observers of `field` that it changed.
    void tell(FieldId field);

private:
    std::shared_ptr<observation::ObserverList> list_;
};

}  // namespace skerrowin
