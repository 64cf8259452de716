#include "tools/EditorialCheck.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "core/TextLines.h"
#include "library/DataLayout.h"
#include "library/RecipeFiles.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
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
    line = TrimBlanks(line);
    const std::size_t space = line.find_last_of(" \t(");
    const std::string_view word = space == std::string_view::npos ? line : line.substr(space + 1);
    return IsNumber(word) ? word : std::string_view();
}

// The unit that opens the line, or nothing.
std::string_view FirstUnit(std::string_view line) {
    line = TrimBlanks(line);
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

// ---- waits: the time line counts every wait of an hour or more that the steps name

constexpr double kHour = 60;
constexpr double kDay = 24 * kHour;
constexpr double kWeek = 7 * kDay;
constexpr double kMonth = 30 * kDay;

// The UTF-8 words of a text, each with the punctuation around it cut off; `ends` tells which of
// them closed a sentence (".", "!", "?", ";").
struct Words {
    std::vector<std::string> words;
    std::vector<bool> ends;
};

Words Split(std::string_view text) {
    Words w;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ')
            ++j;
        std::string word(text.substr(i, j - i));
        bool end = false;
        // Cut ASCII punctuation and the guillemets (two bytes each in UTF-8).
        for (bool cut = true; cut && !word.empty();) {
            cut = false;
            const char c = word.back();
            if (std::string_view(".!?;").find(c) != std::string_view::npos)
                end = true;
            if (std::string_view(".,!?;:()\"").find(c) != std::string_view::npos) {
                word.pop_back();
                cut = true;
            } else if (word.size() >= 2 && (word.ends_with("»") || word.ends_with("«"))) {
                word.resize(word.size() - 2);
                cut = true;
            }
        }
        while (!word.empty() && std::string_view("(\"").find(word.front()) != std::string_view::npos)
            word.erase(0, 1);
        if (word.starts_with("«"))
            word.erase(0, 2);
        if (!word.empty()) {
            w.words.push_back(std::move(word));
            w.ends.push_back(end);
        } else if (end && !w.ends.empty()) {
            w.ends.back() = true;
        }
        i = j;
    }
    return w;
}

// "8", "1,5", "8–12" (an en dash): the least of it, or a negative number.
double LeastNumber(std::string_view word) {
    const std::size_t dash = word.find("\xE2\x80\x93");
    std::string first(word.substr(0, dash));
    if (first.empty() ||
        !std::all_of(first.begin(), first.end(), [](char c) { return (c >= '0' && c <= '9') || c == ','; }) ||
        first.front() == ',' || first.back() == ',')
        return -1;
    std::replace(first.begin(), first.end(), ',', '.');
    return std::stod(first);
}

double UnitMinutes(std::string_view word) {
    static const std::map<std::string_view, double> units = {
        {"час", kHour},    {"часа", kHour},   {"часов", kHour},   {"сутки", kDay},     {"суток", kDay},
        {"день", kDay},    {"дня", kDay},     {"дней", kDay},     {"неделю", kWeek},   {"недели", kWeek},
        {"недель", kWeek}, {"месяц", kMonth}, {"месяца", kMonth}, {"месяцев", kMonth},
    };
    const auto it = units.find(word);
    return it == units.end() ? 0 : it->second;
}

bool AnyWordStarts(const std::vector<std::string>& words, std::size_t from, std::size_t to,
                   std::initializer_list<std::string_view> stems) {
    for (std::size_t i = from; i < to; ++i) {
        for (std::string_view stem : stems)
            if (words[i].starts_with(stem))
                return true;
    }
    return false;
}

struct Wait {
    std::string phrase;
    double minutes;
};

// The waits of the steps' text: one a sentence, its longest; of waits offered as alternatives
// ("на 4 часа или на ночь") the shortest. A sentence of how long the dish keeps, or of what the
// cook may do besides ("можно"), waits for nothing; neither does a limit ("до 3 дней"), a repeat
// ("каждые 2 часа") or a time ahead ("за 2 часа до подачи").
std::vector<Wait> NamedWaits(std::string_view text) {
    const Words w = Split(text);
    std::vector<Wait> waits;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= w.words.size(); ++i) {
        const bool next = i < w.words.size() && (w.words[i] == "затем" || w.words[i] == "потом");
        if (!(i == w.words.size() || w.ends[i] || next))
            continue;
        const std::size_t end = i == w.words.size() ? i : (next ? i : i + 1);
        if (!AnyWordStarts(w.words, begin, end,
                           {"хран", "Хран", "годн", "сохран", "Сохран", "можно", "Можно"})) {
            std::optional<Wait> shortest;
            std::optional<Wait> longest;
            auto closeAlternative = [&] {
                if (longest && (!shortest || longest->minutes < shortest->minutes))
                    shortest = longest;
                longest.reset();
            };
            for (std::size_t k = begin; k < end; ++k) {
                const std::string& word = w.words[k];
                if (word == "или") {
                    closeAlternative();
                    continue;
                }
                const std::string prev = k > begin ? w.words[k - 1] : "";
                std::optional<Wait> found;
                if (const double n = LeastNumber(word); n >= 0 && k + 1 < end) {
                    if (const double unit = UnitMinutes(w.words[k + 1]); unit > 0) {
                        const bool limit = prev == "до" || prev == "каждые" || prev == "по" || prev == "от" ||
                                           (k >= begin + 2 && w.words[k - 2] == "не");
                        const bool ahead = (prev == "за" || prev == "За") && k + 2 < w.words.size() &&
                                           w.words[k + 2] == "до";
                        if (!limit && !ahead)
                            found = Wait{word + " " + w.words[k + 1], n * unit};
                    }
                } else if (LeastNumber(prev) < 0 && prev != "до") {
                    if (word == "сутки" || word == "неделю" || word == "месяц")
                        found = Wait{word, UnitMinutes(word)};
                    else if (word == "суток" && (prev == "двое" || prev == "трое"))
                        found = Wait{prev + " " + word, (prev == "двое" ? 2 : 3) * kDay};
                    else if (word == "ночь" && (prev == "на" || prev == "всю"))
                        found = Wait{"на ночь", 8 * kHour};
                    else if (word == "час" && (prev == "через" || prev == "на"))
                        found = Wait{prev + " час", kHour};
                }
                if (found && (!longest || found->minutes > longest->minutes))
                    longest = found;
            }
            closeAlternative();
            if (shortest)
                waits.push_back(*shortest);
        }
        begin = end;
    }
    return waits;
}

// The least total of a time line ("Время: всего 2–3 недели 5 дней, активно 30 мин."), in minutes;
// `hours` receives its hours.
double TimeLineTotal(std::string_view line, int& hours) {
    hours = 0;
    const std::size_t at = line.find("всего");
    if (at == std::string_view::npos)
        return -1;
    std::string_view rest = line.substr(at + std::string_view("всего").size());
    rest = rest.substr(0, rest.find(','));
    const Words w = Split(rest);
    double total = 0;
    for (std::size_t k = 0; k + 1 < w.words.size(); ++k) {
        const double n = LeastNumber(w.words[k]);
        if (n < 0)
            continue;
        const std::string& unit = w.words[k + 1];
        if (unit == "ч") {
            hours = static_cast<int>(n);
            total += n * kHour;
        } else if (unit == "мин") {
            total += n;
        } else if (unit.starts_with("месяц")) {
            total += n * kMonth;
        } else if (unit.starts_with("недел")) {
            total += n * kWeek;
        } else if (unit == "день" || unit == "дня" || unit == "дней") {
            total += n * kDay;
        }
    }
    return total;
}

std::string Span(double minutes) {
    const long m = std::lround(minutes);
    std::string out;
    if (m >= kDay)
        out += std::to_string(m / static_cast<long>(kDay)) + " d ";
    if (m % static_cast<long>(kDay) >= kHour)
        out += std::to_string(m % static_cast<long>(kDay) / 60) + " h ";
    if (m % 60 || out.empty())
        out += std::to_string(m % 60) + " min ";
    out.pop_back();
    return out;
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
                !(StartsWith(TrimBlanks(l[body[0]]), Cp<"На ">()) && TrimBlanks(l[body[0]]).back() == ':'))
                Add(file, titleLine,
                    Quoted(title) + " does not open with its servings or yield line (\"На 4 порции:\")");
            const std::string time = Cp<"Время:">();
            if (std::none_of(body.begin(), body.end(),
                             [&](std::size_t j) { return StartsWith(TrimBlanks(l[j]), time); }))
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
            CheckWaits(file, l, body, title);
            std::vector<std::string> lines(l.begin() + static_cast<std::ptrdiff_t>(i) + 5,
                                           l.begin() + static_cast<std::ptrdiff_t>(end));
            CheckSplitUnits(file, lines, static_cast<int>(i) + 5);
            i = end - 1;
        }
    }

    // The steps are the lines after the gap that follows the ingredients, up to the time line,
    // which may go on over the next lines.
    void CheckWaits(const std::string& file, const std::vector<std::string>& l,
                    const std::vector<std::size_t>& body, const std::string& title) {
        const std::string time = Cp<"Время:">();
        const auto timeAt = std::find_if(body.begin(), body.end(),
                                         [&](std::size_t j) { return StartsWith(TrimBlanks(l[j]), time); });
        if (timeAt == body.end() || body.empty())
            return;
        std::size_t gap = body.front();
        while (gap < *timeAt && !IsBlank(l[gap]) && !TrimBlanks(l[gap]).empty())
            ++gap;
        std::string steps, timeLine;
        for (std::size_t j = gap; j < *timeAt; ++j)
            steps += U8(TrimBlanks(l[j])) + " ";
        for (auto it = timeAt; it != body.end(); ++it)
            timeLine += U8(TrimBlanks(l[*it])) + " ";
        int hours = 0;
        const double total = TimeLineTotal(timeLine, hours);
        const int line = static_cast<int>(*timeAt) + 1;
        if (hours >= 24)
            Add(file, line,
                Quoted(title) + " counts " + std::to_string(hours) +
                    " h in its time line: a wait of a day or more is written in days (\"1 день 6 ч\")");
        const std::vector<Wait> waits = NamedWaits(steps);
        double need = 0;
        std::string named;
        for (const Wait& w : waits) {
            need += w.minutes;
            named += (named.empty() ? "\"" : ", \"") + w.phrase + "\"";
        }
        if (total >= 0 && need > total)
            Add(file, line,
                Quoted(title) + " waits " + Span(need) + " in its steps (" + named +
                    ") but its time line counts " + Span(total) +
                    ": the total counts every wait, days and weeks written as such");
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
