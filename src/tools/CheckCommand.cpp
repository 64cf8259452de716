#include "tools/Commands.h"
#include "tools/DataCheck.h"
#include "tools/DataText.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace snedaria::tools {
namespace {

int CheckCommand(const std::vector<std::string>& args) {
    // "--editorial" makes the editor's findings problems; without it they are warnings.
    const bool editorial = !args.empty() && args[0] == "--editorial";
    if (args.size() != (editorial ? 2u : 1u))
        return kExitUsage;
    const std::filesystem::path folder = args.back();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        PutLine(stderr, folder.string() + ": not a folder");
        return kExitUsage;
    }
    DataCheckReport report;
    try {
        report = CheckDataFolder(folder);
    } catch (const std::filesystem::filesystem_error& e) {
        PutLine(stderr, folder.string() + ": " + e.code().message());
        return kExitFailed;
    }
    std::vector<DataProblem> warnings;
    if (editorial) {
        report.problems.insert(report.problems.end(), report.editorial.begin(), report.editorial.end());
        std::stable_sort(report.problems.begin(), report.problems.end(),
                         [](const DataProblem& a, const DataProblem& b) {
                             return a.file != b.file ? a.file < b.file : a.line < b.line;
                         });
    } else {
        warnings = report.editorial;
    }
    // The file names and the quoted titles come from the folder.
    for (const DataProblem& problem : report.problems)
        PutLine(stdout, FormatProblem(problem));
    for (const DataProblem& warning : warnings)
        PutLine(stdout, FormatProblem({warning.file, warning.line, "warning: " + warning.text}));
    for (const DataProblem& note : report.notes)
        PutLine(stdout, FormatProblem({note.file, note.line, "note: " + note.text}));
    std::printf("%s\n", FormatSummary(report).c_str());
    if (!warnings.empty())
        std::printf("%zu editorial %s (problems with --editorial)\n", warnings.size(),
                    warnings.size() == 1 ? "warning" : "warnings");
    return report.problems.empty() ? kExitOk : kExitFailed;
}

const RegisterCommand kCheck{{"check", "[--editorial] DATADIR",
                              "check every file of a data folder as the program reads it; one line "
                              "\"FILE:LINE: problem\" each (line 0: the file as a whole); what an editor "
                              "would mend (servings and time lines, numbers split from their units, "
                              "titles and pictures used twice) is a warning, a problem with --editorial",
                              CheckCommand}};

} // namespace
} // namespace snedaria::tools
