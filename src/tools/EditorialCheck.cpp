#include "tools/EditorialCheck.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "core/TextLines.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace snedaria::tools {
namespace {

std::string U8(std::string_view cp1251) {
    return Cp1251ToUtf8(cp1251);
}
std::string Quoted(std::string_view cp1251) {
    return "\"" + U8(cp1251) + "\"";
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The units a number goes with, as a line may begin with them (CP1251 bytes of the Russian words).
const std::set<std::string>& Units() {
    static const std::set<std::string> units = [] {
        std::set<std::string> cp;
        for (const char* u :
             {"г",        "г.",       "кг",      "мг",       "мл",        "л",        "ст.",     "ч.",
              "шт.",      "°C",       "°С",      "°",        "%",         "мин",      "мин.",    "минута",
              "минуту",   "минуты",   "минут",   "ч",        "час",       "часа",     "часов",   "сек",
              "сек.",     "градусах", "процент", "процента", "процентов", "секунд",   "секунды", "стакан",
              "стакана",  "стаканов", "см",      "мм",       "градуса",   "градусов", "зубчик",  "зубчика",
              "зубчиков", "ломтик",   "ломтика", "ломтиков", "банка",     "банки",    "банок",   "порция",
              "порции",   "порций",   "штука",   "штуки",    "штук",      "пучок",    "пучка",   "пучков",
              "щепотка",  "щепотки",  "веточка", "веточки",  "веточек"})
            cp.insert(Utf8ToCp1251(u));
        return cp;
    }();
    return units;
}

// "180", "1,5", "3–4" (an en dash, CP1251 0x96; an em dash 0x97 or a hyphen as older texts write it).
bool IsNumber(std::string_view word) {
    if (word.empty() || !(word.front() >= '0' && word.front() <= '9') ||
        !(word.back() >= '0' && word.back() <= '9'))
        return false;
    return std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == ',' || c == '.' || c == '-' || c == '\x96' || c == '\x97';
    });
}

// The number that ends the line, or nothing.
std::string_view LastNumber(std::string_view line) {
    line = Trim(line);
    const std::size_t space = line.find_last_of(" \t(");
    const std::string_view word = space == std::string_view::npos ? line : line.substr(space + 1);
    return IsNumber(word) ? word : std::string_view();
}

// The unit that opens the line, or nothing.
std::string_view FirstUnit(std::string_view line) {
    line = Trim(line);
    std::string_view word = line.substr(0, line.find_first_of(" \t"));
    if (StartsWith(word, "\xB0")) // "°C" written together with the next word
        return word;
    // "ст." and "г." are units with their dot; "часов." is "часов" at the end of a sentence.
    for (;;) {
        if (Units().count(std::string(word)))
            return word;
        if (word.empty() || std::string_view(",;:).!?").find(word.back()) == std::string_view::npos)
            return {};
        word.remove_suffix(1);
    }
}

std::string Display(const fs::path& file) {
    return "db/" + file.filename().generic_string();
}

class Editor {
public:
    std::vector<DataProblem> Run() {
        std::vector<fs::path> databases, articles;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator("db", ec)) {
            const std::string ext = LowerCaseLatin(entry.path().extension().string());
            if (ext == ".dba")
                databases.push_back(entry.path());
            else if (ext == ".db")
                articles.push_back(entry.path());
        }
        std::sort(databases.begin(), databases.end());
        std::sort(articles.begin(), articles.end());
        for (const auto& database : databases)
            CheckDatabase(database);
        for (const auto& article : articles)
            CheckSplitUnits(Display(article),
                            ReadAllLines(layout::kDatabaseFolder + article.filename().string()), 0);
        std::stable_sort(problems_.begin(), problems_.end(), [](const DataProblem& a, const DataProblem& b) {
            return a.file != b.file ? a.file < b.file : a.line < b.line;
        });
        return std::move(problems_);
    }

private:
    struct Place {
        std::string file;
        int line;
        std::string title;
    };

    void Add(const std::string& file, int line, std::string text) {
        problems_.push_back({file, line, std::move(text)});
    }

    void CheckDatabase(const fs::path& path) {
        const std::string file = Display(path);
        std::vector<std::string> l;
        try {
            l = ReadAllLines(layout::kDatabaseFolder + path.filename().string());
        } catch (const IoError&) {
            return; // the check of the files reports a database that cannot be read
        }
        for (std::size_t i = 0; i + 4 < l.size(); ++i) {
            if (l[i] != kStartLine)
                continue;
            const int titleLine = static_cast<int>(i) + 2;
            const std::string& title = l[i + 1];
            const std::string& picture = l[i + 2];
            std::size_t end = i + 5;
            while (end < l.size() && l[end] != kStopLine && l[end] != kStartLine)
                ++end;
            std::vector<std::size_t> body;
            for (std::size_t j = i + 5; j < end; ++j)
                if (!IsBlank(l[j]))
                    body.push_back(j);

            if (body.empty() ||
                !(StartsWith(Trim(l[body[0]]), Cp<"На ">()) && Trim(l[body[0]]).back() == ':'))
                Add(file, titleLine,
                    Quoted(title) + " does not open with its servings or yield line (\"На 4 порции:\")");
            const std::string time = Cp<"Время:">();
            if (std::none_of(body.begin(), body.end(),
                             [&](std::size_t j) { return StartsWith(Trim(l[j]), time); }))
                Add(file, titleLine,
                    Quoted(title) + " has no time line (\"Время: всего 1 ч, активно 20 мин.\")");

            if (auto [it, fresh] = titles_.emplace(title, Place{file, titleLine, title});
                !fresh && it->second.file != file)
                Add(file, titleLine,
                    Quoted(title) + " is also a recipe of " + it->second.file + " (line " +
                        std::to_string(it->second.line) + "): a title names one recipe");
            if (!picture.empty()) {
                auto [it, fresh] =
                    pictures_.emplace(LowerCaseLatin(picture), Place{file, titleLine + 1, title});
                if (!fresh && it->second.title != title)
                    Add(file, titleLine + 1,
                        "the picture " + Quoted(picture) + " is also the picture of " +
                            Quoted(it->second.title) + " (" + it->second.file + " line " +
                            std::to_string(it->second.line) + "): each recipe has a drawing of its own");
            }
            std::vector<std::string> lines(l.begin() + static_cast<std::ptrdiff_t>(i) + 5,
                                           l.begin() + static_cast<std::ptrdiff_t>(end));
            CheckSplitUnits(file, lines, static_cast<int>(i) + 5);
            i = end - 1;
        }
    }

    // `lines` start at line `offset` + 1 of the file.
    void CheckSplitUnits(const std::string& file, const std::vector<std::string>& lines, int offset) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string_view number = LastNumber(lines[i]);
            if (number.empty())
                continue;
            const std::string_view unit = FirstUnit(lines[i + 1]);
            if (unit.empty())
                continue;
            Add(file, offset + static_cast<int>(i) + 1,
                "the number " + Quoted(number) + " ends the line and its unit " + Quoted(unit) +
                    " opens the next: keep them on one line");
        }
    }

    std::vector<DataProblem> problems_;
    std::map<std::string, Place> titles_;
    std::map<std::string, Place> pictures_;
};

} // namespace

std::vector<DataProblem> CheckEditorial() {
    return Editor().Run();
}

DataCheckReport WithEditorialReports(DataCheckReport report) {
    report.editorial = CheckEditorial();
    return report;
}

} // namespace snedaria::tools
