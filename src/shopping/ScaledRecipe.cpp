#include "shopping/ScaledRecipe.h"

#include "core/Cp1251.h"
#include "shopping/IngredientLines.h"

#include <cmath>

namespace snedaria::shopping {
namespace {

double RoundTo(double value, double step) {
    return std::max(step, std::round(value / step) * step);
}

std::string AmountText(const Quantity& q, const Unit& unit) {
    const double low = RoundForCooking(q.low, unit);
    const double high = RoundForCooking(q.high, unit);
    if (high > low)
        return FormatNumber(low) + '\x96' + FormatNumber(high) + " " + UnitForm(unit, high);
    return FormatNumber(low) + " " + UnitForm(unit, low);
}

Quantity Times(const Quantity& q, double factor) {
    return {q.low * factor, q.high * factor};
}

// "Говядина — 900 г", "Камбала — 3 шт. (1,8 кг)", "Водка — 75 мл (по желанию)"
std::string ScaledLine(const Ingredient& ingredient, double factor) {
    std::string line =
        ingredient.product + Cp<" — ">() + AmountText(Times(*ingredient.quantity, factor), *ingredient.unit);
    if (ingredient.equivalent && ingredient.equivalentUnit)
        line += " (" + AmountText(Times(*ingredient.equivalent, factor), *ingredient.equivalentUnit) + ")";
    else if (!ingredient.note.empty())
        line += " " + ingredient.note;
    return line;
}

std::string Capitalised(std::string text) {
    // The phrase starts with "на": the servings line starts with "На".
    if (!text.empty() && text[0] == '\xED')
        text[0] = '\xCD';
    return text;
}

} // namespace

double RoundForCooking(double amount, const Unit& unit) {
    switch (unit.kind) {
    case UnitKind::Mass:
    case UnitKind::Volume:
        if (unit.base > 1)
            return RoundTo(amount, 0.1);
        if (amount < 10)
            return RoundTo(amount, 1);
        if (amount < 100)
            return RoundTo(amount, 5);
        if (amount < 1000)
            return RoundTo(amount, 10);
        return RoundTo(amount, 50);
    case UnitKind::Spoon:
        break;
    case UnitKind::Piece:
        // Half an onion is a measure; half a clove or half a bay leaf is not.
        if (unit.one != Cp<"шт.">())
            return RoundTo(amount, 1);
        break;
    }
    return RoundTo(amount, 0.5);
}

ScaledBody ScaleRecipeBody(const std::vector<std::string>& body, double wanted) {
    ScaledBody result{body, false};
    const RecipeIngredients recipe = ReadRecipeIngredients(body);
    if (!recipe.servings || recipe.servings->count <= 0 || wanted <= 0 ||
        std::fabs(wanted - recipe.servings->count) < 1e-9)
        return result;
    const double factor = wanted / recipe.servings->count;
    result.body.clear();
    bool inBlock = true;
    bool servingsDone = false;
    for (const std::string& line : body) {
        if (line.starts_with("  "))
            inBlock = false;
        if (!inBlock) {
            result.body.push_back(line);
            continue;
        }
        const ReadLine read = ReadIngredientLine(line);
        if (read.kind == LineKind::Servings && !servingsDone) {
            servingsDone = true;
            result.body.push_back(Capitalised(ServingsPhrase(*recipe.servings, wanted)) + ":");
            result.body.push_back(Cp<"(пересчитано ">() + ServingsPhrase(*recipe.servings, wanted) +
                                  Cp<" из ">() + FormatNumber(recipe.servings->count) + ")");
        } else if (read.kind == LineKind::Ingredient && read.ingredient.quantity && read.ingredient.unit) {
            result.body.push_back(ScaledLine(read.ingredient, factor));
        } else {
            result.body.push_back(line);
        }
    }
    result.scaled = true;
    return result;
}

} // namespace snedaria::shopping
