// snedaria-data export: the personal cookbook's records as a file of other recipe programs: a
// Nextcloud Cookbook zip (which Tandoor and Mealie read too), a MealMaster file, plain text or one
// web page with schema.org markup.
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
#include <fstream>
#include <optional>

namespace snedaria::tools {
namespace {

int Refuse(const std::string& message) {
    std::fprintf(stderr, "snedaria-data export: %s\n", message.c_str());
    return kExitUsage;
}

// Writes the whole file beside its place and renames it there, so that a failed export leaves no
// half a file under the name asked for.
bool WriteWhole(const std::filesystem::path& out, const std::string& bytes) {
    std::filesystem::path part = out;
    part += ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.flush();
        if (!file) {
            std::error_code ec;
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, out, ec);
    if (ec)
        std::filesystem::remove(part, ec);
    return !ec;
}

int ExportCommand(const std::vector<std::string>& args) {
    std::optional<std::string> format;
    std::string codePage = "utf-8";
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--format" || args[i] == "--code-page") {
            if (i + 1 == args.size())
                return Refuse(args[i] + " needs a value");
            if (args[i] == "--format")
                format = args[i + 1];
            else
                codePage = args[i + 1];
            ++i;
        } else if (args[i].rfind("--", 0) == 0) {
            return Refuse("unknown option '" + args[i] + "'");
        } else {
            words.push_back(args[i]);
        }
    }
    if (!format)
        return Refuse("--format is missing");
    exchange::ExportFormat chosen;
    if (*format == "zip")
        chosen = exchange::ExportFormat::NextcloudZip;
    else if (*format == "text")
        chosen = exchange::ExportFormat::PlainText;
    else if (*format == "html")
        chosen = exchange::ExportFormat::HtmlPage;
    else if (*format == "mealmaster" && exchange::CodePageNamed(codePage) == exchange::CodePage::Utf8)
        chosen = exchange::ExportFormat::MealMasterUtf8;
    else if (*format == "mealmaster" && exchange::CodePageNamed(codePage) == exchange::CodePage::Cp1251)
        chosen = exchange::ExportFormat::MealMasterCp1251;
    else if (*format == "mealmaster")
        return Refuse("a MealMaster file is written in utf-8 or cp1251, not '" + codePage + "'");
    else
        return Refuse("unknown format '" + *format + "' (zip, mealmaster, text, html)");
    if (words.empty())
        return Refuse("no file to write");
    const std::filesystem::path out = words[0];
    std::vector<std::string> titles;
    for (std::size_t i = 1; i < words.size(); ++i)
        titles.push_back(Utf8ToCp1251(words[i]));

    AppState state;
    try {
        LocateAndReadSettings(state);
    } catch (const IoError&) {
        state.WorkDir = kUserWorkDir;
    }
    const std::string book = UserBookName(state.WorkDir);
    exchange::Report report;
    std::string bytes;
    try {
        const std::vector<exchange::ExchangeRecipe> recipes = exchange::BookRecipes(book, titles, report);
        bytes = exchange::WriteRecipes(recipes, chosen);
    } catch (const AppError& e) {
        std::fprintf(stderr, "snedaria-data export: %s: %s\n", DisplayPath(book).c_str(),
                     Cp1251ToUtf8(e.what()).c_str());
        return kExitFailed;
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "snedaria-data export: %s\n", e.what());
        return kExitFailed;
    }
    if (!WriteWhole(out, bytes)) {
        std::fprintf(stderr, "snedaria-data export: %s: cannot be written\n", out.string().c_str());
        return kExitFailed;
    }
    int written = 0, skipped = 0;
    for (const exchange::ReportLine& line : report) {
        if (line.outcome == exchange::ReportLine::Outcome::Skipped) {
            ++skipped;
            std::printf("%s\n", exchange::ReportText(line).c_str());
        } else {
            ++written;
        }
    }
    std::printf("выгружено %d в %s, пропущено %d\n", written, out.string().c_str(), skipped);
    if (std::fflush(stdout) != 0)
        return kExitFailed;
    return skipped == 0 ? kExitOk : kExitFailed;
}

const RegisterCommand kExport{
    {"export", "--format zip|mealmaster|text|html [--code-page utf-8|cp1251] OUT [TITLE...]",
     "write the personal cookbook's records (all, or those titled) as a Nextcloud "
     "Cookbook zip, a MealMaster file, plain text or a web page with schema.org markup",
     ExportCommand}};

} // namespace
} // namespace snedaria::tools
