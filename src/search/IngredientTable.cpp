#include "search/IngredientTable.h"

#include "core/Cp1251.h"
#include "core/FileIo.h"
#include "core/TextLines.h"
#include "search/SearchWalk.h"

namespace snedaria {

namespace {

std::vector<std::string> SplitStems(std::string_view field) {
    std::vector<std::string> stems;
    std::size_t at = 0;
    while (at < field.size()) {
        std::size_t space = field.find(' ', at);
        if (space == std::string_view::npos)
            space = field.size();
        if (space > at)
            stems.emplace_back(field.substr(at, space - at));
        at = space + 1;
    }
    return stems;
}

std::vector<std::string> Upper(const std::vector<std::string>& stems) {
    std::vector<std::string> upper;
    for (const auto& stem : stems)
        upper.push_back(SearchCase(stem));
    return upper;
}

} // namespace

std::optional<IngredientForms> ParseIngredientLine(std::string_view line) {
    const std::size_t first = line.find('|');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = line.find('|', first + 1);
    if (second == std::string_view::npos || line.find('|', second + 1) != std::string_view::npos)
        return std::nullopt;
    IngredientForms forms;
    forms.item = std::string(line.substr(0, first));
    forms.stems = SplitStems(line.substr(first + 1, second - first - 1));
    forms.excluded = SplitStems(line.substr(second + 1));
    return forms;
}

std::vector<IngredientForms> ReadIngredientTable(const std::string& dataRoot) {
    std::vector<IngredientForms> table;
    const std::string name = dataRoot + layout::kIngredientTable;
    if (FileMissing(name))
        return table; // every item is looked for by its cut
    for (const std::string& line : ReadAllLines(name))
        if (auto forms = ParseIngredientLine(line))
            table.push_back(std::move(*forms));
    return table;
}

IngredientForms FormsOfIngredient(const std::vector<IngredientForms>& table, const std::string& item) {
    for (const auto& forms : table)
        if (forms.item == item)
            return forms;
    return {item, {IngredientSearchKey(item)}, {}};
}

IngredientKey KeyOfIngredient(const IngredientForms& forms) {
    return {Upper(forms.stems), Upper(forms.excluded)};
}

} // namespace snedaria
