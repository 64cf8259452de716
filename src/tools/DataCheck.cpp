// The data check in the order it runs, and its settings, start-up media and bar-code table. The
// other parts are in DataCheckFiles.cpp, DataCheckRecipes.cpp and DataCheckFilms.cpp.
#include "tools/DataCheck.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"
#include "reference/BarCode.h"
#include "tools/DataCheckParts.h"
#include "tools/EditorialCheck.h"
#include "tools/IngredientTableCheck.h"

#include <algorithm>
#include <set>

namespace fs = std::filesystem;

namespace snedaria::tools {
namespace check {

DataCheckReport Checker::Run() {
    CheckSettings();
    CheckStartupMedia();
    const auto entries = CheckContentsList();
    const bool lookups = CheckLookupFiles();
    for (const char* database : layout::kRecipeDatabases)
        CheckDatabase(layout::kDatabaseFolder + std::string(database));
    CheckContentsEntries(entries, lookups);
    CheckCollectionsList(entries);
    CheckArticleFile(layout::kSecretsCollection.file, {},
                     "the cooking secrets and the tips are read from it");
    CheckArticleFile(layout::kHelpCollection.file, {}, "the help is read from it");
    CheckPicture(layout::kSecretsCollection.picture, {}, "the cooking secrets collection shows it");
    CheckPicture(layout::kHelpCollection.picture, {}, "the help collection shows it");
    CheckPicture(layout::kArticleBanner, {}, "the article window shows it");
    CheckTips();
    CheckFilms();
    CheckBarCodes();
    CheckIngredientTable(problems_, seen_);
    for (const char* table : {layout::kOldMeasures, layout::kModernMeasures})
        Required(table, "the page of tables shows \"Cannot open file\" for it");
    CheckLayoutFiles();

    auto byPlace = [](const DataProblem& a, const DataProblem& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    };
    std::stable_sort(problems_.begin(), problems_.end(), byPlace);
    std::stable_sort(notes_.begin(), notes_.end(), byPlace);
    DataCheckReport report{std::move(problems_), static_cast<int>(seen_.size())};
    report.notes = std::move(notes_);
    return report;
}

// The table decides what a missing file is: a required one is a problem, an optional one a note.
// The user's own files are made by the program, and the files the data names are checked where
// they are named.
void Checker::CheckLayoutFiles() {
    for (const layout::DataFile& file : layout::DataFiles()) {
        const bool required = file.presence == layout::Presence::Required;
        if ((!required && file.presence != layout::Presence::Optional) || file.base == layout::Base::WorkDir)
            continue;
        if (!FileMissing(file.name) || reportedMissing_.count(Display(file.name)))
            continue;
        if (required)
            AddAt(file.name, 0, "missing (used by " + file.usedBy + ")");
        else
            notes_.push_back({Display(file.name), 0, "missing, which the program allows: " + file.usedBy});
        reportedMissing_.insert(Display(file.name));
    }
}

void Checker::CheckSettings() {
    const auto* lines = Required(layout::kSettingsFile, "start-up stops with \"File not found\"");
    if (!lines)
        return;
    const char* names[] = {"DataRoot", "WorkDir"};
    for (int i = 0; i < 2; ++i) {
        const std::size_t at = static_cast<std::size_t>(3 + i);
        const std::string value = at < lines->size() ? (*lines)[at] : std::string();
        if (!value.empty() && value.back() != '\\')
            AddAt(layout::kSettingsFile, static_cast<int>(at + 1),
                  std::string(names[i]) + " " + Quoted(value) +
                      " does not end with \\: file names are joined to it as they stand");
    }
    if (lines->size() > 3 && !(*lines)[3].empty())
        AddAt(layout::kSettingsFile, 4,
              "DataRoot is " + Quoted((*lines)[3]) +
                  ": the program reads its data there, not in this folder, which is what was checked");
}

void Checker::CheckStartupMedia() {
    for (const char* cue : layout::kCues)
        CheckMedia(cue, {}, FileKind::Wav, "the program plays this cue");
    for (int i = 1; i <= layout::kTuneCount; ++i)
        CheckMedia(layout::TuneName(i), {}, FileKind::Midi, "the program plays this tune");
    for (const auto& font : layout::kFontFiles)
        CheckMedia(font.file, {}, FileKind::Font, "start-up cannot register the font");
    CheckMedia(layout::kStripPicture, {}, FileKind::Bmp, "start-up stops when it loads the strips");
}

void Checker::CheckBarCodes() {
    const std::string table = kBarCodeTable;
    const auto* lines = Required(table, "the page \"Штрих-код\" reports \"File not found\" at every key");
    if (!lines)
        return;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const std::string& line = (*lines)[i];
        const int at = static_cast<int>(i + 1);
        if (line.empty())
            continue;
        const auto prefix = BarCodePrefix(line);
        if (!prefix) {
            AddAt(table, at, "no space between prefix and country: the lookup passes over the line");
            continue;
        }
        try {
            StrToInt(*prefix);
        } catch (const ConvertError& e) {
            AddAt(table, at,
                  "the lookup of every code of two digits or more stops here with " + U8(e.what()));
            continue;
        }
        if (!std::all_of(prefix->begin(), prefix->end(), [](char c) { return c >= '0' && c <= '9'; }))
            AddAt(table, at, "the prefix " + Quoted(*prefix) + " is not decimal digits");
        if (IsBlank(line.substr(prefix->size() + 1)))
            AddAt(table, at, "no country after the prefix");
    }
}

} // namespace check

namespace {

// Enters the folder for the check and goes back afterwards, also when the check throws.
class CurrentFolder {
public:
    explicit CurrentFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() {
        std::error_code ec;
        fs::current_path(old_, ec);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    fs::path old_;
};

} // namespace

DataCheckReport CheckDataFolder(const fs::path& folder) {
    CurrentFolder inside(folder);
    return WithEditorialReports(check::Checker().Run());
}

std::string FormatProblem(const DataProblem& problem) {
    return problem.file + ":" + std::to_string(problem.line) + ": " + problem.text;
}

std::string FormatSummary(const DataCheckReport& report) {
    const std::string checked = std::to_string(report.filesChecked) + " files checked";
    if (report.problems.empty())
        return "no problems; " + checked;
    std::set<std::string> files;
    for (const auto& problem : report.problems)
        files.insert(problem.file);
    return std::to_string(report.problems.size()) + (report.problems.size() == 1 ? " problem" : " problems") +
           " in " + std::to_string(files.size()) + (files.size() == 1 ? " file" : " files") + "; " + checked;
}

} // namespace snedaria::tools
