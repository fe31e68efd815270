// The new-tune window's values: defaults, observation, what Create refuses,
// and the tune each template and custom row makes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/SetupModel.h"
#include "store/ScoreStore.h"
#include "ui/dialogs/SetupPreview.h"

namespace skerrowin {
namespace {

TEST(SetupModel, StartsWithTheWindowsFirstValuesAndTheLanguageInForce) {
    // Two languages are tried so that a model with one fixed language would fail in one of the
    // rounds.
    for (const std::string language : {"it", "en"}) {
        SCOPED_TRACE(language);
        const SetupModel model(language);
        const NewTuneSetup& values = model.values();
        EXPECT_EQ(values.tune, TuneTemplate::retreat);
        EXPECT_FALSE(values.landscape);
        // The time and the count have values from the start although the retreat does not use
        // them; they are what the custom template begins with.
        EXPECT_EQ(values.time, (TimeSignature{4, 4}));
        EXPECT_EQ(values.measures, 16);
        for (const std::string* text :
             {&values.title, &values.composer, &values.footerLeft, &values.footerRight})
            EXPECT_TRUE(text->empty());
        EXPECT_EQ(model.language(), language);
    }
}

TEST(SetupModel, EveryAssignmentAndAnnouncementIsHeardUntilTheObserverLeaves) {
    SetupModel model("it");
    int heard = 0;
    // The observer is heard only as long as this object is held, so it needs a name: a discarded
    // result would end the subscription at once.
    Subscription subscription = model.subscribe([&] { ++heard; });
    NewTuneSetup values = model.values();
    values.title = "Reel";
    model.assign(values);
    model.assign(values);  // equal values are announced too
    model.announce();
    // Two assignments and one announcement make three. An assignment that skipped equal values
    // would give 2.
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(model.values().title, "Reel");
    EXPECT_EQ(model.language(), "it") << "a language request changes no field";
    subscription.reset();
    model.announce();
    // The announcement after the reset must leave the number at 3.
    EXPECT_EQ(heard, 3);
}

TEST(SetupModel, AnObserverMayLeaveWhileBeingTold) {
    SetupModel model("it");
    int second = 0;
    // Declared ahead of the first observer because that observer's lambda refers to it. It is
    // still empty then and is filled below, before anything is announced.
    Subscription secondSubscription;
    const Subscription first = model.subscribe([&] { secondSubscription.reset(); });
    secondSubscription = model.subscribe([&] { ++second; });
    model.announce();
    // The second observer was still subscribed when the announcement began, and comes after the
    // first. It must be skipped all the same: calling it after its subscription ended could reach
    // things that are already gone.
    EXPECT_EQ(second, 0);
}

// A count below 1 is built as one measure, never refused: Create cannot fail
// for it.
TEST(SetupModel, CreateRefusesOnlyCountsAboveAHundredThousandAndTimesNotOffered) {
    struct Case {
        const char* what;
        TuneTemplate tune;
        std::int64_t measures;
        TimeSignature time;
        SetupRefusal refusal;
    };
    // The rows sit on both sides of each limit: the largest count passes and one more is refused.
    // The lowest 64-bit value is included because it has no positive counterpart, so negating it
    // would overflow. The two template rows hold values that custom would build differently or
    // refuse, showing that a template looks at neither.
    const std::vector<Case> cases{
        {"a template never reads the count", TuneTemplate::retreat, 0, {4, 4}, SetupRefusal::none},
        {"a template never reads the time", TuneTemplate::jig2, 16, {5, 0}, SetupRefusal::none},
        {"one measure", TuneTemplate::custom, 1, {4, 4}, SetupRefusal::none},
        {"the largest count", TuneTemplate::custom, NewTuneSetup::maxMeasures, {12, 8}, SetupRefusal::none},
        {"no measure", TuneTemplate::custom, 0, {4, 4}, SetupRefusal::none},
        {"a negative count", TuneTemplate::custom, -16, {4, 4}, SetupRefusal::none},
        {"the lowest count there is",
         TuneTemplate::custom,
         std::numeric_limits<std::int64_t>::min(),
         {4, 4},
         SetupRefusal::none},
        {"one past the largest",
         TuneTemplate::custom,
         NewTuneSetup::maxMeasures + 1,
         {4, 4},
         SetupRefusal::measures},
        {"a count beyond any tune", TuneTemplate::custom, 2'000'000'000, {4, 4}, SetupRefusal::measures},
        {"a time no menu offers", TuneTemplate::custom, 16, {5, 4}, SetupRefusal::time},
        {"a zero denominator", TuneTemplate::custom, 16, {4, 0}, SetupRefusal::time},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Values that a row does not set keep their defaults, so a refusal can come only from the
        // template, count or time given.
        NewTuneSetup values;
        values.tune = c.tune;
        values.measures = c.measures;
        values.time = c.time;
        EXPECT_EQ(refusalOf(values), c.refusal);
    }
}

// What one template or custom row makes: its tune type, time, measures and
// repeat pairs; the store and the preview make the same tune.
TEST(SetupModel, EachRowMakesItsTuneInTheStoreAndInThePreview) {
    struct Case {
        TuneTemplate tune;
        const char* tuneType;
        TimeSignature time;
        std::size_t measures;
        int repeatStarts;
    };
    // Tunes of 16 measures have two repeat starts and those of 32 have four, except march44, which
    // has none; the custom row has none either.
    const std::vector<Case> cases{
        {TuneTemplate::march2, "March", {2, 4}, 16, 2},
        {TuneTemplate::march, "March", {2, 4}, 32, 4},
        {TuneTemplate::retreat, "Retreat", {3, 4}, 16, 2},
        {TuneTemplate::march44, "March", {4, 4}, 16, 0},
        {TuneTemplate::march68, "March", {6, 8}, 32, 4},
        {TuneTemplate::march98, "March", {9, 8}, 16, 2},
        {TuneTemplate::strath2, "Strathspey", {4, 4}, 16, 2},
        {TuneTemplate::strath4, "Strathspey", {4, 4}, 32, 4},
        {TuneTemplate::reel2, "Reel", {2, 2}, 16, 2},
        {TuneTemplate::reel4, "Reel", {2, 2}, 32, 4},
        {TuneTemplate::hornpipe2, "Hornpipe", {2, 4}, 16, 2},
        {TuneTemplate::hornpipe4, "Hornpipe", {2, 4}, 32, 4},
        {TuneTemplate::jig2, "Jig", {6, 8}, 16, 2},
        {TuneTemplate::jig4, "Jig", {6, 8}, 32, 4},
        {TuneTemplate::custom, "", {9, 8}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TuneTemplates::rawValue(c.tune)));
        NewTuneSetup values;
        values.tune = c.tune;
        // These two are set for each row, but only custom may use them. No template makes 5
        // measures, and only march98 is in 9/8, so a template that read them would fail its row.
        values.time = {9, 8};
        values.measures = 5;
        values.landscape = true;
        // The texts carry blanks in different places: on both sides with tabs, nothing but blanks,
        // and only at the end. The title must keep the single spaces between its words.
        values.title = " \tMarcia di prova\t ";
        values.composer = "  ";
        values.footerLeft = "Sinistra ";
        ScoreStore store;
        store.startNewScore(values);
        const Score preview = SetupPreview::score(values);
        // One set of checks runs on both scores, so the store and the preview cannot drift apart
        // unnoticed.
        for (const Score* score : {&store.score(), &preview}) {
            EXPECT_EQ(score->tuneType, c.tuneType);
            EXPECT_EQ((TimeSignature{score->timeNumerator, score->timeDenominator}), c.time);
            ASSERT_EQ(score->measures.size(), c.measures);
            int starts = 0;
            // Counts only the measures that open a repeat; their ends are not looked at here.
            for (const Measure& measure : score->measures) starts += measure.repeatStart ? 1 : 0;
            EXPECT_EQ(starts, c.repeatStarts);
            EXPECT_TRUE(score->landscape);
            EXPECT_EQ(score->title, "Marcia di prova");
            EXPECT_EQ(score->composer, "") << "a text of spaces is no text, not the default";
            EXPECT_EQ(score->footerLeft, "Sinistra");
            EXPECT_EQ(score->footerRight, "");
        }
    }
}

TEST(SetupModel, CustomCountsAreBuiltWithinOneToAHundredThousand) {
    // Each pair is the typed count and the count built: 0 and -3 become 1, and one past the
    // largest falls back to the largest.
    const std::vector<std::pair<std::int64_t, std::size_t>> cases{
        {16, 16}, {0, 1}, {-3, 1}, {NewTuneSetup::maxMeasures + 1, NewTuneSetup::maxMeasures}};
    for (const auto& [typed, built] : cases) {
        SCOPED_TRACE(typed);
        NewTuneSetup values;
        values.tune = TuneTemplate::custom;
        values.measures = typed;
        EXPECT_EQ(values.measureCount(), static_cast<std::int64_t>(built));
        // The second argument caps how many measures the preview's score gets. With 64, a count of
        // 16 still gives 16, while the largest gives 64.
        EXPECT_EQ(SetupPreview::score(values, 64).measures.size(), std::min<std::size_t>(built, 64));
    }
}

}  // namespace
}  // namespace skerrowin
