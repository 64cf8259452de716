#include "tools/Commands.h"
#include "tools/DataCheck.h"

#include <cstdio>
#include <filesystem>

namespace snedaria::tools {
namespace {

int CheckCommand(const std::vector<std::string>& args) {
    if (args.size() != 1)
        return kExitUsage;
    const std::filesystem::path folder = args[0];
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "%s: not a folder\n", folder.c_str());
        return kExitUsage;
    }
    DataCheckReport report;
    try {
        report = CheckDataFolder(folder);
    } catch (const std::filesystem::filesystem_error& e) {
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), e.code().message().c_str());
        return kExitFailed;
    }
    for (const DataProblem& problem : report.problems)
        std::printf("%s\n", FormatProblem(problem).c_str());
    std::printf("%s\n", FormatSummary(report).c_str());
    return report.problems.empty() ? kExitOk : kExitFailed;
}

const RegisterCommand kCheck{{"check", "DATADIR",
                              "check every file of a data folder as the program reads it; one line "
                              "\"FILE:LINE: problem\" each (line 0: the file as a whole)",
                              CheckCommand}};

} // namespace
} // namespace snedaria::tools
