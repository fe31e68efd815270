#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/ManualScheduler.h"

namespace skerrowin {
namespace {

using std::chrono::milliseconds;

TEST(ManualScheduler, RunsDueTasksInOrderAtTheirTimesAndNeverCancelledOnes) {
    ManualScheduler clock;
    std::vector<std::string> ran;
    const auto log = [&](std::string name) {
        return [&ran, &clock, name] { ran.push_back(name + "@" + std::to_string(clock.now().count())); };
    };
    clock.schedule(milliseconds(30), log("c"));
    clock.schedule(milliseconds(10), log("a"));
    clock.schedule(milliseconds(10), log("b"));  // due with a: after it
    const Scheduler::TaskId cancelled = clock.schedule(milliseconds(20), log("never"));
    clock.schedule(milliseconds(-5), log("now"));
    clock.cancel(cancelled);
    clock.cancel(cancelled);  // twice, and an unknown id: ignored
    clock.cancel(12345);
    // A task that schedules another within the step and one beyond it.
    clock.schedule(milliseconds(15), [&] {
        clock.schedule(milliseconds(5), log("inner"));
        clock.schedule(milliseconds(100), log("later"));
    });

    clock.advance(milliseconds(30));
    EXPECT_EQ(ran, (std::vector<std::string>{"now@0", "a@10", "b@10", "inner@20", "c@30"}));
    EXPECT_EQ(clock.now(), milliseconds(30));
    EXPECT_EQ(clock.pending(), 1u);
    clock.advance(milliseconds(-10));  // the clock never goes back
    EXPECT_EQ(clock.now(), milliseconds(30));
    clock.advance(milliseconds(85));
    EXPECT_EQ(ran.back(), "later@115");
    EXPECT_EQ(clock.pending(), 0u);
}

}  // namespace
}  // namespace skerrowin
