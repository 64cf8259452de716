#pragma once
// One list of what to buy for several recipes, each made for the servings the cook wants.
//
// Each recipe's ingredient lines are scaled by wanted / own servings and summed per product, the
// products compared by ProductKey ("Лук репчатый" and "Лук" stay two products). Amounts of one kind
// of unit are summed together (grams with kilograms, millilitres with litres); spoons, glasses and
// pieces are summed only with their own unit, unless every one of them gives its weight or volume
// ("2 стакана (260 г)") and the product is also listed by weight or volume: then it joins that. Totals
// are rounded for buying: pieces up to whole ones, spoons and glasses to halves, grams and millilitres
// to steps that grow with the amount. Products are sorted by their kind (ProductKinds), then by name;
// lines that could not be read follow as they are written, and what is "по вкусу" comes last, once.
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
    std::string also; // the same in weight or volume, "2,7 кг", or a note "(по желанию)"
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

ShoppingList MakeShoppingList(const std::vector<RecipeRequest>& requests, const ProductKinds& kinds);

// What a recipe's servings are for the servings editor: nothing for a recipe without a servings line.
std::optional<Servings> OwnServings(const std::vector<std::string>& body);

// A total rounded for buying, in its unit (grams and millilitres for mass and volume).
double RoundForBuying(double amount, UnitKind kind);

// The list as plain text lines (CP1251): a heading, the recipes, then each section and its rows
// ("  Свёкла — 3 шт. (Борщ украинский, Борщ московский)").
std::vector<std::string> ListText(const ShoppingList& list);

// A row as one line without the recipes: "Свёкла — 3 шт.", "Курица — 2 шт. (2,7 кг)", "Соль".
std::string RowText(const ListRow& row);

} // namespace snedaria::shopping
