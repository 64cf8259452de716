#include "search/IngredientTable.h"

#include "core/Cp1251.h"
#include "core/FileIo.h"
#include "core/TextLines.h"
#include "search/SearchWalk.h"

#include <unordered_map>
#include <unordered_set>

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

std::string ItemKey(std::string_view item) {
    std::string key(item);
    for (char& c : key)
        if (c == '\xB8')
            c = '\xE5'; // ё
        else if (c == '\xA8')
            c = '\xC5'; // Ё
    return key;
}

IngredientForms FormsOfIngredient(const std::vector<IngredientForms>& table, const std::string& item) {
    const std::string key = ItemKey(item);
    for (const auto& forms : table)
        if (ItemKey(forms.item) == key)
            return forms;
    return {item, {IngredientSearchKey(item)}, {}};
}

std::vector<std::string> PanelIngredients(const std::vector<IngredientForms>& table) {
    std::vector<std::string> items;
    std::unordered_map<std::string, std::size_t> at; // key -> its place in `items`
    for (const char* name : kIngredientNames) {
        items.push_back(Utf8ToCp1251(name));
        at.emplace(ItemKey(items.back()), items.size() - 1);
    }
    std::unordered_set<std::string> spelt; // the items the table has spelt already: the first line counts
    for (const auto& forms : table) {
        std::string key = ItemKey(forms.item);
        if (forms.item.empty() || !spelt.insert(key).second)
            continue;
        if (const auto own = at.find(key); own != at.end()) {
            items[own->second] = forms.item;
        } else {
            items.push_back(forms.item);
            at.emplace(std::move(key), items.size() - 1);
        }
    }
    return items;
}

IngredientKey KeyOfIngredient(const IngredientForms& forms) {
    return {Upper(forms.stems), Upper(forms.excluded)};
}

} // namespace snedaria
