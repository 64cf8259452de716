#pragma once
// The search's walks on a thread of their own, so that the window goes on painting and answering
// while a walk reads the databases.
//
// Run() is called on the window thread from a handler. It starts the walk on the worker thread and
// handles window messages in a nested event loop until the walk has ended, then returns what the
// walk returned, or throws, on the window thread, what the walk threw. So a handler keeps its order
// of steps and its error handling, as if it had called the walk itself.
//
// The walk must not touch a widget or anything the window thread may change meanwhile: it works on
// copies that the handler made before the call, and its result is read only after it has ended.
// What it has to tell the window goes through WalkReports, whose calls arrive on the window thread
// as the signals Progress and Ticked, queued behind each other and ahead of the walk's end.
//
// When the program quits during a walk (the event loops are told to end), the walk is stopped at its
// next report and waited for, and Run throws WalkAbandoned, which is not an error to show.
#include <QObject>

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

class SearchWorker;

// A walk that ended because the program quits, before it was done.
struct WalkAbandoned {};

// Called by the walk on the worker thread. Each call ends the walk (by an exception that Run
// turns into WalkAbandoned) once it is to stop.
class WalkReports {
public:
    // The gauge's value; handed on when it changes.
    void Progress(int percent);
    // A long walk's wish for the window's tick: handed on at the first call and then at most once
    // in kTickInterval, however often the walk calls it.
    void Tick();

    static constexpr std::chrono::milliseconds kTickInterval{100};

private:
    friend class SearchWorker;
    WalkReports(SearchWorker& worker, unsigned run) : worker_(worker), run_(run) {}
    void StopIfAsked() const;

    SearchWorker& worker_;
    unsigned run_;
    int percent_ = -1;
    std::optional<std::chrono::steady_clock::time_point> lastTick_;
};

class SearchWorker : public QObject {
    Q_OBJECT
public:
    explicit SearchWorker(QObject* parent = nullptr);
    // A walk still running (the worker destroyed from inside its own Run) is stopped and waited for.
    ~SearchWorker() override;

    // Runs `walk(reports)` on the worker thread and returns its result; see the top of this file.
    // One walk at a time: the search's buttons are off while it runs.
    template <class Walk> auto Run(Walk&& walk) -> std::invoke_result_t<Walk&, WalkReports&> {
        using Result = std::invoke_result_t<Walk&, WalkReports&>;
        if constexpr (std::is_void_v<Result>) {
            RunOnWorker([&](WalkReports& reports) { walk(reports); });
        } else {
            std::optional<Result> result;
            RunOnWorker([&](WalkReports& reports) { result.emplace(walk(reports)); });
            return std::move(*result);
        }
    }

    bool Running() const { return running_; }

signals:
    // Emitted on the window thread, in the order the walk reported.
    void Progress(int percent);
    void Ticked();

private:
    friend class WalkReports;
    void RunOnWorker(std::function<void(WalkReports&)> job);
    // Hands `report` to the window thread, unless the run it belongs to is over by then.
    void Post(unsigned run, std::function<void()> report);
    void StopAndWait();

    std::thread thread_;
    std::atomic<bool> stop_{false};
    unsigned run_ = 0; // numbers the runs, so that a report of an abandoned one is dropped
    bool running_ = false;
    bool finished_ = false;
};
