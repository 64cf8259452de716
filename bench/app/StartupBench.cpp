// The program as a whole, each figure against a floor run the same way in the same run:
//   - start-up to the main window with 100,000 contents entries, against a bare Qt window with a
//     tree of 100,000 items, and on the shipped data against a bare Qt window; the CPU time used by
//     then and the memory a second after it;
//   - the CPU the running program takes when idle, with the music off, against the idle bare window;
//   - the memory peak of a full-text search (snedaria-data search) over the 100,000-recipe cookbook,
//     against grep over the same files.
// Each start is a new process on the offscreen platform (no X server, nothing mapped): it writes a
// byte into a pipe at the first turn of its event loop after the main window's show(), which is
// less than the user waits for; map_bench times the start-up to the X server's map of the window.
// SNEDARIA_BENCH_BEFORE may name an earlier build of the program, which then starts in the same run too, and
// SNEDARIA_BENCH_BEFORE_TOOL an earlier data tool, whose search then runs too.
//   startup_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
#include "Cookbook.h"
#include "Ratios.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bench::Cookbook& Big() {
    static bench::Cookbook book;
    return book;
}

// The shipped data with the music switched off in its settings.
bench::Cookbook& Quiet() {
    static bench::Cookbook book(0, false);
    return book;
}

const fs::path& Home() {
    return bench::TemporaryHome();
}

struct Process {
    pid_t pid = 0;
    int started = -1; // the read end of the pipe the child writes into
};

Process Spawn(const std::vector<std::string>& words, const std::vector<std::string>& extraEnv,
              bool tellsStart, const std::string& output = "/dev/null") {
    int fds[2] = {-1, -1};
    if (tellsStart && ::pipe2(fds, O_CLOEXEC) != 0)
        std::abort();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("SNEDARIA_", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0 &&
            entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_DATA_HOME=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("HOME=" + Home().string());
    env.push_back("XDG_DATA_HOME=" + (Home() / "share").string());
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (tellsStart) {
        // The write end reaches the child as descriptor 3, without close-on-exec.
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        env.push_back("SNEDARIA_STARTED_FD=3");
    }
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv, envp;
    auto copy = words;
    for (auto& w : copy)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    Process p;
    if (posix_spawn(&p.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    if (tellsStart) {
        ::close(fds[1]);
        p.started = fds[0];
    }
    return p;
}

// CPU time of the process so far, in milliseconds.
double CpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15)
            ticks += std::stod(field);
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ResidentMB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

struct Start {
    double shownMs = 0, cpuMs = 0, residentMB = 0, idlePercent = 0;
};

// Starts the program, waits until its window is up, then measures it `settle` later, and over
// `idle` seconds after that its CPU use, and ends it.
Start Run(const std::vector<std::string>& words, const std::vector<std::string>& env, double settle,
          double idle) {
    Start s;
    const auto t0 = Clock::now();
    Process p = Spawn(words, env, true);
    char byte;
    if (::read(p.started, &byte, 1) != 1) {
        std::fprintf(stderr, "%s ended before its window was up\n", words[0].c_str());
        std::exit(1);
    }
    s.shownMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    s.cpuMs = CpuMs(p.pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    s.residentMB = ResidentMB(p.pid);
    if (idle > 0) {
        const double before = CpuMs(p.pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(idle));
        s.idlePercent = (CpuMs(p.pid) - before) / (idle * 10.0);
    }
    ::kill(p.pid, SIGKILL);
    int status;
    waitpid(p.pid, &status, 0);
    ::close(p.started);
    return s;
}

void Report(benchmark::State& state, const Start& s, bool idle = false) {
    state.SetIterationTime(s.shownMs / 1000.0);
    state.counters["cpu_ms"] = s.cpuMs;
    state.counters["rss_MB"] = s.residentMB;
    if (idle)
        state.counters["idle_cpu_pct"] = s.idlePercent;
}

void BM_Startup100k_Program(benchmark::State& state) {
    for (auto _ : state)
        Report(state, Run({SNEDARIA_PROGRAM}, {"SNEDARIA_DATA=" + Big().Root().string()}, 1.0, 0));
}

void BM_Startup100k_FloorTree(benchmark::State& state) {
    for (auto _ : state)
        Report(state, Run({SNEDARIA_FLOOR_WINDOW, (Big().Root() / "base.lst").string()}, {}, 1.0, 0));
}

void BM_StartupShipped_Program(benchmark::State& state) {
    for (auto _ : state)
        Report(state, Run({SNEDARIA_PROGRAM}, {"SNEDARIA_DATA=" SNEDARIA_DATA_DIR}, 1.0, 0));
}

void BM_StartupShipped_FloorWindow(benchmark::State& state) {
    for (auto _ : state)
        Report(state, Run({SNEDARIA_FLOOR_WINDOW}, {}, 1.0, 0));
}

void BM_Idle_Program_MusicOff(benchmark::State& state) {
    for (auto _ : state)
        Report(state, Run({SNEDARIA_PROGRAM}, {"SNEDARIA_DATA=" + Quiet().Root().string()}, 1.0, 3.0), true);
}

void BM_Idle_FloorWindow(benchmark::State& state) {
    for (auto _ : state)
        Report(state, Run({SNEDARIA_FLOOR_WINDOW}, {}, 1.0, 3.0), true);
}

// Runs a command to its end under GNU time, which starts it from a process of its own, so that its
// memory peak is its own and not that of this benchmark, whose memory a child spawned from here
// would count as its own. Its output goes into a file: grep with its output going nowhere would
// stop at the first line found.
void RunToEnd(benchmark::State& state, const std::vector<std::string>& command) {
    const std::string peakFile = (Home() / "peak").string(), outFile = (Home() / "out").string();
    std::vector<std::string> words = {"/usr/bin/time", "-f", "%M", "-o", peakFile};
    words.insert(words.end(), command.begin(), command.end());
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Process p = Spawn(words, {"LC_ALL=C"}, false, outFile);
        int status;
        waitpid(p.pid, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        double kb = 0;
        std::ifstream(peakFile) >> kb;
        state.counters["peak_MB"] = kb / 1024.0;
        std::ifstream out(outFile);
        const std::string found((std::istreambuf_iterator<char>(out)), {});
        if (found.empty()) {
            std::fprintf(stderr, "%s gave nothing\n", command[0].c_str());
            std::exit(1);
        }
    }
}

std::vector<std::string> DatabaseFiles() {
    std::vector<std::string> files;
    for (const auto& shelf : bench::kShelves)
        files.push_back((Big().Root() / "db" / shelf.database).string());
    return files;
}

void BM_SearchMemory_Program(benchmark::State& state) {
    // The tool takes the text as typed, in UTF-8; grep gets it as the databases hold it, in CP1251.
    RunToEnd(state,
             {SNEDARIA_DATA_TOOL, "search", Big().Root().string(), "--mode", "fulltext", "--text", "лук"});
}

void BM_SearchMemory_FloorGrep(benchmark::State& state) {
    std::vector<std::string> words = {"/usr/bin/grep", "-c", "-F", snedaria::Cp<"лук">()};
    for (const auto& f : DatabaseFiles())
        words.push_back(f);
    RunToEnd(state, words);
}

// The same search by an earlier build of the data tool, named in SNEDARIA_BENCH_BEFORE_TOOL.
void BM_SearchMemory_Before(benchmark::State& state, std::string tool) {
    RunToEnd(state, {tool, "search", Big().Root().string(), "--mode", "fulltext", "--text", "лук"});
}

// An earlier build of the program, named in SNEDARIA_BENCH_BEFORE, measured the same way.
void BM_Startup100k_Before(benchmark::State& state, std::string program) {
    for (auto _ : state)
        Report(state, Run({program}, {"SNEDARIA_DATA=" + Big().Root().string()}, 1.0, 0));
}

void BM_StartupShipped_Before(benchmark::State& state, std::string program) {
    for (auto _ : state)
        Report(state, Run({program}, {"SNEDARIA_DATA=" SNEDARIA_DATA_DIR}, 1.0, 0));
}

} // namespace

#define MANUAL(b) b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)
MANUAL(BENCHMARK(BM_Startup100k_Program));
MANUAL(BENCHMARK(BM_Startup100k_FloorTree));
MANUAL(BENCHMARK(BM_StartupShipped_Program));
MANUAL(BENCHMARK(BM_StartupShipped_FloorWindow));
MANUAL(BENCHMARK(BM_Idle_Program_MusicOff));
MANUAL(BENCHMARK(BM_Idle_FloorWindow));
MANUAL(BENCHMARK(BM_SearchMemory_Program));
MANUAL(BENCHMARK(BM_SearchMemory_FloorGrep));

int main(int argc, char** argv) {
    if (const char* before = std::getenv("SNEDARIA_BENCH_BEFORE")) {
        MANUAL(benchmark::RegisterBenchmark("BM_Startup100k_Before", BM_Startup100k_Before,
                                            std::string(before)));
        MANUAL(benchmark::RegisterBenchmark("BM_StartupShipped_Before", BM_StartupShipped_Before,
                                            std::string(before)));
    }
    if (const char* tool = std::getenv("SNEDARIA_BENCH_BEFORE_TOOL"))
        MANUAL(benchmark::RegisterBenchmark("BM_SearchMemory_Before", BM_SearchMemory_Before,
                                            std::string(tool)));
    benchmark::Initialize(&argc, argv);
    Big();
    Quiet();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "\nmedians and spreads (ms of wall time; offscreen, to the first event-loop turn after show):\n");
    for (const auto& [name, runs] : reporter.samples)
        reporter.PrintSpread(name);
    std::printf("\nratios of medians:\n");
    reporter.PrintRatio("BM_Startup100k_Program", "BM_Startup100k_FloorTree");
    reporter.PrintRatio("BM_StartupShipped_Program", "BM_StartupShipped_FloorWindow");
    reporter.PrintRatio("BM_Startup100k_Before", "BM_Startup100k_FloorTree");
    reporter.PrintRatio("BM_StartupShipped_Before", "BM_StartupShipped_FloorWindow");
    reporter.PrintRatio("BM_SearchMemory_Program", "BM_SearchMemory_FloorGrep");
    auto counter = [&](const char* name, const char* c) { return reporter.Counter(name, c); };
    std::printf("  CPU by the window, ms: 100k %.0f (floor %.0f), shipped %.0f (floor %.0f)\n",
                counter("BM_Startup100k_Program", "cpu_ms"), counter("BM_Startup100k_FloorTree", "cpu_ms"),
                counter("BM_StartupShipped_Program", "cpu_ms"),
                counter("BM_StartupShipped_FloorWindow", "cpu_ms"));
    if (std::getenv("SNEDARIA_BENCH_BEFORE"))
        std::printf(
            "  the earlier build: CPU by the window %.0f / %.0f ms, memory %.1f / %.1f MB (100k / shipped)\n",
            counter("BM_Startup100k_Before", "cpu_ms"), counter("BM_StartupShipped_Before", "cpu_ms"),
            counter("BM_Startup100k_Before", "rss_MB"), counter("BM_StartupShipped_Before", "rss_MB"));
    std::printf("  memory a second after start, MB: 100k %.1f (floor %.1f), shipped %.1f (floor %.1f); "
                "the peer's 117 MB was measured elsewhere and is not run here\n",
                counter("BM_Startup100k_Program", "rss_MB"), counter("BM_Startup100k_FloorTree", "rss_MB"),
                counter("BM_StartupShipped_Program", "rss_MB"),
                counter("BM_StartupShipped_FloorWindow", "rss_MB"));
    std::printf("  idle CPU, music off: %.2f %% (bare window %.2f %%)\n",
                counter("BM_Idle_Program_MusicOff", "idle_cpu_pct"),
                counter("BM_Idle_FloorWindow", "idle_cpu_pct"));
    std::printf("  peak memory of a full-text search: %.1f MB (grep %.1f MB; the databases %.1f MB)\n",
                counter("BM_SearchMemory_Program", "peak_MB"),
                counter("BM_SearchMemory_FloorGrep", "peak_MB"),
                static_cast<double>(Big().DatabaseBytes()) / (1 << 20));
    if (std::getenv("SNEDARIA_BENCH_BEFORE_TOOL"))
        std::printf("  the earlier tool's peak in the same search: %.1f MB\n",
                    counter("BM_SearchMemory_Before", "peak_MB"));
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Home(), ec);
    return 0;
}
