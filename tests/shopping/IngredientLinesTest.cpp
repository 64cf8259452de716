// The reader of ingredient lines: each form the cookbook writes, the lines it keeps as they are, and
// every ingredient line of the shipped recipe databases.
#include "shopping/IngredientLines.h"
#include "core/Cp1251.h"
#include "core/TextLines.h"
#include "library/RecipeFiles.h"
#include "shopping/ProductKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

using namespace snedaria;
using namespace snedaria::shopping;
namespace fs = std::filesystem;

namespace {

std::string U(const std::string& cp1251) {
    return Cp1251ToUtf8(cp1251);
}

ReadLine Read(const char* utf8) {
    return ReadIngredientLine(Utf8ToCp1251(utf8));
}

struct IngredientCase {
    const char* line;
    const char* product;
    double low, high;
    const char* unit; // the unit's singular form, or the phrase when there is no quantity
    double equivalentLow = 0, equivalentHigh = 0;
    const char* equivalentUnit = "";
    const char* note = "";
};

TEST(IngredientLines, ReadsEveryFormTheCookbookWrites) {
    const IngredientCase cases[] = {
        {"Говядина на кости — 600 г", "Говядина на кости", 600, 600, "г"},
        {"Яйца — 2 шт.", "Яйца", 2, 2, "шт."},
        {"Сахар — 100–150 г", "Сахар", 100, 150, "г"},
        {"Картофель — 1,5 кг", "Картофель", 1.5, 1.5, "кг"},
        {"Сметана — 0,5 стакана", "Сметана", 0.5, 0.5, "стакан"},
        {"Томатная паста — 3 ст. ложки", "Томатная паста", 3, 3, "ст. ложка"},
        {"Сметана — 6 ст. ложек", "Сметана", 6, 6, "ст. ложка"},
        {"Сода — 0,25 ч. ложки", "Сода", 0.25, 0.25, "ч. ложка"},
        {"Чеснок — 2–3 зубчика", "Чеснок", 2, 3, "зубчик"},
        {"Чеснок — 5 зубчиков", "Чеснок", 5, 5, "зубчик"},
        {"Лук зелёный — 3 пера", "Лук зелёный", 3, 3, "перо"},
        {"Виноград без косточек — 20 ягод", "Виноград без косточек", 20, 20, "ягода"},
        {"Бульон мясной — 2,5 л", "Бульон мясной", 2.5, 2.5, "л"},
        {"Уксус 3-процентный — 1 ст. ложка", "Уксус 3-процентный", 1, 1, "ст. ложка"},
        {"Бульон мясной, куриный или рыбный — 500 мл", "Бульон мясной, куриный или рыбный", 500, 500, "мл"},
        {"Хлопья «Геркулес» — 1 стакан (90 г)", "Хлопья «Геркулес»", 1, 1, "стакан", 90, 90, "г"},
        // The same amount in grams or millilitres, of the whole or of each piece.
        {"Курица — 1 шт. (1,5 кг)", "Курица", 1, 1, "шт.", 1500, 1500, "г"},
        {"Вода — 2 стакана (400 мл)", "Вода", 2, 2, "стакан", 400, 400, "мл"},
        {"Лещ — 1 шт. (1,2–1,5 кг)", "Лещ", 1, 1, "шт.", 1200, 1500, "г"},
        {"Камбала — 2 шт. (по 600 г)", "Камбала", 2, 2, "шт.", 1200, 1200, "г"},
        {"Караси — 4 шт. (по 250–300 г)", "Караси", 4, 4, "шт.", 1000, 1200, "г"},
        {"Филе сёмги — 2 куска по 150 г", "Филе сёмги", 2, 2, "кусок", 300, 300, "г"},
        // A parenthesis of the product is part of its name.
        {"Кальмары (тушки по 150 г) — 4 шт.", "Кальмары (тушки по 150 г)", 4, 4, "шт."},
        // A parenthesis that is no plain amount stays a note.
        {"Водка — 50 мл (по желанию)", "Водка", 50, 50, "мл", 0, 0, "", "(по желанию)"},
        {"Базилик — 2 пучка (60 г листьев)", "Базилик", 2, 2, "пучок", 0, 0, "", "(60 г листьев)"},
        {"Соль — 2 ст. ложки (без верха)", "Соль", 2, 2, "ст. ложка", 0, 0, "", "(без верха)"},
        {"Вишня — 1 кг (без косточек)", "Вишня", 1, 1, "кг", 0, 0, "", "(без косточек)"},
        // A unit alone is one of it; "пол" is half of one.
        {"Соль — щепотка", "Соль", 1, 1, "щепотка"},
        {"Молоко — полстакана", "Молоко", 0.5, 0.5, "стакан"},
        // Fractions of the first edition are exact numbers too.
        {"Сахар — 1/2 стакана", "Сахар", 0.5, 0.5, "стакан"},
        // No quantity.
        {"Соль, перец чёрный — по вкусу", "Соль, перец чёрный", 0, 0, "по вкусу"},
        {"Лимонная кислота — на кончике ножа", "Лимонная кислота", 0, 0, "на кончике ножа"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ReadLine read = Read(c.line);
        ASSERT_EQ(read.kind, LineKind::Ingredient);
        EXPECT_EQ(read.text, Utf8ToCp1251(c.line));
        const Ingredient& in = read.ingredient;
        EXPECT_EQ(U(in.product), c.product);
        if (c.low == 0) {
            EXPECT_FALSE(in.quantity);
            EXPECT_EQ(U(in.phrase), c.unit);
            continue;
        }
        ASSERT_TRUE(in.quantity);
        EXPECT_DOUBLE_EQ(in.quantity->low, c.low);
        EXPECT_DOUBLE_EQ(in.quantity->high, c.high);
        ASSERT_NE(in.unit, nullptr);
        EXPECT_EQ(U(in.unit->one), c.unit);
        EXPECT_TRUE(in.phrase.empty());
        if (c.equivalentUnit[0]) {
            ASSERT_TRUE(in.equivalent);
            EXPECT_DOUBLE_EQ(in.equivalent->low, c.equivalentLow);
            EXPECT_DOUBLE_EQ(in.equivalent->high, c.equivalentHigh);
            EXPECT_EQ(U(in.equivalentUnit->one), c.equivalentUnit);
        } else {
            EXPECT_FALSE(in.equivalent);
        }
        EXPECT_EQ(U(in.note), c.note);
    }
}

TEST(IngredientLines, KeepsWhatItCannotReadAsItIs) {
    const char* lines[] = {
        "Соль, перец",                           // no amount
        "Лед",                                   //
        "Ветчина — 12 тонких ломтиков",          // a word the reader does not know before the unit
        "Соль — 2 ст. ложки без верха",          // text left after the amount
        "Мука — 2 чашечки",                      // a unit the cookbook does not use
        "Сахар — 2-3 ст. ложки",                 // a range with a hyphen
        "Сахар — 3–2 ст. ложки",                 // a range that runs backwards
        "Яйца — 2",                              // a number without its unit
        "Яйца — 2шт.",                           // no blank before the unit
        "Мука — 2 стакана (260 г",               // an unclosed parenthesis
        "Мука — 2 стакана (260 г) (просеянной)", // two parentheses
        "Масло — немного",                       // an amount in words
        "— 200 г",                               // no product
        "Сыр —200 г",                            // no blank after the dash
        "Сыр - 200 г",                           // a hyphen for the dash
        "Сыр — 200 г — тёртый",                  // two dashes
        "На трехлитровую банку:",                // a servings line without a number
        "На порции:",                            //
        "На 0 порций:",                          //
        "",                                      //
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const ReadLine read = Read(line);
        EXPECT_EQ(read.kind, LineKind::Kept);
        EXPECT_EQ(read.text, Utf8ToCp1251(line));
    }
}

TEST(IngredientLines, ReadsGroupAndServingsLines) {
    struct Case {
        const char* line;
        double count;
        const char* what;
        const char* makes;
    };
    const Case servings[] = {
        {"На 6 порций:", 6, "порций", ""},
        {"На 1 порцию:", 1, "порцию", ""},
        {"На 4 порции (12 шт.):", 4, "порции", "(12 шт.)"},
        {"На 12 штук:", 12, "штук", ""},
        {"На 3 банки по 0,5 л:", 3, "банки по 0,5 л", ""},
        {"На 0,5 л:", 0.5, "л", ""},
        {"На 1 корж диаметром 24 см:", 1, "корж диаметром 24 см", ""},
    };
    for (const auto& c : servings) {
        SCOPED_TRACE(c.line);
        const ReadLine read = Read(c.line);
        ASSERT_EQ(read.kind, LineKind::Servings);
        EXPECT_DOUBLE_EQ(read.servings.count, c.count);
        EXPECT_EQ(U(read.servings.what), c.what);
        EXPECT_EQ(U(read.servings.makes), c.makes);
    }
    for (const char* group : {"Для соуса:", "Для маринада на 1,5 л воды:", "Для теста:"})
        EXPECT_EQ(Read(group).kind, LineKind::Group) << group;
}

TEST(IngredientLines, TheBlockEndsWhereTheStepsBegin) {
    const std::vector<std::string> body{
        Cp<"На 2 порции:">(),       Cp<"Яйца — 2 шт.">(), " ", Cp<"Соль — по вкусу">(), "  ",
        Cp<"  1. Взбейте яйца.">(), Cp<"Сыр — 100 г">()};
    EXPECT_EQ(IngredientBlock(body), (std::vector<std::string>{body[0], body[1], body[3]}));
    const RecipeIngredients recipe = ReadRecipeIngredients(body);
    ASSERT_TRUE(recipe.servings);
    EXPECT_DOUBLE_EQ(recipe.servings->count, 2);
    EXPECT_EQ(recipe.lines.size(), 3u);
    // A servings line further down is no servings of the recipe.
    EXPECT_FALSE(ReadRecipeIngredients({Cp<"Яйца — 2 шт.">(), Cp<"На 2 порции:">()}).servings);
}

TEST(IngredientLines, WritesNumbersUnitsAndServingsInTheCookbooksWay) {
    const std::pair<double, const char*> numbers[] = {{2, "2"},     {0.5, "0,5"},      {1.25, "1,25"},
                                                      {2.1, "2,1"}, {1.0 / 3, "0,33"}, {1000, "1000"},
                                                      {0.999, "1"}};
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(FormatNumber(value), text) << value;

    const Unit* glass = nullptr;
    for (const Unit& u : Units())
        if (U(u.one) == "стакан")
            glass = &u;
    ASSERT_NE(glass, nullptr);
    const std::pair<double, const char*> forms[] = {{1, "стакан"},    {2, "стакана"},   {5, "стаканов"},
                                                    {11, "стаканов"}, {21, "стакан"},   {22, "стакана"},
                                                    {0.5, "стакана"}, {1.5, "стакана"}, {112, "стаканов"}};
    for (const auto& [value, form] : forms)
        EXPECT_EQ(U(UnitForm(*glass, value)), form) << value;

    struct Case {
        const char* line;
        double wanted;
        const char* phrase;
    };
    const Case phrases[] = {
        {"На 6 порций:", 8, "на 8 порций"},
        {"На 6 порций:", 1, "на 1 порцию"},
        {"На 6 порций:", 22, "на 22 порции"},
        {"На 4 порции (12 шт.):", 2, "на 2 порции"},
        {"На 12 штук:", 21, "на 21 штуку"},
        {"На 3 банки по 0,5 л:", 5, "на 5 банок по 0,5 л"},
        {"На 1 л:", 2.5, "на 2,5 л"},
        {"На 2 блюда к столу:", 2, "на 2 блюда к столу"},
        {"На 2 блюда к столу:", 4, "на 2 x (2 блюда к столу)"},
    };
    for (const auto& c : phrases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(U(ServingsPhrase(Read(c.line).servings, c.wanted)), c.phrase);
    }
}

TEST(IngredientLines, ProductsAreComparedWithoutCaseAndWithЁAsЕ) {
    EXPECT_EQ(ProductKey(Cp<"Свёкла">()), ProductKey(Cp<"свекла">()));
    EXPECT_EQ(ProductKey(Cp<"Лук  репчатый ">()), ProductKey(Cp<"ЛУК РЕПЧАТЫЙ">()));
    EXPECT_NE(ProductKey(Cp<"Лук репчатый">()), ProductKey(Cp<"Лук">()));
    EXPECT_EQ(ProductKey(Cp<"Сыр Gouda">()), ProductKey(Cp<"сыр GOUDA">()));
}

// Every record of a shipped database with its title and the lines of its ingredient block.
struct ShippedRecipe {
    std::string database, title;
    std::vector<std::string> body;
};
std::vector<ShippedRecipe> ShippedRecipes() {
    std::vector<ShippedRecipe> recipes;
    const fs::path db = fs::path(SNEDARIA_SHIPPED_DATA) / "db";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(db))
        if (entry.path().extension() == ".Dba")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const auto lines = ReadAllLines(file.string());
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i] != kStartLine)
                continue;
            auto record = ReadRecipeRecord(file.string(), lines[i + 1]);
            if (record)
                recipes.push_back({file.filename().string(), lines[i + 1], record->body});
        }
    }
    return recipes;
}

// The lines of second-edition recipes that the reader keeps as they are, each with the spelling
// that would make it read.
// Lines of the second edition the reader keeps as written, each with the mended line it would read;
// none today: a kept line of the second edition is a fault to mend in the data.
const std::map<std::string, std::string> kKnownKept = {};

TEST(IngredientLines, EveryLineOfTheShippedRecipesIsReadOrKept) {
    const auto recipes = ShippedRecipes();
    ASSERT_GT(recipes.size(), 400u);
    const ProductKinds kinds =
        ProductKinds::Read((fs::path(SNEDARIA_SHIPPED_DATA) / "inf" / "shop.tab").string());
    std::map<std::string, int> counts; // "second edition" / "first edition" and the kind of line
    std::set<std::string> kept, noKind;
    int lines = 0;
    for (const auto& recipe : recipes) {
        SCOPED_TRACE(recipe.database + ": " + U(recipe.title));
        const RecipeIngredients read = ReadRecipeIngredients(recipe.body);
        // A recipe of the second edition opens with its servings line; the first edition has none.
        const std::string edition = read.servings ? "second edition" : "first edition";
        EXPECT_GE(read.lines.size(), read.servings ? 2u : 1u);
        for (const ReadLine& line : read.lines) {
            ++lines;
            EXPECT_FALSE(line.text.empty());
            static const char* kNames[] = {"servings", "group", "ingredient", "kept"};
            ++counts[edition + ", " + kNames[static_cast<int>(line.kind)]];
            if (!read.servings)
                continue;
            if (line.kind == LineKind::Kept) {
                kept.insert(U(line.text));
            } else if (line.kind == LineKind::Servings) {
                EXPECT_EQ(&line, &read.lines.front()) << U(line.text);
            } else if (line.kind == LineKind::Ingredient && line.ingredient.quantity) {
                if (kinds.KindOf(line.ingredient.product) < 0)
                    noKind.insert(U(line.ingredient.product));
            }
        }
    }
    for (const auto& [what, count] : counts)
        std::printf("  %-32s %5d lines\n", what.c_str(), count);
    int total = 0;
    for (const auto& [what, count] : counts)
        total += count;
    EXPECT_EQ(total, lines);
    EXPECT_GT(counts["second edition, ingredient"], 3000);
    // A second-edition line that is kept is either one the cookbook knows to mend or a fault.
    std::set<std::string> known;
    for (const auto& [line, mended] : kKnownKept) {
        known.insert(line);
        EXPECT_EQ(Read(mended.c_str()).kind, LineKind::Ingredient) << mended;
    }
    EXPECT_EQ(kept, known);
    // Every product of the second edition is of a kind of the shipped table.
    EXPECT_TRUE(noKind.empty()) << *noKind.begin();
}

} // namespace
