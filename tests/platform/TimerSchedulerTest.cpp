// The store's scheduler on the Qt event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/TimerScheduler.h"

namespace skerrowin::platform {
namespace {

using std::chrono::milliseconds;

// Runs the event loop until `done` or a generous deadline.
template <typename Done>
void runEventsUntil(Done done) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

TEST(TimerScheduler, RunsTasksInTimeOrderAndNeverCancelledOrOrphanedOnes) {
    int argc = 1;
    char name[] = "platform-tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);

    std::vector<std::string> ran;
    auto scheduler = std::make_unique<TimerScheduler>();
    scheduler->schedule(milliseconds(30), [&] { ran.push_back("second"); });
    scheduler->schedule(milliseconds(-1), [&] {
        ran.push_back("first");
        // A task may schedule another.
        scheduler->schedule(milliseconds(60), [&] { ran.push_back("third"); });
    });
    const Scheduler::TaskId cancelled =
        scheduler->schedule(milliseconds(10), [&] { ran.push_back("cancelled"); });
    scheduler->cancel(cancelled);
    scheduler->cancel(cancelled);
    runEventsUntil([&] { return ran.size() == 3; });
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));

    // Tasks still waiting when the scheduler goes never run.
    scheduler->schedule(milliseconds(0), [&] { ran.push_back("orphan"); });
    scheduler.reset();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace skerrowin::platform
