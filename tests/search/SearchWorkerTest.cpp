// The search's worker: the walk runs off the window thread while the window handles its messages,
// its reports and its end come back to the window thread in order, a failure is thrown where the
// walk was started, and a quitting program stops the walk.
#include "search/SearchWorker.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Waits, on the worker, until `flag` is set or a long time has passed; whether it was set.
bool AwaitFlag(const std::atomic<bool>& flag) {
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!flag.load()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(SearchWorker, TheWindowHandlesItsMessagesWhileTheWalkRuns) {
    SearchWorker worker;
    std::atomic<bool> timerFired{false};
    // The walk ends only after a timer of the window thread has fired: on the window thread itself
    // it would wait in vain.
    QTimer::singleShot(0, &worker, [&] { timerFired = true; });
    std::thread::id walkThread;
    const bool released = worker.Run([&](WalkReports&) {
        walkThread = std::this_thread::get_id();
        return AwaitFlag(timerFired);
    });
    EXPECT_TRUE(released);
    EXPECT_NE(walkThread, std::this_thread::get_id());
    EXPECT_FALSE(worker.Running());
}

TEST(SearchWorker, ReportsArriveInOrderBeforeRunReturns) {
    SearchWorker worker;
    std::vector<int> percents;
    int ticks = 0;
    QObject::connect(&worker, &SearchWorker::Progress, &worker,
                     [&](int percent) { percents.push_back(percent); });
    QObject::connect(&worker, &SearchWorker::Ticked, &worker, [&] { ++ticks; });
    constexpr int kTickCalls = 10000;
    const std::string result = worker.Run([](WalkReports& reports) {
        for (int percent : {0, 0, 10, 10, 10, 20, 50, 50, 100})
            reports.Progress(percent);
        for (int i = 0; i < kTickCalls; ++i)
            reports.Tick();
        return std::string("done");
    });
    EXPECT_EQ(result, "done");
    EXPECT_EQ(percents, (std::vector<int>{0, 10, 20, 50, 100})) << "each value once, in order";
    EXPECT_GE(ticks, 1) << "the first tick is handed on at once";
    EXPECT_LT(ticks, kTickCalls) << "a walk that ticks at every record does not flood the window";
}

TEST(SearchWorker, AFailureOfTheWalkIsThrownWhereTheWalkWasStarted) {
    SearchWorker worker;
    try {
        worker.Run([](WalkReports&) -> int {
            throw snedaria::IoError(snedaria::IoError::Kind::FileNotFound, "File not found", "db/Maco.Dba");
        });
        FAIL() << "nothing thrown";
    } catch (const snedaria::IoError& e) {
        EXPECT_EQ(e.Message(), "File not found\ndb/Maco.Dba");
        EXPECT_EQ(e.kind(), snedaria::IoError::Kind::FileNotFound);
    }
    EXPECT_THROW(worker.Run([](WalkReports&) { throw std::runtime_error("x"); }), std::runtime_error);
    // The worker runs the next walk as usual.
    EXPECT_EQ(worker.Run([](WalkReports&) { return 7; }), 7);
}

TEST(SearchWorker, QuittingDuringAWalkStopsItAtItsNextReport) {
    SearchWorker worker;
    bool abandoned = false;
    QTimer::singleShot(0, &worker, [&] {
        // The walk would tick for 20 s; quitting ends the loops, and the walk stops.
        QTimer::singleShot(10, &worker, [] { QCoreApplication::quit(); });
        try {
            worker.Run([&](WalkReports& reports) {
                const auto giveUp = std::chrono::steady_clock::now() + 20s;
                while (std::chrono::steady_clock::now() < giveUp) {
                    reports.Tick();
                    std::this_thread::sleep_for(1ms);
                }
            });
        } catch (const WalkAbandoned&) {
            abandoned = true;
        }
    });
    QCoreApplication::exec();
    EXPECT_TRUE(abandoned);
    EXPECT_FALSE(worker.Running());
    // The program's event loop works again for the tests after this one.
    bool fired = false;
    QTimer::singleShot(0, &worker, [&] {
        fired = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    EXPECT_TRUE(fired);
}

} // namespace
