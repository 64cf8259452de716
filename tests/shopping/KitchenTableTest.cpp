#include "shopping/KitchenTable.h"

#include "core/Cp1251.h"
#include "support/CpLines.h"

#include <gtest/gtest.h>

namespace snedaria::shopping {
namespace {

const Unit& UnitNamed(const std::string& utf8) {
    for (const Unit& unit : Units()) {
        if (unit.one == Utf8ToCp1251(utf8))
            return unit;
    }
    throw std::runtime_error("no unit " + utf8);
}

const KitchenTable& Table() {
    static const KitchenTable table =
        KitchenTable::FromLines(testing_support::CpLines({
                                    "  Граммы: стакан / столовая / чайная ложка",
                                    "     «—» — этой мерой продукт не отмеряют",
                                    "     Мука пшеничная: 160 / 25 / 10",
                                    "     Рис: 230 / 25 / —",
                                    "     Сахар-песок: 200 / 25 / 10",
                                    "     Масло растительное: 230 / 17 / 5",
                                    "     Молоко цельное: 250 / 20 / 5",
                                    "     Желатин листовой: 1 лист — 2,5 г",
                                }),
                                testing_support::CpLines({
                                    "=Формы",
                                    "огурец огурцы",
                                    "яйцо яиц",
                                    "=Имена",
                                    "Сахар-песок = Сахар, Сахарный песок",
                                    "Мука пшеничная = Мука",
                                    "Молоко цельное = Молоко",
                                    "=Штука",
                                    "Яйцо: 55",
                                    "Лук репчатый: 80",
                                    "Чеснок (зубчик): 5",
                                    "Лимон: 120",
                                    "=Упаковка",
                                    "Сметана: 300 г",
                                    "Молоко: 1000 мл",
                                    "=Объём",
                                    "Молоко",
                                    "Масло растительное",
                                    "=Штуками",
                                    "Яйцо",
                                    "Лимон",
                                    "=Есть дома",
                                    "Вода",
                                    "бессмысленная строка",
                                }));
    return table;
}

TEST(WordForms, NamesOfOneProductShareAKeyAndOthersDoNot) {
    const KitchenTable& t = Table();
    const auto key = [&t](const char* utf8) { return t.ProductKey(Utf8ToCp1251(utf8)); };
    struct Pair {
        const char *a, *b;
    };
    for (const Pair& same : {Pair{"Огурец свежий", "Огурцы свежие"}, Pair{"Яйцо", "Яйца"},
                             Pair{"Яйцо", "яиц"}, Pair{"Морковь", "моркови"}, Pair{"Помидоры", "Помидор"},
                             Pair{"Сахар", "Сахар-песок"}, Pair{"Лук зелёный", "Лук зеленый"},
                             Pair{"Мука", "МУКА ПШЕНИЧНАЯ"}, Pair{"Сахарный песок", "Сахар"}}) {
        EXPECT_EQ(key(same.a), key(same.b)) << same.a << " = " << same.b;
    }
    for (const Pair& other : {Pair{"Лук репчатый", "Лук зелёный"}, Pair{"Перец сладкий", "Перец чёрный"},
                              Pair{"Масло сливочное", "Масло растительное"}, Pair{"Мука", "Мука ржаная"},
                              Pair{"Сливки", "Сливы"}}) {
        EXPECT_NE(key(other.a), key(other.b)) << other.a << " != " << other.b;
    }
}

TEST(KitchenTable, SpoonsGlassesAndPiecesBecomeTheUnitAProductIsBoughtIn) {
    struct Case {
        const char* product;
        double amount;
        const char* unit;
        std::optional<UnitKind> kind; // none: stays as written
        double value;
    };
    const std::vector<Case> cases = {
        {"Мука пшеничная", 2, "стакан", UnitKind::Mass, 320},
        {"Мука", 1, "ст. ложка", UnitKind::Mass, 25},
        {"Мука ржаная", 1, "стакан", std::nullopt, 0}, // never the wheat flour's grams
        {"Рис круглозёрный", 0.5, "стакан", UnitKind::Mass, 115},
        {"Рис", 1, "ч. ложка", std::nullopt, 0}, // the table does not measure rice by tea spoons
        {"Сахар", 3, "ч. ложка", UnitKind::Mass, 30},
        {"Молоко", 1.5, "стакан", UnitKind::Volume, 375},
        {"Масло растительное", 2, "ст. ложка", UnitKind::Volume, 36},
        {"Молоко", 500, "г", UnitKind::Mass, 500},
        {"Яйца", 3, "шт.", UnitKind::Piece, 3},
        {"Яйцо", 110, "г", UnitKind::Piece, 2},
        {"Лук репчатый", 2, "шт.", UnitKind::Mass, 160},
        {"Чеснок", 4, "зубчик", UnitKind::Mass, 20},
        {"Чеснок", 1, "головка", std::nullopt, 0},
        {"Картофель", 3, "шт.", std::nullopt, 0}, // no weight of a piece in this table
        {"Мёд", 2, "ст. ложка", std::nullopt, 0}, // no density in this table
        {"Говядина", 1.2, "кг", UnitKind::Mass, 1200},
        {"Сливки", 200, "мл", UnitKind::Volume, 200},
    };
    for (const Case& c : cases) {
        const auto amount =
            Table().ToBuyingUnit(Utf8ToCp1251(c.product), Quantity{c.amount, c.amount}, UnitNamed(c.unit));
        SCOPED_TRACE(std::string(c.product) + " " + c.unit);
        ASSERT_EQ(amount.has_value(), c.kind.has_value());
        if (amount) {
            EXPECT_EQ(amount->kind, *c.kind);
            EXPECT_DOUBLE_EQ(amount->low, c.value);
            EXPECT_DOUBLE_EQ(amount->high, c.value);
        }
    }
    const auto range = Table().ToBuyingUnit(Utf8ToCp1251("Сахар"), Quantity{1, 1.5}, UnitNamed("стакан"));
    ASSERT_TRUE(range);
    EXPECT_DOUBLE_EQ(range->low, 200);
    EXPECT_DOUBLE_EQ(range->high, 300);
}

TEST(KitchenTable, PacksAndWhatEveryKitchenHas) {
    const auto pack = Table().PackOf(Utf8ToCp1251("Сметана 20%"));
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->kind, UnitKind::Mass);
    EXPECT_DOUBLE_EQ(pack->size, 300);
    EXPECT_EQ(Table().PackOf(Utf8ToCp1251("Молоко цельное"))->kind, UnitKind::Volume);
    EXPECT_FALSE(Table().PackOf(Utf8ToCp1251("Сыр")));
    EXPECT_TRUE(Table().AtHome(Utf8ToCp1251("Вода кипячёная")));
    EXPECT_FALSE(Table().AtHome(Utf8ToCp1251("Водка")));
}

TEST(KitchenTable, WithoutItsFilesEveryAmountStaysAsWritten) {
    const KitchenTable empty = KitchenTable::FromLines({}, {});
    EXPECT_FALSE(empty.ToBuyingUnit(Utf8ToCp1251("Мука"), Quantity{1, 1}, UnitNamed("стакан")));
    EXPECT_FALSE(empty.ToBuyingUnit(Utf8ToCp1251("Яйцо"), Quantity{2, 2}, UnitNamed("шт.")));
    EXPECT_EQ(empty.ToBuyingUnit(Utf8ToCp1251("Мука"), Quantity{1, 1}, UnitNamed("кг"))->low, 1000);
}

} // namespace
} // namespace snedaria::shopping

#include "support/ShippedRecipes.h"

#include <map>

namespace snedaria::shopping {
namespace {

// Every measured line of the shipped recipes: how many the kitchen table turns into a buying unit,
// and which products of spoons and glasses stay as written, most frequent first.
TEST(KitchenTable, TheShippedRecipesAreBoughtInShopUnits) {
    const KitchenTable kitchen = KitchenTable::Read(std::string(SNEDARIA_SHIPPED_DATA) + "/");
    std::map<std::string, int> byKind;
    std::map<std::string, int> spoonsAsWritten;
    int spoons = 0, spoonsConverted = 0;
    for (const auto& recipe : testing_support::ShippedRecipes()) {
        for (const ReadLine& line : ReadRecipeIngredients(recipe.body).lines) {
            if (line.kind != LineKind::Ingredient || !line.ingredient.quantity) {
                ++byKind[line.kind == LineKind::Ingredient ? "a phrase (по вкусу…)" : "no amount"];
                continue;
            }
            const Ingredient& in = line.ingredient;
            const auto buying = kitchen.ToBuyingUnit(in.product, *in.quantity, *in.unit);
            const bool spoon = in.unit->kind == UnitKind::Spoon;
            if (spoon) {
                ++spoons;
                spoonsConverted += buying ? 1 : 0;
                if (!buying)
                    ++spoonsAsWritten[Cp1251ToUtf8(in.product)];
            }
            static const char* kUnits[] = {"grams", "millilitres", "spoons", "pieces"};
            const std::string from = kUnits[static_cast<int>(in.unit->kind)];
            ++byKind[buying ? from + " -> " + kUnits[static_cast<int>(buying->kind)] : from + ", as written"];
        }
    }
    for (const auto& [kind, count] : byKind)
        std::printf("  %-28s %5d lines\n", kind.c_str(), count);
    std::vector<std::pair<int, std::string>> left;
    for (const auto& [product, count] : spoonsAsWritten)
        left.push_back({-count, product});
    std::sort(left.begin(), left.end());
    std::printf("  spoons and glasses: %d, converted %d; as written, most frequent:", spoons,
                spoonsConverted);
    for (std::size_t i = 0; i < left.size() && i < 25; ++i)
        std::printf("%s %s ×%d", i ? "," : "", left[i].second.c_str(), -left[i].first);
    std::printf("\n");
    EXPECT_GT(spoons, 1000);
    EXPECT_GE(spoonsConverted * 100, spoons * 50)
        << "at least half of the spoons and glasses are bought by weight";
}

} // namespace
} // namespace snedaria::shopping

#include "core/FileIo.h"
#include "core/TextLines.h"
#include "reference/ReferenceTables.h"

#include <set>

namespace snedaria::shopping {
namespace {

// "160" -> 160, "2,5" -> 2.5; none for "-" or nothing.
std::optional<double> TableNumber(const char* text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty() || s == "-")
        return std::nullopt;
    return std::stod(s);
}

// The program has one glass: the reference notebook's table of weights, the measures page crav.tab
// that the shopping list reads, the kitchen table's pieces and the recipes' grams beside their
// glasses all say the same of every product they share.
TEST(KitchenTable, TheNotebookTheMeasuresPageTheKitchenTableAndTheRecipesAgree) {
    const std::string root = std::string(SNEDARIA_SHIPPED_DATA) + "/";
    const KitchenTable kitchen = KitchenTable::Read(root);
    int shared = 0, pieces = 0;
    for (const snedaria::Weight& w : snedaria::ModernWeights()) {
        const std::string product = Utf8ToCp1251(w.product);
        SCOPED_TRACE(w.product);
        if (const auto density = kitchen.DensityOf(product)) {
            ++shared;
            // Where the notebook gives no figure ("-"), the page may give one of its own.
            for (const auto& [table, page] : {std::pair{TableNumber(w.glass), density->glass},
                                              std::pair{TableNumber(w.tablespoon), density->tableSpoon},
                                              std::pair{TableNumber(w.teaspoon), density->teaSpoon}}) {
                if (table) {
                    EXPECT_EQ(*table, page);
                }
            }
        }
        // "Морковь средняя — 75": the weight of one piece, which the kitchen table gives the same.
        const std::string name(w.product);
        for (const char* piece : {" средняя", " средний"}) {
            if (const std::size_t at = name.find(piece); at != std::string::npos) {
                ++pieces;
                const std::string bare = name.substr(0, at) == "Лук" ? "Лук репчатый" : name.substr(0, at);
                EXPECT_EQ(kitchen.PieceGrams(Utf8ToCp1251(bare), Units()[4]), TableNumber(w.glass)) << bare;
            }
        }
    }
    EXPECT_GE(shared, 20) << "most products of the notebook's table are on the measures page";
    EXPECT_EQ(pieces, 4);

    // Every glass of a recipe that gives its grams, of a product the measures page names as the
    // recipe does, gives the page's grams: to the quarter glass a cook measures by. ("Рис отварной"
    // is not the page's "Рис".)
    std::set<std::string> named;
    for (const std::string& line : SplitLines(ReadFileBytes(root + "inf/crav.tab")))
        if (const std::size_t colon = line.find(':'); colon != std::string::npos && line.starts_with("     "))
            named.insert(kitchen.ProductKey(line.substr(0, colon)));
    int glasses = 0;
    for (const auto& recipe : testing_support::ShippedRecipes()) {
        for (const ReadLine& line : ReadRecipeIngredients(recipe.body).lines) {
            const Ingredient& in = line.ingredient;
            if (line.kind != LineKind::Ingredient || !in.quantity || !in.equivalent ||
                in.unit->one != Utf8ToCp1251("стакан") || in.equivalentUnit != &Grams())
                continue;
            const auto density = kitchen.DensityOf(in.product);
            if (!density || density->glass <= 0 || kitchen.BoughtByVolume(in.product) ||
                !named.count(kitchen.ProductKey(in.product)))
                continue;
            ++glasses;
            EXPECT_NEAR(in.quantity->high * density->glass, in.equivalent->high, density->glass / 8 + 1)
                << Cp1251ToUtf8(recipe.title) << ": " << Cp1251ToUtf8(line.text);
        }
    }
    std::printf("  %d products shared by the notebook and the page, %d glasses of recipes checked\n", shared,
                glasses);
    EXPECT_GT(glasses, 50);
}

} // namespace
} // namespace snedaria::shopping
