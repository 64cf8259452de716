// The built program's command line, run as a user would from a terminal without a display: --help
// and --version print and end before the window system starts, a wrong option ends with a usage;
// and the data folder it then runs in.
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testing_support::DataFolder;
namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Runs the program with `arguments` (already quoted for the shell), with no display and no platform
// chosen for the window system: a window system started by mistake aborts, or waits for the time-out.
ProgramRun RunProgram(const DataFolder& data, const std::string& arguments) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 '" +
                                std::string(SNEDARIA_PROGRAM) + "' " + arguments + " >out.txt 2>err.txt";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = data.Read("out.txt");
    run.err = data.Read("err.txt");
    return run;
}

TEST(ProgramOptionsTest, HelpAndVersionPrintWithoutADisplayAndAWrongOptionEndsWithAUsage) {
    struct Case {
        const char* arguments;
        int status;
        std::vector<std::string> out, err; // parts that must be there; empty: the stream is empty
    } cases[] = {
        {"--help",
         0,
         {"Usage: snedaria [--data DIR]", "--data DIR", "--data . runs on the\n               current folder",
          "--help", "--version", "SNEDARIA_DATA"},
         {}},
        {"-h", 0, {"Usage: snedaria"}, {}},
        {"--version", 0, {"snedaria 1.01\n"}, {}},
        {"--data /nowhere --version", 0, {"snedaria 1.01\n"}, {}},
        {"--frobnicate", 2, {}, {"snedaria: unknown option '--frobnicate'\n", "Usage: snedaria"}},
        {"--data", 2, {}, {"snedaria: --data needs a folder\n", "Usage: snedaria"}},
        {"recipes.txt", 2, {}, {"snedaria: unexpected argument 'recipes.txt'\n"}},
    };
    for (const Case& c : cases) {
        DataFolder data;
        const ProgramRun run = RunProgram(data, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.err;
        for (const auto& [parts, text] : {std::pair{&c.out, &run.out}, std::pair{&c.err, &run.err}}) {
            if (parts->empty()) {
                EXPECT_EQ(*text, "") << c.arguments;
            }
            for (const std::string& part : *parts)
                EXPECT_NE(text->find(part), std::string::npos) << c.arguments << ": " << part << "\n"
                                                               << *text;
        }
    }
    // The exact version line, as packaging and scripts read it.
    DataFolder data;
    EXPECT_EQ(RunProgram(data, "--version").out, std::string("snedaria ") + SNEDARIA_VERSION + "\n");
}

// The folder the program runs in once it has chosen its data folder: it is started in `start`
// with `arguments`, on the headless platform, and stopped once its current folder has changed.
fs::path DataFolderChosenFrom(const fs::path& start, const std::vector<std::string>& arguments) {
    const fs::path here = fs::current_path();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet < 0 || ::chdir(start.c_str()) != 0)
            ::_exit(127);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::unsetenv("SNEDARIA_DATA");
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<char*> argv{const_cast<char*>(SNEDARIA_PROGRAM)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(SNEDARIA_PROGRAM, argv.data());
        ::_exit(127);
    }
    fs::path chosen;
    const fs::path cwd = "/proc/" + std::to_string(pid) + "/cwd";
    for (int i = 0; i < 400 && chosen.empty(); ++i) {
        std::error_code ec;
        const fs::path now = fs::read_symlink(cwd, ec);
        if (!ec && now != start && now != here)
            chosen = now;
        else if (int status; ::waitpid(pid, &status, WNOHANG) == pid)
            return "(the program ended)";
        else
            ::usleep(25'000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return chosen;
}

// A folder that happens to hold a contents list is not the cookbook unless the user says so.
TEST(ProgramOptionsTest, TheProgramRunsInTheFolderTheOptionNamesNotInAStrayOne) {
    DataFolder data;
    data.Write("stray/base.lst", "x\r\n");
    data.Write("stray/Brosk.ini", "1\r\n1\r\n0\r\n\r\n");
    data.Write("elsewhere/note", "");
    const fs::path stray = fs::canonical(data.Root() / "stray");
    EXPECT_EQ(DataFolderChosenFrom(stray, {}), fs::canonical(SNEDARIA_SHIPPED_DATA));
    EXPECT_EQ(DataFolderChosenFrom(data.Root() / "elsewhere", {"--data", stray.string()}), stray);
    EXPECT_EQ(DataFolderChosenFrom(data.Root() / "elsewhere", {"--data=../stray"}), stray);
}

} // namespace
