#pragma once
// A recipe as the files of other recipe programs hold it, between their formats and the personal
// cookbook's records. Its texts are UTF-8, as those files are (the readers convert old code pages on
// the way in); the code page of the cookbook is reached only when a recipe becomes a record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria::exchange {

// One paragraph of the method: a step, or the heading of a section of steps ("Для соуса").
struct Step {
    std::string text;
    bool heading = false;
    bool operator==(const Step&) const = default;
};

struct ExchangeRecipe {
    std::string title;
    std::string yield;                    // "4", "4 порции", "12 штук", as the file gives it
    std::vector<std::string> ingredients; // one line each, as written
    std::vector<Step> steps;
    std::optional<int> totalMinutes, prepMinutes, cookMinutes;
    std::string pictureBytes;       // JPEG, PNG or GIF bytes, when the file holds or names a local one
    std::string source;             // the file (and the place in it) the recipe came from
    std::vector<std::string> notes; // what the reader changed or left out, for the report
};

// What an import or an export did with one recipe, in the words the user is shown.
struct ReportLine {
    enum class Outcome { Added, Changed, Skipped };
    Outcome outcome = Outcome::Added;
    std::string source;
    std::string title;
    std::vector<std::string> why;
};

using Report = std::vector<ReportLine>;

// What a reader found in one file: the recipes it could read, and the ones it could not, with why.
struct ReadResult {
    std::vector<ExchangeRecipe> recipes;
    Report skipped;
};

// A recipe read goes into `into.recipes`, unless it has no title or neither ingredients nor steps:
// then it is skipped with why. `titleField` names the field of the file that holds the title.
void KeepIfWhole(ExchangeRecipe recipe, const char* titleField, ReadResult& into);

// "добавлен «Борщ» (борщ.mmf)", "изменён «…» (…): why; why", "пропущен «…» (…): why", one line;
// "пропущено (file): why" for a file or a recipe without a title.
std::string ReportText(const ReportLine& line);

// Blanks (tabs, line ends, no-break spaces) as single spaces, none at either end.
std::string CollapseBlanks(std::string_view text);

// An ISO 8601 duration ("PT1H20M", "P1DT30M", "PT90M", "PT45M30S") in whole minutes, seconds rounded
// up; nothing when it is not one.
std::optional<int> ParseIsoDuration(std::string_view text);
// Minutes as an ISO 8601 duration: "PT1H20M", "PT0M".
std::string IsoDuration(int minutes);
// Minutes as the time line writes them: "1 ч 20 мин", "45 мин", "2 ч".
std::string TimePhrase(int minutes);

// The text in CP1251. Characters the code page lacks are replaced by text (½ by "1/2", "×" by "x",
// a thin space by a space, ℃ by "°C") or dropped (emoji, pictographs); each is named once in `notes`.
std::string ToDataText(std::string_view utf8, std::vector<std::string>& notes);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

} // namespace snedaria::exchange
