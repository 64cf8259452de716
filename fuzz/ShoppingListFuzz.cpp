// The shopping list of up to three recipes: the input is the table of kinds (inf\shop.tab, written
// to a file and read as the list reads it), then each recipe's body, then a byte of servings for
// each. The list holds each product once a unit, in sections of the table's kinds, "Прочее" and the
// two of the list's own, every row from the recipes asked for; reading the table compares each
// line's key about once, however it is made.
#include "FuzzSupport.h"
#include "core/Cp1251.h"
#include "core/TextLines.h"
#include "shopping/ProductKinds.h"
#include "shopping/ShoppingList.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria;
    using namespace snedaria::shopping;
    const auto parts = fuzzing::Parts(fuzzing::Bytes(data, size), 5);
    const std::string table = fuzzing::Folder::Get().Write("inf/shop.tab", parts[0]);
    const std::uint64_t before = ProductKinds::KeyComparisons();
    const ProductKinds kinds = ProductKinds::Read(table);
    const std::size_t tableLines = SplitLines(parts[0]).size();
    fuzzing::Expect(ProductKinds::KeyComparisons() - before <= 2 * tableLines + 2);

    std::vector<RecipeRequest> requests;
    for (int r = 0; r < 3; ++r) {
        RecipeRequest request;
        request.title = Cp<"Рецепт ">() + std::to_string(r);
        request.body = SplitLines(parts[1 + r]);
        const unsigned char servings =
            r < static_cast<int>(parts[4].size()) ? static_cast<unsigned char>(parts[4][r]) : 0;
        if (servings > 0)
            request.servings = servings / 4.0;
        request.found = servings != 255;
        requests.push_back(std::move(request));
    }
    const ShoppingList list = MakeShoppingList(requests, kinds);
    fuzzing::Expect(list.recipes.size() == requests.size());

    std::vector<std::string> allowed = kinds.Names();
    for (const char* own : {"Прочее", "Как в рецепте", "По вкусу"})
        allowed.push_back(Utf8ToCp1251(own));
    for (const ListSection& section : list.sections) {
        fuzzing::Expect(!section.rows.empty());
        fuzzing::Expect(std::find(allowed.begin(), allowed.end(), section.name) != allowed.end());
        for (const ListRow& row : section.rows) {
            fuzzing::Expect(!row.recipes.empty());
            for (const std::string& title : row.recipes)
                fuzzing::Expect(std::any_of(requests.begin(), requests.end(), [&](const RecipeRequest& r) {
                    return r.found && r.title == title;
                }));
            const int kind = kinds.KindOf(row.product);
            fuzzing::Expect(kind >= -1 && kind < static_cast<int>(kinds.Names().size()));
        }
    }
    fuzzing::Expect(ListText(list).size() >= 1 + list.recipes.size());
    return 0;
}
