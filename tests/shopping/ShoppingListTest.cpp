// Summing the ingredients of several recipes, each for the servings wanted, into one list.
#include "shopping/ShoppingList.h"
#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/TextLines.h"
#include "shopping/KitchenTable.h"
#include "shopping/ProductKinds.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

using namespace snedaria;
using namespace snedaria::shopping;

namespace {

std::vector<std::string> Utf8Lines(const std::vector<std::string>& cp) {
    std::vector<std::string> out;
    for (const auto& s : cp)
        out.push_back(Cp1251ToUtf8(s));
    return out;
}

// A recipe body: its ingredient lines, then the steps as the databases hold them.
RecipeRequest Recipe(const char* title, std::vector<std::string> ingredients,
                     std::optional<double> servings = {}) {
    ingredients.push_back("  ");
    ingredients.push_back("  1. Приготовьте.");
    return {Utf8ToCp1251(title), true, testing_support::CpLines(ingredients), servings};
}

const ProductKinds& Kinds() {
    static const ProductKinds kinds = ProductKinds::FromLines(
        testing_support::CpLines({"=Овощи", "лук", "лук репчатый", "свёкла", "картофель", "=Мясо", "говядина",
                                  "курица", "=Молочное", "масло сливочное", "яйца", "сметана", "=Бакалея",
                                  "мука", "сахар", "масло", "соль", "перец чёрный"}));
    return kinds;
}

// The list's rows as "Section: row text [detail] <recipes>" lines, in UTF-8.
std::vector<std::string> Rows(const std::vector<RecipeRequest>& requests,
                              const KitchenTable* kitchen = nullptr) {
    std::vector<std::string> rows;
    const ShoppingList list =
        kitchen ? MakeShoppingList(requests, Kinds(), *kitchen) : MakeShoppingList(requests, Kinds());
    for (const ListSection& section : list.sections)
        for (const ListRow& row : section.rows) {
            std::string line = Cp1251ToUtf8(section.name + ": " + RowText(row));
            if (!row.detail.empty())
                line += " [" + Cp1251ToUtf8(row.detail) + "]";
            line += " <";
            for (std::size_t i = 0; i < row.recipes.size(); ++i)
                line += (i ? ", " : "") + Cp1251ToUtf8(row.recipes[i]);
            rows.push_back(line + ">");
        }
    return rows;
}

TEST(ShoppingList, SumsOneProductOfTwoRecipesAndNamesBoth) {
    EXPECT_EQ(Rows({Recipe("Борщ", {"На 6 порций:", "Свёкла — 2 шт.", "Сметана — 200 г"}),
                    Recipe("Винегрет", {"На 4 порции:", "свекла — 1 шт.", "Сметана — 0,5 кг"})}),
              (std::vector<std::string>{"Овощи: Свёкла — 3 шт. <Борщ, Винегрет>",
                                        "Молочное: Сметана — 700 г <Борщ, Винегрет>"}));
}

TEST(ShoppingList, GramsAndKilogramsAddUpInTheLargerUnitFromOneKilogram) {
    struct Case {
        std::vector<std::string> amounts;
        const char* total;
    };
    const Case cases[] = {
        {{"600 г", "1,5 кг"}, "2,1 кг"},
        {{"600 г", "400 г"}, "1 кг"},
        {{"300 г", "0,2 кг"}, "500 г"},
        {{"1 л", "250 мл"}, "1,3 л"},
        {{"100–150 г", "50 г"}, "150–200 г"},
        {{"800–900 г", "300 г"}, "1,1–1,2 кг"},
        {{"1010 г"}, "1,1 кг"},
        {{"600–1200 г"}, "600–1200 г"},
    };
    for (const auto& c : cases) {
        std::vector<RecipeRequest> requests;
        for (const auto& amount : c.amounts)
            requests.push_back(Recipe("Щи", {"На 4 порции:", "Говядина — " + amount}));
        SCOPED_TRACE(c.total);
        auto rows = Rows(requests);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], std::string("Мясо: Говядина — ") + c.total + " <Щи>");
    }
}

TEST(ShoppingList, ScalesToTheServingsWantedAndRoundsForBuying) {
    const std::vector<std::string> soup{"На 6 порций:",       "Говядина — 600 г",
                                        "Яйца — 2 шт.",       "Сахар — 100–150 г",
                                        "Мука — 3 ст. ложки", "Масло сливочное — 1 ст. ложка",
                                        "Картофель — 1,5 кг", "Лук репчатый — 0,5 шт."};
    // Twice the servings.
    EXPECT_EQ(Rows({Recipe("Суп", soup, 12)}),
              (std::vector<std::string>{"Овощи: Картофель — 3 кг <Суп>", "Овощи: Лук репчатый — 1 шт. <Суп>",
                                        "Мясо: Говядина — 1,2 кг <Суп>",
                                        "Молочное: Масло сливочное — 2 ст. ложки <Суп>",
                                        "Молочное: Яйца — 4 шт. <Суп>", "Бакалея: Мука — 6 ст. ложек <Суп>",
                                        "Бакалея: Сахар — 200–300 г <Суп>"}));
    // A third, rounded up for buying: 0,67 of an egg is one egg, a third of a spoon half a spoon,
    // 33,3 g are 40 g.
    EXPECT_EQ(Rows({Recipe("Суп", soup, 2)}),
              (std::vector<std::string>{"Овощи: Картофель — 500 г <Суп>", "Овощи: Лук репчатый — 1 шт. <Суп>",
                                        "Мясо: Говядина — 200 г <Суп>",
                                        "Молочное: Масло сливочное — 0,5 ст. ложки <Суп>",
                                        "Молочное: Яйца — 1 шт. <Суп>", "Бакалея: Мука — 1 ст. ложка <Суп>",
                                        "Бакалея: Сахар — 40–50 г <Суп>"}));
}

TEST(ShoppingList, RoundsEachKindOfUnitInItsOwnSteps) {
    struct Case {
        double amount;
        UnitKind kind;
        double rounded;
    };
    const Case cases[] = {
        // Never down: the cook must not buy too little.
        {0.3, UnitKind::Piece, 1},   {1.0000001, UnitKind::Piece, 1}, {1.2, UnitKind::Piece, 2},
        {0.1, UnitKind::Spoon, 0.5}, {1.2, UnitKind::Spoon, 1.5},     {4.67, UnitKind::Spoon, 5},
        {1.5, UnitKind::Spoon, 1.5}, {3.4, UnitKind::Mass, 4},        {0.2, UnitKind::Mass, 1},
        {33.3, UnitKind::Mass, 40},  {128, UnitKind::Mass, 130},      {200, UnitKind::Mass, 200},
        {201, UnitKind::Mass, 250},  {999, UnitKind::Volume, 1000},   {1234, UnitKind::Mass, 1300},
        {0, UnitKind::Piece, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundForBuying(c.amount, c.kind), c.rounded) << c.amount;
}

TEST(ShoppingList, ToTasteComesOnceAtTheEndForEveryProductNamed) {
    EXPECT_EQ(
        Rows({Recipe("Борщ", {"На 6 порций:", "Соль, перец чёрный — по вкусу", "Соль — 1 щепотка"}),
              Recipe("Щи", {"На 4 порции:", "Соль — по вкусу", "Перец чёрный — по вкусу"}),
              Recipe("Каша", {"На 2 порции:", "Соль, сахар — по вкусу"})}),
        (std::vector<std::string>{"Бакалея: Соль — 1 щепотка <Борщ>", "По вкусу: Перец чёрный <Борщ, Щи>",
                                  "По вкусу: Сахар <Каша>", "По вкусу: Соль <Борщ, Щи, Каша>"}));
}

TEST(ShoppingList, NamesThatDifferAreNotSummed) {
    // "Лук репчатый" and "Лук" are two products; case and ё are not differences.
    EXPECT_EQ(Rows({Recipe("А", {"На 2 порции:", "Лук репчатый — 1 шт.", "Лук — 2 шт.", "ЛУК — 1 шт."})}),
              (std::vector<std::string>{"Овощи: Лук — 3 шт. <А>", "Овощи: Лук репчатый — 1 шт. <А>"}));
}

TEST(ShoppingList, GlassesAreBoughtByTheWeightTheyGiveAndStayGlassesOtherwise) {
    // Flour by the glass with its weight is bought by weight, with the flour by weight.
    EXPECT_EQ(Rows({Recipe("Блины", {"На 4 порции:", "Мука — 2 стакана (260 г)"}),
                    Recipe("Пирог", {"На 8 порций:", "Мука — 500 г"})}),
              (std::vector<std::string>{"Бакалея: Мука — 800 г [2 стакана + 500 г] <Блины, Пирог>"}));
    EXPECT_EQ(Rows({Recipe("Блины", {"На 4 порции:", "Мука — 2 стакана (260 г)"}),
                    Recipe("Оладьи", {"На 4 порции:", "Мука — 1 стакан (130 г)"})}),
              (std::vector<std::string>{"Бакалея: Мука — 400 г [2 стакана + 1 стакан] <Блины, Оладьи>"}));
    // A glass that gives no weight, where no table tells it, stays a glass.
    EXPECT_EQ(Rows({Recipe("Блины", {"На 4 порции:", "Мука — 2 стакана (260 г)", "Мука — 1 стакан"})}),
              (std::vector<std::string>{"Бакалея: Мука — 300 г [2 стакана] <Блины>",
                                        "Бакалея: Мука — 1 стакан <Блины>"}));
    // Spoons and glasses of one product stay apart without a table: neither is turned into the other.
    EXPECT_EQ(Rows({Recipe("Блины", {"На 4 порции:", "Сахар — 1 ст. ложка", "Сахар — 1 ч. ложка",
                                     "Сахар — 1 стакан"})}),
              (std::vector<std::string>{"Бакалея: Сахар — 1 ст. ложка <Блины>",
                                        "Бакалея: Сахар — 1 ч. ложка <Блины>",
                                        "Бакалея: Сахар — 1 стакан <Блины>"}));
    // Pieces scaled are bought as pieces, their weight beside them, scaled too.
    EXPECT_EQ(Rows({Recipe("Курица", {"На 4 порции:", "Курица — 1 шт. (1,5 кг)"}, 8)}),
              (std::vector<std::string>{"Мясо: Курица — 2 шт. (3 кг) <Курица>"}));
}

TEST(ShoppingList, KeepsUnreadLinesUnknownKindsAndNotesAsTheyAre) {
    EXPECT_EQ(Rows({Recipe("Старый пирог", {"Мука — 2 чашечки", "Соль, перец", "Ваниль — 1 пакетик",
                                            "Сметана — 100 мл (по желанию)"})}),
              (std::vector<std::string>{"Молочное: Сметана — 100 мл (по желанию) <Старый пирог>",
                                        "Прочее: Ваниль — 1 пакетик <Старый пирог>",
                                        "Как в рецепте: Мука — 2 чашечки <Старый пирог>",
                                        "Как в рецепте: Соль, перец <Старый пирог>"}));
}

TEST(ShoppingList, TextNamesEveryRecipeWithItsServings) {
    const ShoppingList list = MakeShoppingList(
        {Recipe("Борщ", {"На 6 порций:", "Свёкла — 2 шт.", "Соль — по вкусу"}, 9),
         Recipe("Пирожки", {"На 20 штук:", "Мука — 500 г"}, 10), Recipe("Старый пирог", {"Мука — 200 г"}, 3),
         RecipeRequest{Cp<"Пропавший">(), false, {}, 2}},
        Kinds());
    EXPECT_EQ(Utf8Lines(ListText(list)),
              (std::vector<std::string>{
                  "Список покупок", "Борщ — на 9 порций", "Пирожки — на 10 штук",
                  "Старый пирог — количества как в рецепте", "Пропавший — рецепт не найден", "", "Овощи",
                  "  Свёкла — 3 шт. (Борщ)", "", "Бакалея", "  Мука — 450 г (Пирожки, Старый пирог)", "",
                  "По вкусу", "  Соль (Борщ)"}));
}

TEST(ShoppingList, AnEmptyRequestGivesTheHeadingAlone) {
    EXPECT_EQ(Utf8Lines(ListText(MakeShoppingList({}, Kinds()))), std::vector<std::string>{"Список покупок"});
}

TEST(ProductKinds, TheLongestBeginningOfWholeWordsDecides) {
    const ProductKinds& kinds = Kinds();
    const std::pair<const char*, const char*> cases[] = {
        {"Масло сливочное мягкое", "Молочное"},
        {"Масло растительное", "Бакалея"},
        {"Лук-порей", ""},
        {"Луковица", ""},
        {"ЛУК (репка)", "Овощи"},
        {"Свекла", "Овощи"},
        {"Перец чёрный молотый", "Бакалея"},
        {"Перец", ""},
        {"", ""},
    };
    for (const auto& [product, kind] : cases) {
        const int k = kinds.KindOf(Utf8ToCp1251(product));
        EXPECT_EQ(k < 0 ? std::string() : Cp1251ToUtf8(kinds.Names()[k]), kind) << product;
    }
}

TEST(ProductKinds, TheTableIsReadAsTheDataWritesIt) {
    testing_support::DataFolder data;
    // CP1251 with CR LF, a line before the first kind and a beginning given twice.
    data.Write("inf/Shop.tab",
               testing_support::Lines({"лишняя", "=Овощи", "", "Лук", "=Мясо", "лук", "говядина"}));
    const ProductKinds kinds = ProductKinds::Read(ProductKindsFile(""));
    EXPECT_EQ(Utf8Lines(kinds.Names()), (std::vector<std::string>{"Овощи", "Мясо"}));
    EXPECT_EQ(kinds.KindOf(Cp<"Лук зелёный">()), 0);
    EXPECT_EQ(kinds.KindOf(Cp<"Говядина">()), 1);
    EXPECT_EQ(kinds.KindOf(Cp<"Лишняя">()), -1);
    // A folder may lack the table: no kind at all. A table that is there and cannot be read fails.
    data.Remove("inf/Shop.tab");
    EXPECT_TRUE(ProductKinds::Read(ProductKindsFile("")).Names().empty());
    std::filesystem::create_directories(data.Root() / "inf" / "shop.tab");
    EXPECT_THROW(ProductKinds::Read(ProductKindsFile("")), IoError);
}

TEST(ProductKinds, WithoutTheTableEveryProductStandsUnderOther) {
    testing_support::DataFolder data;
    const ShoppingList list = MakeShoppingList(
        {{Cp<"Борщ">(), true,
          testing_support::CpLines({"На 4 порции:", "Свёкла — 2 шт.", "Капуста — 300 г", "Соль — по вкусу"}),
          std::nullopt},
         {Cp<"Щи">(), true, testing_support::CpLines({"На 4 порции:", "Капуста — 500 г", "Лук — 1 шт."}),
          std::nullopt}},
        ProductKinds::Read(ProductKindsFile("")));
    EXPECT_EQ(Utf8Lines(ListText(list)),
              (std::vector<std::string>{"Список покупок", "Борщ — на 4 порции", "Щи — на 4 порции", "",
                                        "Прочее", "  Капуста — 800 г (Борщ, Щи)", "  Лук — 1 шт. (Щи)",
                                        "  Свёкла — 2 шт. (Борщ)", "", "По вкусу", "  Соль (Борщ)"}));
}

} // namespace

namespace {

// A table of 80,000 beginnings in ten kinds, each given twice (the second time under another kind),
// read and looked up with a count of the key comparisons it takes: linear work compares each line's
// key about once; comparing each with every earlier one would take some 3.2 billion.
TEST(ProductKinds, ALargeTableIsReadAndLookedUpInLinearWork) {
    constexpr int kNames = 80000, kKinds = 10;
    std::vector<std::string> lines;
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < kKinds; ++k) {
            lines.push_back(Cp<"=Вид ">() + std::to_string(k));
            for (int i = k; i < kNames; i += kKinds)
                lines.push_back(Cp<"продукт ">() + std::to_string((i + pass) % kNames));
        }
    const std::uint64_t before = ProductKinds::KeyComparisons();
    const ProductKinds kinds = ProductKinds::FromLines(lines);
    const std::uint64_t reading = ProductKinds::KeyComparisons() - before;
    EXPECT_LE(reading, 2u * lines.size()) << "comparisons for " << lines.size() << " lines";
    EXPECT_GE(reading, static_cast<std::uint64_t>(kNames)) << "each name given twice is compared once";

    int wrong = 0;
    const std::uint64_t beforeLookups = ProductKinds::KeyComparisons();
    for (int i = 0; i < kNames; ++i) {
        // "Продукт 12345, мелкий" is of the kind of "продукт 12345"; a name given twice keeps its first.
        const std::string product = Cp<"Продукт ">() + std::to_string(i) + Cp<", мелкий">();
        wrong += kinds.KindOf(product) != i % kKinds;
    }
    const std::uint64_t lookups = ProductKinds::KeyComparisons() - beforeLookups;
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(lookups, 3u * kNames) << "comparisons for " << kNames << " lookups";
    EXPECT_EQ(kinds.Names().size(), 2u * kKinds);
}

} // namespace

namespace {

const KitchenTable& Kitchen() {
    static const KitchenTable kitchen = KitchenTable::FromLines(
        testing_support::CpLines({"     Мука пшеничная: 160 / 25 / 10", "     Сахар-песок: 200 / 25 / 10",
                                  "     Молоко цельное: 250 / 20 / 5"}),
        testing_support::CpLines({"=Формы",
                                  "огурец огурцы",
                                  "=Имена",
                                  "Сахар-песок = Сахар",
                                  "Мука пшеничная = Мука",
                                  "Молоко цельное = Молоко",
                                  "=Штука",
                                  "Картофель: 100",
                                  "Яйцо: 55",
                                  "Лук репчатый: 80",
                                  "=Упаковка",
                                  "Сметана: 300 г",
                                  "Молоко: 1000 мл",
                                  "=Объём",
                                  "Молоко",
                                  "=Штуками",
                                  "Яйцо",
                                  "=Есть дома",
                                  "Вода",
                                  "Соль"}));
    return kitchen;
}

} // namespace

TEST(ShoppingList, WithTheKitchenTableAProductStandsOnOneLineInTheUnitItIsBoughtIn) {
    EXPECT_EQ(Rows({Recipe("Суп", {"На 4 порции:", "Картофель — 2 шт.", "Сахар — 2 ст. ложки"}),
                    Recipe("Рагу", {"На 4 порции:", "Картофель — 1 кг", "Сахар — 1,5 стакана"})},
                   &Kitchen()),
              (std::vector<std::string>{"Овощи: Картофель — 1,2 кг [2 шт. + 1 кг] <Суп, Рагу>",
                                        "Бакалея: Сахар — 350 г [2 ст. ложки + 1,5 стакана] <Суп, Рагу>"}));
    // Word forms: one product whatever its number; other words, other products.
    EXPECT_EQ(Rows({Recipe("Салат",
                           {"На 2 порции:", "Огурец свежий — 1 шт.", "Огурцы свежие — 2 шт.", "Яйца — 2 шт.",
                            "Яйцо — 110 г", "Лук репчатый — 1 шт.", "Лук зелёный — 1 пучок"})},
                   &Kitchen()),
              (std::vector<std::string>{"Овощи: Лук зелёный — 1 пучок <Салат>",
                                        "Овощи: Лук репчатый — 80 г [1 шт.] <Салат>",
                                        "Молочное: Яйца — 4 шт. [2 шт. + 110 г] <Салат>",
                                        "Прочее: Огурец свежий — 3 шт. <Салат>"}));
}

TEST(ShoppingList, PacksAreWholeAndWaterIsNotBought) {
    EXPECT_EQ(Rows({Recipe("Блины", {"На 4 порции:", "Сметана — 250 г", "Молоко — 1,5 стакана", "Вода — 2 л",
                                     "Мука — 1 стакан"})},
                   &Kitchen()),
              (std::vector<std::string>{"Молочное: Сметана — 1 уп. 300 г (нужно 250 г) <Блины>",
                                        "Бакалея: Мука — 160 г [1 стакан] <Блины>",
                                        "Прочее: Молоко — 1 уп. 1 л (нужно 400 мл) [1,5 стакана] <Блины>",
                                        "Есть дома?: Вода <Блины>"}));
    // Salt by the spoon, by the pinch and to taste is one line to look for at home.
    EXPECT_EQ(Rows({Recipe("Щи", {"На 4 порции:", "Соль — 1 ч. ложка", "Соль — щепотка"}),
                    Recipe("Каша", {"На 2 порции:", "Соль, сахар — по вкусу", "Вода — 1 стакан",
                                    "Вода холодная — 50 мл"})},
                   &Kitchen()),
              (std::vector<std::string>{"По вкусу: Сахар <Каша>", "Есть дома?: Вода <Каша>",
                                        "Есть дома?: Соль <Щи, Каша>"}));
    // Twice the pack's size and a little more is three packs.
    EXPECT_EQ(Rows({Recipe("Торт", {"На 4 порции:", "Сметана — 610 г"})}, &Kitchen()),
              (std::vector<std::string>{"Молочное: Сметана — 3 уп. 300 г (нужно 650 г) <Торт>"}));
}

TEST(ShoppingList, WhatNoTableMeasuresIsRoundedUpAsWritten) {
    EXPECT_EQ(Rows({Recipe("Пряники", {"На 3 порции:", "Мёд — 4 ст. ложки"}, 3.5)}, &Kitchen()),
              (std::vector<std::string>{"Прочее: Мёд — 5 ст. ложек <Пряники>"}));
}
