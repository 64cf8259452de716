#include "shopping/ScaledRecipe.h"

#include "core/Cp1251.h"
#include "shopping/IngredientLines.h"
#include "support/CpLines.h"

#include <gtest/gtest.h>

namespace snedaria::shopping {
namespace {

const std::vector<std::string> kBorsch = testing_support::CpLines({
    "На 4 порции:",
    "Говядина на кости — 600 г",
    "Свёкла — 2 шт.",
    "Сахар — 1–1,5 ч. ложки",
    "Камбала — 1 шт. (по 600 г)",
    "Водка — 50 мл (по желанию)",
    "Соль, перец — по вкусу",
    "Соль — щепотка",
    "Картофель — 3 картофелины",
    "Для заправки:",
    "Мука — 1 ст. ложка",
    "  1. Сварите бульон из 600 г говядины.",
    "Время: 2 ч",
});

TEST(ScaledRecipe, AmountsOfTheBlockAreScaledAndTheStepsStayAsWritten) {
    const ScaledBody scaled = ScaleRecipeBody(kBorsch, 6);
    ASSERT_TRUE(scaled.scaled);
    EXPECT_EQ(scaled.body, testing_support::CpLines({
                               "На 6 порций:",
                               "(пересчитано на 6 порций из 4)",
                               "Говядина на кости — 900 г",
                               "Свёкла — 3 шт.",
                               "Сахар — 1,5–2,5 ч. ложки",
                               "Камбала — 1,5 шт. (900 г)",
                               "Водка — 75 мл (по желанию)",
                               "Соль, перец — по вкусу",
                               "Соль — 2 щепотки",
                               "Картофель — 3 картофелины",
                               "Для заправки:",
                               "Мука — 1,5 ст. ложки",
                               "  1. Сварите бульон из 600 г говядины.",
                               "Время: 2 ч",
                           }));
}

TEST(ScaledRecipe, NothingChangesWithoutServingsOrForTheRecipesOwn) {
    EXPECT_FALSE(ScaleRecipeBody(kBorsch, 4).scaled);
    EXPECT_EQ(ScaleRecipeBody(kBorsch, 4).body, kBorsch);
    const std::vector<std::string> noServings(kBorsch.begin() + 1, kBorsch.end());
    EXPECT_FALSE(ScaleRecipeBody(noServings, 8).scaled);
    EXPECT_EQ(ScaleRecipeBody(noServings, 8).body, noServings);
    EXPECT_FALSE(ScaleRecipeBody(kBorsch, 0).scaled);
}

TEST(ScaledRecipe, AYieldIsScaledInItsOwnWords) {
    const ScaledBody scaled =
        ScaleRecipeBody(testing_support::CpLines({"На 3 банки по 0,5 л:", "Огурцы — 1,5 кг"}), 1);
    ASSERT_TRUE(scaled.scaled);
    EXPECT_EQ(scaled.body,
              testing_support::CpLines(
                  {"На 1 банку по 0,5 л:", "(пересчитано на 1 банку по 0,5 л из 3)", "Огурцы — 0,5 кг"}));
}

TEST(ScaledRecipe, RoundingAsACookMeasures) {
    struct Case {
        double amount;
        const char* unit;
        double rounded;
    };
    const auto unit = [](const char* utf8) -> const Unit& {
        for (const Unit& u : Units())
            if (u.one == Utf8ToCp1251(utf8))
                return u;
        throw std::runtime_error(utf8);
    };
    for (const Case& c :
         {Case{3.4, "г", 3}, Case{0.2, "г", 1}, Case{37, "г", 35}, Case{38, "мл", 40}, Case{333, "г", 330},
          Case{1234, "г", 1250}, Case{1.234, "кг", 1.2}, Case{0.33, "шт.", 0.5}, Case{2.6, "ст. ложка", 2.5},
          Case{2.8, "стакан", 3}, Case{2.5, "зубчик", 3}, Case{0.4, "лист", 1}, Case{1.4, "пучок", 1}}) {
        EXPECT_DOUBLE_EQ(RoundForCooking(c.amount, unit(c.unit)), c.rounded) << c.amount << " " << c.unit;
    }
}

} // namespace
} // namespace snedaria::shopping
