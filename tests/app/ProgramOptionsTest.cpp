// The built program's command line, run as a user would from a terminal without a display: --help
// and --version print and end before the window system starts, a wrong option ends with a usage.
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>

using testing_support::DataFolder;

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

} // namespace
