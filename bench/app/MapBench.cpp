// The start-up as the user waits for it: from the start of the process to the X server's MapNotify
// of its main window, against floors started the same way in the same run: a bare Qt window on the
// shipped data, and a Qt window with a tree of as many items as the contents list (a QTreeWidget
// filled from the same file) on a generated cookbook. The program runs on the xcb platform against
// an Xvfb started here (or the X server SNEDARIA_BENCH_DISPLAY names). Each start is a new process;
// this process watches the root window's children and takes the time of the first top-level window
// that is mapped. Each row prints its median, spread and the load average over its runs; the ratio
// is of medians.
//   SNEDARIA_BENCH_RECIPES=100000 map_bench --benchmark_repetitions=7
//   --benchmark_enable_random_interleaving=true
#include "Cookbook.h"
#include "Ratios.h"

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string gDisplay;
pid_t gServer = 0;

bench::Cookbook& Big() {
    static bench::Cookbook book(bench::RecipesWanted(), false);
    return book;
}

// The shipped data with the music switched off, as the bare window plays none.
bench::Cookbook& Shipped() {
    static bench::Cookbook book(0, false);
    return book;
}

const fs::path& Home() {
    return bench::TemporaryHome();
}

pid_t Spawn(const std::vector<std::string>& words, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("SNEDARIA_", 0) != 0 && entry.rfind("HOME=", 0) != 0 &&
            entry.rfind("XDG_DATA_HOME=", 0) != 0 && entry.rfind("DISPLAY=", 0) != 0 &&
            entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("DISPLAY=" + gDisplay);
    env.push_back("HOME=" + Home().string());
    env.push_back("XDG_DATA_HOME=" + (Home() / "share").string());
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv, envp;
    auto copy = words;
    for (auto& w : copy)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// An X server of our own, so that no other client's windows come between; SNEDARIA_BENCH_DISPLAY
// names one to use instead.
void StartServer() {
    if (const char* display = std::getenv("SNEDARIA_BENCH_DISPLAY"); display && *display) {
        gDisplay = display;
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"/usr/bin/Xvfb", "-displayfd", "3",   "-screen", "0",
                          "1024x768x24",   "-nolisten",  "tcp", nullptr};
    if (posix_spawn(&gServer, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
        std::fprintf(stderr, "no Xvfb to start\n");
        std::exit(1);
    }
    ::close(fds[1]);
    char number[32] = {};
    std::size_t got = 0;
    while (got < sizeof number - 1) {
        const ssize_t n = ::read(fds[0], number + got, 1);
        if (n <= 0 || number[got] == '\n')
            break;
        ++got;
    }
    ::close(fds[0]);
    number[got] = 0;
    gDisplay = std::string(":") + number;
}

// Starts the command and gives the milliseconds to the MapNotify of its first top-level window.
double MillisecondsToMap(const std::vector<std::string>& words, const std::vector<std::string>& env) {
    xcb_connection_t* x = xcb_connect(gDisplay.c_str(), nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot reach the X server %s\n", gDisplay.c_str());
        std::exit(1);
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));
    const auto t0 = Clock::now();
    const pid_t pid = Spawn(words, env);
    double ms = -1;
    pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
    while (ms < 0) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (map->event == root && !map->override_redirect)
                    ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            }
            std::free(event);
            if (ms >= 0)
                break;
        }
        if (ms >= 0)
            break;
        if (::poll(&watch, 1, 10000) <= 0) {
            std::fprintf(stderr, "%s mapped no window in 10 s\n", words[0].c_str());
            std::exit(1);
        }
    }
    ::kill(pid, SIGKILL);
    int status;
    waitpid(pid, &status, 0);
    xcb_disconnect(x);
    return ms;
}

void Row(benchmark::State& state, const std::vector<std::string>& words,
         const std::vector<std::string>& env) {
    for (auto _ : state) {
        state.SetIterationTime(MillisecondsToMap(words, env) / 1000.0);
        state.counters["load"] = bench::LoadAverage();
    }
}

void BM_MapShipped_Program(benchmark::State& state) {
    Row(state, {SNEDARIA_PROGRAM}, {"SNEDARIA_DATA=" + Shipped().Root().string()});
}

void BM_MapShipped_FloorWindow(benchmark::State& state) {
    Row(state, {SNEDARIA_FLOOR_WINDOW}, {});
}

void BM_MapCookbook_Program(benchmark::State& state) {
    Row(state, {SNEDARIA_PROGRAM}, {"SNEDARIA_DATA=" + Big().Root().string()});
}

void BM_MapCookbook_FloorTree(benchmark::State& state) {
    Row(state, {SNEDARIA_FLOOR_WINDOW, (Big().Root() / "base.lst").string()}, {});
}

} // namespace

#define MANUAL(b) b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
MANUAL(BENCHMARK(BM_MapShipped_Program));
MANUAL(BENCHMARK(BM_MapShipped_FloorWindow));
MANUAL(BENCHMARK(BM_MapCookbook_Program));
MANUAL(BENCHMARK(BM_MapCookbook_FloorTree));

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    StartServer();
    Big();
    Shipped();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nstart to the main window's MapNotify, X server %s, %zu recipes in the cookbook:\n",
                gDisplay.c_str(), Big().Recipes().size());
    auto row = [&](const char* ours, const char* floor, const char* what) {
        const auto& runs = reporter.samples[ours];
        if (runs.empty())
            return;
        const auto [lo, hi] = std::minmax_element(runs.begin(), runs.end());
        std::printf("  %-28s %8.1f ms (%.1f .. %.1f, %zu runs)  / %s %.1f ms = %.2f   load %.1f\n", what,
                    reporter.Time(ours), *lo, *hi, runs.size(), floor, reporter.Time(floor),
                    reporter.Time(ours) / reporter.Time(floor), reporter.Counter(ours, "load"));
    };
    row("BM_MapShipped_Program", "BM_MapShipped_FloorWindow", "shipped data");
    row("BM_MapCookbook_Program", "BM_MapCookbook_FloorTree", "generated cookbook");
    std::printf("  AnyMeal: not run (not on this machine)\n");
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Home(), ec);
    if (gServer > 0) {
        ::kill(gServer, SIGTERM);
        int status;
        waitpid(gServer, &status, 0);
    }
    return 0;
}
