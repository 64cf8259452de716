#pragma once
// Runs the data authors' tool snedaria-data through the shell, as its users run it. The test target
// defines SNEDARIA_DATA_TOOL, the path of the built tool.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

struct ToolRun {
    int status = -1; // the exit status, -1 when the tool did not end normally
    std::string out; // standard output (with standard error when asked for it)
    std::string err; // standard error, when kept apart
};

// Where the tool's standard error goes.
enum class ToolErrors { WithOutput, Discarded, Apart };

inline std::string ShellQuote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// `before` is shell put before the tool in its own shell ("ulimit -v 600000; timeout 20 ").
inline ToolRun RunDataTool(const std::string& arguments, ToolErrors errors, const std::string& before = "") {
    ToolRun run;
    std::string errFile;
    std::string redirect = " 2>&1";
    if (errors == ToolErrors::Discarded)
        redirect = " 2>/dev/null";
    if (errors == ToolErrors::Apart) {
        char name[] = "/tmp/snedaria-tool-err-XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0)
            return run;
        ::close(fd);
        errFile = name;
        redirect = " 2>" + ShellQuote(errFile);
    }
    const std::string command = before + ShellQuote(SNEDARIA_DATA_TOOL) + " " + arguments + redirect;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            run.out.append(buffer, n);
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (!errFile.empty()) {
        std::ifstream in(errFile, std::ios::binary);
        run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::remove(errFile.c_str());
    }
    return run;
}

} // namespace testing_support
