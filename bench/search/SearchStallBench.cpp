// The window thread's longest stall during a full-text search at 100,000 recipes: the search
// through the search panel, whose walk runs on its worker thread, against, as its peer in the same
// run, the same search made on the window thread as the panel made it before (the walk, the scratch
// file and the tree, one after the other, no message handled between).
//
// A 1 ms timer ticks on the window thread; the stall of one search is the longest time between two
// of its ticks, or between the click on "Поиск" and the first tick, or the last tick and the tree
// filled. So 1 ms is the floor. Each repetition is one search; the needles find about one recipe in
// twelve ("грибами", in titles only) and every recipe ("Приготовление", in every text).
//   search_stall_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
#include "Cookbook.h"
#include "Grep.h"
#include "Ratios.h"

#include "core/AppState.h"
#include "core/ScratchFile.h"
#include "library/ContentsList.h"
#include "platform/Dialogs.h"
#include "platform/Outline.h"
#include "platform/QtText.h"
#include "platform/WindowLayout.h"
#include "search/SearchPanel.h"
#include "search/SearchWalk.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
using bench::Cookbook;

const char* const kNeedles[] = {"грибами", "Приготовление"};

Cookbook& Book() {
    static Cookbook book(bench::RecipesWanted(), false);
    return book;
}

std::vector<std::string> DatabaseFiles() {
    std::vector<std::string> files;
    for (const auto& shelf : bench::kShelves)
        files.push_back((Book().Root() / "db" / shelf.database).string());
    return files;
}

// The panel over a tree, wired as the main window wires them.
struct SearchWindow {
    SearchWindow() {
        window.resize(624, 435);
        tree = Place(new TOutline(&window), 6, 45, 347, 346);
        panel = Place(new SearchPanel(&window), 110, 43, 424, 372);
        panel->SetTreeItemText([this](int item) { return tree->ItemText(item); });
        QObject::connect(panel, &SearchPanel::TreeShown, tree, &QWidget::setVisible);
        QObject::connect(panel, &SearchPanel::ShowTitles, tree, [this](const snedaria::ContentsList& titles) {
            tree->SetPackedItems(titles.text, titles.start, titles.parent);
        });
        panel->SearchPauseMs = 0; // the pause before the walk handles messages; the walk is measured
        window.show();
    }
    QWidget window;
    TOutline* tree;
    SearchPanel* panel;
};

// Made and destroyed in main(), while the application lives.
SearchWindow* gWindow = nullptr;

SearchWindow& Window() {
    return *gWindow;
}

struct Stall {
    double longestMs = 0, searchMs = 0;
    int results = 0;
};

// Runs `search` from the window thread's event loop while the ticker ticks.
Stall Measure(const std::function<void()>& search) {
    std::vector<Clock::time_point> marks;
    marks.reserve(4096);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] { marks.push_back(Clock::now()); });
    QEventLoop loop;
    Clock::time_point begin, end;
    QTimer::singleShot(0, [&] {
        ticker.start();
        begin = Clock::now();
        marks.push_back(begin);
        search();
        end = Clock::now();
        marks.push_back(end);
        ticker.stop();
        loop.quit();
    });
    loop.exec();
    Stall stall;
    for (std::size_t i = 1; i < marks.size(); ++i)
        stall.longestMs = std::max(
            stall.longestMs, std::chrono::duration<double, std::milli>(marks[i] - marks[i - 1]).count());
    stall.searchMs = std::chrono::duration<double, std::milli>(end - begin).count();
    stall.results = Window().tree->ItemCount();
    return stall;
}

void Report(benchmark::State& state, const Stall& stall) {
    state.SetIterationTime(stall.longestMs / 1000.0);
    state.counters["search_ms"] = stall.searchMs;
    state.counters["results"] = stall.results;
}

void BM_Stall_Panel(benchmark::State& state) {
    SearchPanel& panel = *Window().panel;
    for (auto _ : state) {
        panel.show();
        panel.RadioButton2->setChecked(true);
        panel.Edit1->setText(QString::fromUtf8(kNeedles[state.range(0)]));
        Report(state, Measure([&panel] { panel.BitBtn11Click(); }));
    }
}

// The floors of the whole search: grep counting the needle's lines in every database, and a plain
// read of every database.
void BM_Floor_Grep(benchmark::State& state) {
    const auto files = DatabaseFiles();
    const std::string needle = snedaria::Utf8ToCp1251(kNeedles[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::GrepCounts({needle}, files));
}

void BM_Floor_Read(benchmark::State& state) {
    const auto files = DatabaseFiles();
    std::vector<char> buffer(1 << 20);
    for (auto _ : state)
        for (const auto& file : files) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            while (::read(fd, buffer.data(), buffer.size()) > 0) {
            }
            ::close(fd);
        }
}

// The search as the panel made it before its worker: every step on the window thread. The walk's
// tick went to the window's tick handler, which handles no message.
void BM_Stall_OnTheWindowThread(benchmark::State& state) {
    TOutline& tree = *Window().tree;
    const std::string root = snedaria::App().DataRoot;
    const std::string needle = snedaria::Utf8ToCp1251(kNeedles[state.range(0)]);
    int ticks = 0;
    for (auto _ : state) {
        Report(state, Measure([&] {
                   tree.hide();
                   snedaria::ScratchFile scratch(snedaria::App().ScratchFile());
                   const auto found = snedaria::SearchFullText(root, needle, [&ticks] { ++ticks; });
                   scratch.WriteLines(found);
                   auto list = snedaria::ParseContentsList(scratch.LoadAndErase());
                   tree.SetPackedItems(std::move(list.text), std::move(list.start), std::move(list.parent));
                   tree.show();
               }));
    }
    benchmark::DoNotOptimize(ticks);
}

} // namespace

#define STALL(b) b->DenseRange(0, 1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond)
STALL(BENCHMARK(BM_Stall_Panel));
STALL(BENCHMARK(BM_Stall_OnTheWindowThread));
BENCHMARK(BM_Floor_Grep)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor_Read)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Scratch files go to a private folder of the cookbook's, not of the user's.
    setenv("XDG_DATA_HOME", (Book().Root() / "home").c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    snedaria::App().DataRoot = Book().DataRoot();
    MessageAnswerer answers; // "Ничего не найдено" waits for nobody
    auto window = std::make_unique<SearchWindow>();
    gWindow = window.get();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nlongest stall of the window thread, medians and spreads (ms):\n");
    for (const auto& [name, runs] : reporter.samples)
        reporter.PrintSpread(name);
    std::printf("\nratios of medians (goal: the panel's stall at most 100 ms):\n");
    for (int n = 0; n < 2; ++n) {
        const std::string arg = "/" + std::to_string(n);
        std::printf(
            "  needle %d \"%s\": %.0f results; whole search %.0f ms with the worker, %.0f ms before\n", n,
            kNeedles[n], reporter.Counter("BM_Stall_Panel" + arg, "results"),
            reporter.Counter("BM_Stall_Panel" + arg, "search_ms"),
            reporter.Counter("BM_Stall_OnTheWindowThread" + arg, "search_ms"));
        reporter.PrintRatio("BM_Stall_Panel" + arg, "BM_Stall_OnTheWindowThread" + arg);
        const double whole = reporter.Counter("BM_Stall_Panel" + arg, "search_ms");
        const double grep = reporter.Time("BM_Floor_Grep" + arg), read = reporter.Time("BM_Floor_Read");
        if (grep > 0 && read > 0)
            std::printf(
                "  needle %d, the click to the filled tree: %.1f ms / grep -c -F %.1f ms = %.2f, / a plain "
                "read %.1f ms = %.2f (goals 0.5 and 3)\n",
                n, whole, grep, whole / grep, read, whole / read);
    }
    std::printf("  %zu recipes, load average %.2f\n", Book().Recipes().size(), bench::LoadAverage());
    benchmark::Shutdown();
    gWindow = nullptr;
    window.reset();
    return 0;
}
