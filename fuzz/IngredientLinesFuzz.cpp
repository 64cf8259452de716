// The shopping list's reader of a recipe's ingredient block: the input is a recipe body, one line a
// data line. Every line of the block is read, kept as written, and what it reads into holds together:
// an amount has its unit and finite, ordered numbers that the list can write.
#include "FuzzSupport.h"
#include "core/TextLines.h"
#include "shopping/IngredientLines.h"

#include <cmath>

namespace {

void ExpectQuantity(const snedaria::shopping::Quantity& q) {
    fuzzing::Expect(std::isfinite(q.low) && std::isfinite(q.high) && q.low >= 0 && q.low <= q.high);
    fuzzing::Expect(!snedaria::shopping::FormatNumber(q.low).empty());
    fuzzing::Expect(!snedaria::shopping::FormatNumber(q.high).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace snedaria::shopping;
    const std::vector<std::string> body = snedaria::SplitLines(fuzzing::Bytes(data, size));
    const std::vector<std::string> block = IngredientBlock(body);
    fuzzing::Expect(block.size() <= body.size());
    const RecipeIngredients recipe = ReadRecipeIngredients(body);
    fuzzing::Expect(recipe.lines.size() == block.size());
    for (std::size_t i = 0; i < block.size(); ++i) {
        const ReadLine& line = recipe.lines[i];
        fuzzing::Expect(line.text == block[i]);
        if (line.kind == LineKind::Ingredient) {
            const Ingredient& in = line.ingredient;
            fuzzing::Expect(in.quantity.has_value() == (in.unit != nullptr));
            fuzzing::Expect(in.quantity.has_value() || !in.phrase.empty());
            if (in.quantity) {
                ExpectQuantity(*in.quantity);
                fuzzing::Expect(!UnitForm(*in.unit, in.quantity->high).empty());
            }
            if (in.equivalent) {
                ExpectQuantity(*in.equivalent);
                fuzzing::Expect(in.equivalentUnit == &Grams() || in.equivalentUnit == &Millilitres());
            }
        }
    }
    if (recipe.servings) {
        fuzzing::Expect(std::isfinite(recipe.servings->count) && recipe.servings->count > 0);
        fuzzing::Expect(!ServingsPhrase(*recipe.servings, recipe.servings->count * 2).empty());
        fuzzing::Expect(!ServingsUnit(*recipe.servings).empty());
    }
    return 0;
}
