#pragma once
// The ingredient block of a recipe, read into products, amounts and units for the shopping list.
//
// A recipe's body opens with its ingredient block, one line a product, up to the two-space line that
// opens the steps (CP1251, shown here in UTF-8):
//     На 6 порций:                         servings: "На 1 порцию", "На 4 порции (12 шт.):"
//     На 3 банки по 0,5 л:                 or the yield: "На 12 штук:", "На 1 л:"
//     Говядина на кости — 600 г            "Product — amount unit"
//     Сахар — 100–150 г                    a range, en dash without spaces
//     Рис — 0,5 стакана (100 г)            a decimal comma; the same amount in grams or millilitres
//     Камбала — 2 шт. (по 600 г)           what each piece weighs
//     Филе сёмги — 2 куска по 150 г
//     Водка — 50 мл (по желанию)           any other parenthesis is kept as a note
//     Соль — щепотка                       a unit alone is one of it; "полстакана" is half of one
//     Соль, перец — по вкусу               no amount: "по вкусу", "на кончике ножа", ...
//     Для соуса:                           opens a group; the list sums groups together
//
// Recovery: a line that does not read as one of these forms (no dash, an unknown unit, text left
// after the amount, a servings line without a number) is kept as it is, never dropped and never
// guessed at. Only the servings line that comes first is the recipe's servings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria::shopping {

// How an amount of a unit is rounded and summed.
enum class UnitKind {
    Mass,   // г and кг, counted in grams
    Volume, // мл and л, counted in millilitres
    Spoon,  // spoons and glasses: measured, rounded to halves
    Piece,  // шт., зубчик, пучок, банка, ...: bought whole, rounded up
};

struct Unit {
    std::string one, few, many; // CP1251 forms after 1, 2..4 (and fractions), 5..
    UnitKind kind;
    double base = 1; // grams or millilitres of one unit, for mass and volume
};

// Every unit the reader knows, the mass and volume units first (г, кг, мл, л).
const std::vector<Unit>& Units();
const Unit& Grams();
const Unit& Millilitres();

struct Quantity {
    double low = 0, high = 0; // equal unless a range
    bool IsRange() const { return high != low; }
};

struct Ingredient {
    std::string product;              // as written, before the dash
    std::optional<Quantity> quantity; // none when the amount is a phrase
    const Unit* unit = nullptr;       // with the quantity
    std::string phrase; // "по вкусу", "на кончике ножа", when there is no quantity
    std::optional<Quantity> equivalent;   // the whole amount in grams or millilitres, when the line gives it
    const Unit* equivalentUnit = nullptr; // Grams() or Millilitres()
    std::string note; // a parenthesis after the amount that is no amount: "(по желанию)"
};

struct Servings {
    double count = 0;  // 6 of "На 6 порций:"
    std::string what;  // "порций", "штук", "банки по 0,5 л", as written
    std::string makes; // "(12 шт.)" of "На 4 порции (12 шт.):", or empty
};

enum class LineKind { Servings, Group, Ingredient, Kept };

struct ReadLine {
    LineKind kind;
    std::string text; // the line as written
    Ingredient ingredient;
    Servings servings;
};

ReadLine ReadIngredientLine(std::string_view line);

// The lines of a recipe body before its steps: up to the first line that begins with two spaces.
std::vector<std::string> IngredientBlock(const std::vector<std::string>& body);

struct RecipeIngredients {
    std::optional<Servings> servings; // from the first line, when it is the servings line
    std::vector<ReadLine> lines;      // every line of the block, the servings line included
};

RecipeIngredients ReadRecipeIngredients(const std::vector<std::string>& body);

// A number as the cookbook writes it: "2", "0,5", "1,25" (at most two decimals, no trailing zeros).
std::string FormatNumber(double value);

// The unit's form after this number ("1 стакан", "2 стакана", "0,5 стакана", "5 стаканов").
const std::string& UnitForm(const Unit& unit, double value);

// "на 8 порций", "на 24 штуки", "на 2 банки по 0,5 л" for servings of the recipe's own kind; the
// first word of `what` takes the form for the number when the reader knows the word, else the
// servings are given as a multiple of the recipe's: "на 2 x (3 кулича по 600 г)".
std::string ServingsPhrase(const Servings& own, double wanted);

// A short word for the servings editor, after the number: " порц.", " шт.", " л", " банки".
std::string ServingsUnit(const Servings& own);

// Upper case, ё read as е, runs of blanks as one: the key under which products are summed.
std::string ProductKey(std::string_view name);

} // namespace snedaria::shopping
