#pragma once
// A recipe's ingredient block made for other servings: every amount the reader can read is scaled by
// wanted / own servings and rounded as a cook measures (grams to steps that grow with the amount,
// pieces and spoons to halves); the servings line says the new servings and a line below it says
// from how many they were worked out («пересчитано на 8 порций из 4»). Lines the reader cannot read,
// the steps and everything after the block stay as written: a number inside a step is not scaled.
#include <optional>
#include <string>
#include <vector>

namespace snedaria::shopping {

struct ScaledBody {
    std::vector<std::string> body; // CP1251, the whole record body
    bool scaled = false;           // false: the recipe has no servings line, or wanted is its own
};

ScaledBody ScaleRecipeBody(const std::vector<std::string>& body, double wanted);

// A scaled amount rounded for the cook: grams and millilitres to 1 below 10, 5 below 100, 10 below
// 1000 and 50 above; kilograms and litres to tenths; spoons, glasses and pieces ("шт.") to halves,
// never below a half; cloves, leaves, bunches and the other units of whole things to whole ones.
double RoundForCooking(double amount, const struct Unit& unit);

} // namespace snedaria::shopping
