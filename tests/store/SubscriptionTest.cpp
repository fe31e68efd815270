// Subscriptions to a model's fields: they end with their owner, hear only
// their fields, and the coalesced ones once per turn of the event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "store/Observation.h"

namespace skerrowin {

namespace {

// Two groups of a made-up model, with fields at the same places in both.
enum class ColourField : std::uint8_t { red, green, blue };
enum class ShapeField : std::uint8_t { round, square, tall = 63 };
constexpr FieldGroup fieldGroup(ColourField) { return 0; }
constexpr FieldGroup fieldGroup(ShapeField) { return 5; }

// Runs the calls queued for the next turn of the event loop.
void nextTurn() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

TEST(SubscriptionTest, EndsWithItsOwnerAndWhenReset) {
    Observers observers;
    std::vector<FieldId> heard;
    {
        const Subscription owned =
            observers.subscribe(FieldSet::all(), [&](FieldId field) { heard.push_back(field); });
        observers.tell(ColourField::red);
    }
    observers.tell(ColourField::green);
    EXPECT_EQ(heard, std::vector<FieldId>{ColourField::red});

    Subscription held = observers.subscribe(FieldSet::all(), [&](FieldId field) { heard.push_back(field); });
    Subscription moved = std::move(held);
    held.reset();  // Empty after the move: ending it ends nothing.
    observers.tell(ColourField::blue);
    moved.reset();
    observers.tell(ColourField::red);
    EXPECT_EQ(heard, (std::vector<FieldId>{ColourField::red, ColourField::blue}));

    // Assigning another subscription ends the one held before.
    int first = 0;
    int second = 0;
    Subscription slot = observers.subscribe(FieldSet::all(), [&](FieldId) { ++first; });
    slot = observers.subscribe(FieldSet::all(), [&](FieldId) { ++second; });
    observers.tell(ColourField::red);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(SubscriptionTest, OutlivesItsModel) {
    auto observers = std::make_unique<Observers>();
    int heard = 0;
    Subscription survivor = observers->subscribe(FieldSet::all(), [&](FieldId) { ++heard; });
    observers.reset();
    survivor.reset();
    EXPECT_EQ(heard, 0);
}

TEST(SubscriptionTest, EndedOrAddedWhileTellingAsTheModelSays) {
    Observers observers;
    std::vector<int> heard;
    Subscription second;
    Subscription late;
    // The first ends the second and subscribes a late one, which hears only
    // the next change; the first may also end itself.
    Subscription first = observers.subscribe(FieldSet::all(), [&](FieldId) {
        heard.push_back(1);
        second.reset();
        if (!late) late = observers.subscribe(FieldSet::all(), [&](FieldId) { heard.push_back(3); });
    });
    second = observers.subscribe(FieldSet::all(), [&](FieldId) { heard.push_back(2); });
    observers.tell(ColourField::red);
    EXPECT_EQ(heard, std::vector<int>{1});
    Subscription self;
    self = observers.subscribe(FieldSet::all(), [&](FieldId) {
        heard.push_back(4);
        self.reset();
    });
    observers.tell(ColourField::red);
    observers.tell(ColourField::red);
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 3, 4, 1, 3}));
}

TEST(SubscriptionTest, HearsOnlyItsFields) {
    struct Case {
        FieldSet fields;
        FieldId told;
        bool heard;
    };
    const Case cases[] = {
        {{ColourField::red, ColourField::blue}, ColourField::red, true},
        {{ColourField::red, ColourField::blue}, ColourField::blue, true},
        {{ColourField::red, ColourField::blue}, ColourField::green, false},
        // The same place in another group is another field.
        {{ColourField::red}, ShapeField::round, false},
        {{ShapeField::round}, ColourField::red, false},
        {{ShapeField::tall}, ShapeField::tall, true},
        {FieldSet{ColourField::green} | FieldSet{ShapeField::square}, ShapeField::square, true},
        {FieldSet{}, ColourField::red, false},
        {FieldSet::all(), ShapeField::tall, true},
        {FieldSet::all(), FieldId{}, true},
    };
    for (const Case& c : cases) {
        Observers observers;
        std::vector<FieldId> heard;
        const Subscription subscription =
            observers.subscribe(c.fields, [&](FieldId field) { heard.push_back(field); });
        observers.tell(c.told);
        EXPECT_EQ(heard.size(), c.heard ? 1U : 0U) << int(c.told.group()) << "/" << int(c.told.index());
    }
    EXPECT_EQ(FieldId(ShapeField::square).as<ShapeField>(), ShapeField::square);
    EXPECT_EQ(FieldId(ShapeField::square).as<ColourField>(), std::nullopt);
}

TEST(SubscriptionTest, CoalescedHearsOncePerTurn) {
    Observers observers;
    int refreshes = 0;
    int immediate = 0;
    const Subscription later = observers.subscribe({ColourField::red, ColourField::green},
                                                   Delivery::coalesced, [&] { ++refreshes; });
    const Subscription now =
        observers.subscribe({ColourField::red}, Delivery::immediate, [&] { ++immediate; });
    observers.tell(ColourField::red);
    observers.tell(ColourField::green);
    observers.tell(ColourField::red);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(immediate, 2);
    nextTurn();
    EXPECT_EQ(refreshes, 1);
    nextTurn();
    EXPECT_EQ(refreshes, 1);
    // Only its own fields queue a call.
    observers.tell(ColourField::blue);
    nextTurn();
    EXPECT_EQ(refreshes, 1);
    observers.tell(ColourField::green);
    nextTurn();
    EXPECT_EQ(refreshes, 2);
}

TEST(SubscriptionTest, CoalescedCallServesSeveralSources) {
    int calls = 0;
    auto call = std::make_unique<CoalescedCall>([&] { ++calls; });
    call->request();
    call->request();
    nextTurn();
    EXPECT_EQ(calls, 1);
    call->request();
    call.reset();
    nextTurn();
    EXPECT_EQ(calls, 1);
}

TEST(SubscriptionTest, CoalescedCallDroppedWhenEndedOrModelGone) {
    int refreshes = 0;
    {
        Observers observers;
        Subscription later = observers.subscribe(FieldSet::all(), Delivery::coalesced, [&] { ++refreshes; });
        observers.tell(ColourField::red);
        later.reset();
        nextTurn();
        EXPECT_EQ(refreshes, 0);
    }
    // A model gone before the turn takes the queued call with it, although
    // its subscriber still holds the subscription.
    Subscription held;
    {
        Observers observers;
        held = observers.subscribe(FieldSet::all(), Delivery::coalesced, [&] { ++refreshes; });
        observers.tell(ColourField::red);
    }
    nextTurn();
    EXPECT_EQ(refreshes, 0);
}

}  // namespace

}  // namespace skerrowin
