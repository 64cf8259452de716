#pragma once
// A recipe of another program as a record of the personal cookbook, written as the shipped recipes
// are (CP1251, shown here in UTF-8):
//     На 4 порции:                          the servings line, from the recipe's yield
//     Говядина — 600 г                       ingredients, "Продукт — количество" where the program's
//     Лук репчатый — 2 шт.                   ingredient reader reads the line so, else as written
//       (two spaces)                         the line that ends the ingredients
//       1. Залейте говядину водой и          numbered steps, each a paragraph opened by two spaces,
//     варите 1,5–2 часа.                     wrapped to the text panel's 42 characters
//       Для соуса:                           the heading of a section of steps
//       Время: всего 1 ч 20 мин, активно 40 мин.
// and back: a record in this form gives the same recipe, so that a record exported and imported
// again is the record it was.
#include "exchange/ExchangeRecipe.h"

#include <optional>
#include <string>
#include <vector>

namespace snedaria::exchange {

// The text panel's width, which the recipe lines keep to.
inline constexpr std::size_t kRecipeLineWidth = 42;

struct UserRecord {
    std::string title;              // CP1251
    std::vector<std::string> lines; // CP1251, the text after the record's single-space line
    bool operator==(const UserRecord&) const = default;
};

struct RecordConversion {
    std::optional<UserRecord> record; // none when the recipe cannot be a record
    std::vector<std::string> changes; // what was changed on the way, for the report (UTF-8)
    std::string problem;              // why there is no record
};

RecordConversion ToUserRecord(const ExchangeRecipe& recipe);

// A record of the book as a recipe; `lines` are the record's text as UserBookRecord gives them
// (its single-space line first). A record in another form than the house style keeps its text: the
// lines before the first two-space line are its ingredients, or, when none of them reads as one, its
// steps.
ExchangeRecipe FromUserRecord(const std::string& title, const std::vector<std::string>& lines);

// The servings line a yield becomes, UTF-8: "На 4 порции:" of "4", "4 servings" or "4 порции",
// "На 12 штук:" of "12 штук".
std::string ServingsLineOf(const std::string& yield);

// The time line of a recipe, UTF-8 and without its two leading spaces: "Время: всего 1 ч 20 мин,
// активно 40 мин."; empty when the recipe gives no time. The total is the prep and cook times
// together when the recipe gives no total.
std::string TimeLine(const ExchangeRecipe& recipe);

// A paragraph of a method (UTF-8) added to the recipe: a time line gives its times, "1. …" is a
// step without its number, a line ending in ':' the heading of a section, anything else a step.
void AddParagraph(ExchangeRecipe& recipe, const std::string& paragraph, bool oneLine);

// Words of a CP1251 text in lines of at most `width` characters, the first line opened by `first`;
// a word is never cut, and a number keeps to the word after it ("180 °C", "2 ст. ложки"). A word
// longer than a line stands on a line of its own, cut only past the 255 characters of a data line.
std::vector<std::string> WrapWords(const std::string& text, std::size_t width, const std::string& first = {});

} // namespace snedaria::exchange
