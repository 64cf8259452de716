#include "search/SearchWorker.h"

#include <QEventLoop>

namespace {

// Thrown through the walk from a report once the walk is to stop.
struct StopWalk {};

} // namespace

void WalkReports::StopIfAsked() const {
    if (worker_.stop_.load(std::memory_order_relaxed))
        throw StopWalk{};
}

void WalkReports::Progress(int percent) {
    StopIfAsked();
    if (percent == percent_)
        return;
    percent_ = percent;
    worker_.Post(run_, [&worker = worker_, percent] { emit worker.Progress(percent); });
}

void WalkReports::Tick() {
    StopIfAsked();
    const auto now = std::chrono::steady_clock::now();
    if (lastTick_ && now - *lastTick_ < kTickInterval)
        return;
    lastTick_ = now;
    worker_.Post(run_, [&worker = worker_] { emit worker.Ticked(); });
}

SearchWorker::SearchWorker(QObject* parent) : QObject(parent) {}

SearchWorker::~SearchWorker() {
    StopAndWait();
}

void SearchWorker::Post(unsigned run, std::function<void()> report) {
    QMetaObject::invokeMethod(
        this,
        [this, run, report = std::move(report)] {
            if (run == run_ && running_)
                report();
        },
        Qt::QueuedConnection);
}

void SearchWorker::StopAndWait() {
    if (!thread_.joinable())
        return;
    stop_.store(true);
    thread_.join();
}

void SearchWorker::RunOnWorker(std::function<void(WalkReports&)> job) {
    const unsigned run = ++run_;
    stop_.store(false);
    finished_ = false;
    std::exception_ptr failure;
    bool stopped = false;
    QEventLoop loop;
    thread_ = std::thread([this, run, &job, &failure, &stopped, &loop] {
        WalkReports reports(*this, run);
        try {
            job(reports);
        } catch (const StopWalk&) {
            stopped = true;
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued behind every report of the walk, so those arrive before the handler goes on.
        QMetaObject::invokeMethod(
            this,
            [this, run, &loop] {
                if (run != run_ || !running_)
                    return;
                finished_ = true;
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    running_ = true; // the walk's reports are taken from here on; they arrive in the loop below
    // The loop ends early only when the program quits: then the walk is stopped and waited for.
    loop.exec();
    const bool abandoned = !finished_;
    if (abandoned)
        stop_.store(true);
    thread_.join();
    running_ = false;
    if (abandoned || stopped)
        throw WalkAbandoned{};
    if (failure)
        std::rethrow_exception(failure);
}
