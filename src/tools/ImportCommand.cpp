// snedaria-data import: recipes of other recipe programs into the personal cookbook, User.db in the
// working folder the program itself uses. Every recipe read, changed on the way or left out is told
// on a line of its own, with why; with --dry-run the book is left as it is.
#include "core/AppState.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "exchange/Exchange.h"
#include "library/Settings.h"
#include "tools/Commands.h"
#include "userbook/UserBook.h"

#include <cstdio>
#include <filesystem>

namespace snedaria::tools {
namespace {

int Refuse(const std::string& message) {
    std::fprintf(stderr, "snedaria-data import: %s\n", message.c_str());
    return kExitUsage;
}

int ImportCommand(const std::vector<std::string>& args) {
    bool dryRun = false;
    exchange::CodePage codePage = exchange::CodePage::Detect;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dry-run") {
            dryRun = true;
        } else if (args[i] == "--code-page") {
            if (i + 1 == args.size())
                return Refuse("--code-page needs a value");
            auto page = exchange::CodePageNamed(args[++i]);
            if (!page)
                return Refuse("unknown code page '" + args[i] + "' (utf-8, cp1251, cp866, koi8-r)");
            codePage = *page;
        } else if (args[i].rfind("--", 0) == 0) {
            return Refuse("unknown option '" + args[i] + "'");
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.empty())
        return Refuse("no file to import");

    // The report goes file by file: what a file's reader left out, then what became of its recipes.
    exchange::Report report;
    std::vector<exchange::UserRecord> records;
    for (const std::string& file : files) {
        exchange::ReadResult read = exchange::ReadRecipeFile(file, codePage);
        report.insert(report.end(), read.skipped.begin(), read.skipped.end());
        for (exchange::UserRecord& record : exchange::RecordsOfRecipes(read.recipes, report))
            records.push_back(std::move(record));
    }
    if (!dryRun) {
        // The working folder as the program finds it at start: the user's own settings, else those of
        // the data folder it runs in, else the user's folder.
        AppState state;
        try {
            LocateAndReadSettings(state);
        } catch (const IoError&) {
            state.WorkDir = kUserWorkDir;
            std::error_code ec;
            std::filesystem::create_directories(ResolvePath(state.WorkDir), ec);
        }
        const std::string book = UserBookName(state.WorkDir);
        try {
            exchange::AddRecordsToBook(records, book, state.WorkDir + "Temp.$$$", report);
        } catch (const AppError& e) {
            std::fprintf(stderr, "snedaria-data import: %s: %s\n", DisplayPath(book).c_str(),
                         Cp1251ToUtf8(e.what()).c_str());
            return kExitFailed;
        }
    }
    int added = 0, changed = 0, skipped = 0;
    for (const exchange::ReportLine& line : report) {
        std::printf("%s\n", exchange::ReportText(line).c_str());
        (line.outcome == exchange::ReportLine::Outcome::Added     ? added
         : line.outcome == exchange::ReportLine::Outcome::Changed ? changed
                                                                  : skipped)++;
    }
    std::printf("%s: добавлено %d, из них изменено %d, пропущено %d\n",
                dryRun ? "проба, книга не изменена" : "итог", added + changed, changed, skipped);
    if (std::fflush(stdout) != 0)
        return kExitFailed;
    return skipped == 0 ? kExitOk : kExitFailed;
}

const RegisterCommand kImport{{"import", "[--dry-run] [--code-page utf-8|cp1251|cp866|koi8-r] FILE...",
                               "add the recipes of web pages (.html), schema.org files (.json), Nextcloud "
                               "Cookbook folders and zip files and MealMaster files (.mmf, .mm, .txt) to the "
                               "personal cookbook, telling what became of each",
                               ImportCommand}};

} // namespace
} // namespace snedaria::tools
