#pragma once
// One list of what to buy for several recipes, each made for the servings the cook wants.
//
// Each recipe's ingredient lines are scaled by wanted / own servings and summed per product, the
// products compared by their word forms (KitchenTable::ProductKey: "Огурцы свежие" and "Огурец
// свежий" are one product, "Лук репчатый" and "Лук" two). Each amount is first turned into the unit
// its product is bought in where the kitchen table knows how (a glass of flour into grams, a piece of
// onion into grams, grams of eggs into pieces, a glass of milk into millilitres), or by the weight the
// line gives itself ("2 стакана (260 г)"). Amounts of one kind are then summed (grams with kilograms,
// millilitres with litres); what no table converts is summed only with its own unit. Totals are
// rounded up for buying, to whole packs where the table knows the pack; the amounts as the recipes
// wrote them stay in the row's detail. Products are sorted by their kind (ProductKinds), then by name;
// lines that could not be read follow as they are written, what is "по вкусу" comes next, once, and
// what every kitchen has (water) last, under «Есть дома?».
#include "shopping/IngredientLines.h"
#include "shopping/ProductKinds.h"

#include <optional>
#include <string>
#include <vector>

namespace snedaria::shopping {

struct RecipeRequest {
    std::string title;              // CP1251
    bool found = true;              // false: the recipe's record is not in its database
    std::vector<std::string> body;  // the record's body lines
    std::optional<double> servings; // wanted, in the recipe's own servings; none: as the recipe says
};

struct ListRow {
    std::string product; // as first written
    std::string amount; // "2", "100–150", "на кончике ножа"; empty for "по вкусу" and kept lines
    std::string unit; // "кг", "ст. ложки"
    std::string also; // the same in weight or volume, "2,7 кг", what a pack covers "(нужно 250 г)", or a
                      // note "(по желанию)"
    std::string detail; // the amounts as the recipes write them, "2 ст. ложки + 1,5 стакана", when the
                        // row sums or converts them
    std::vector<std::string> recipes; // titles, in the order of the requests, each once
};

struct ListSection {
    std::string name; // the kind, "Прочее", "Как в рецепте" or "По вкусу"
    std::vector<ListRow> rows;
};

struct ShoppingList {
    std::vector<std::string> recipes; // "Борщ украинский — на 8 порций", one line a request
    std::vector<ListSection> sections; // only sections with rows
};

// With the kitchen table, spoons, glasses and pieces of products it knows become the unit they are
// bought in, names are compared by their word forms, packs are whole and what every kitchen has is
// named once at the end («Есть дома?»); without it, amounts are summed as written.
ShoppingList MakeShoppingList(const std::vector<RecipeRequest>& requests, const ProductKinds& kinds,
                              const class KitchenTable& kitchen);
ShoppingList MakeShoppingList(const std::vector<RecipeRequest>& requests, const ProductKinds& kinds);

// What a recipe's servings are for the servings editor: nothing for a recipe without a servings line.
std::optional<Servings> OwnServings(const std::vector<std::string>& body);

// A total rounded up for buying, in its unit (grams and millilitres for mass and volume): pieces to
// whole ones, spoons to halves, grams and millilitres to 1 up to 20, 10 up to 200, 50 up to 1000 and
// 100 above.
double RoundForBuying(double amount, UnitKind kind);

// The list as plain text lines (CP1251): a heading, the recipes, then each section and its rows
// ("  Свёкла — 3 шт. (Борщ украинский, Борщ московский)", "  Сахар — 350 г [2 ст. ложки + 1,5 стакана]
// (Блины)").
std::vector<std::string> ListText(const ShoppingList& list);

// A row as one line without the recipes: "Свёкла — 3 шт.", "Курица — 2 шт. (2,7 кг)", "Соль".
std::string RowText(const ListRow& row);

} // namespace snedaria::shopping
