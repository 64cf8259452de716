#pragma once
// The word forms of the ingredients that the search panel offers, from DataRoot + "inf\ingred.tab".
// One line an ingredient, CP1251:
//     Слива|слив чернослив|сливк сливочн сливат
//     Ананас|ананас|
// the item as the panel lists it, the stems that count, the stems that do not, with "|" between the
// three fields and one space between stems. A record holds the item when one of its words begins
// with a stem that counts and with none of the stems that do not: "Слива" finds "сливы" and
// "чернослив", not "сливочное". Words are runs of letters (Russian or Latin), compared after
// UpperCaseCyrillic; a stem that only occurs inside a word ("овс" in "довести") finds nothing.
// Empty lines are passed over; a line without its three fields is not an ingredient's line.
//
// The panel offers its own 61 items (kIngredientNames, SearchWalk.h) first, then every further item
// of the table, in the table's order. An item is spelt as the table writes it, ё included: the
// table's "Свёкла" is the panel's "Свекла", ё and е being one letter to an item.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria {

struct IngredientForms {
    std::string item;                  // as the panel lists it
    std::vector<std::string> stems;    // the stems that count, as written
    std::vector<std::string> excluded; // the stems that do not
};

// One line of the table; nullopt when it is not "item|stems|stems".
std::optional<IngredientForms> ParseIngredientLine(std::string_view line);

// The table's ingredients in file order; none when the data folder has no table (a data folder may
// lack it: each item is then looked for by its cut). An IoError when the file cannot be read.
std::vector<IngredientForms> ReadIngredientTable(const std::string& dataRoot);

// The item's line of the table (the first one when it stands twice), ё and е compared as one
// letter. An item the table does not know is looked for by the panel's own cut
// (IngredientSearchKey) at the start of a word.
IngredientForms FormsOfIngredient(const std::vector<IngredientForms>& table, const std::string& item);

// An item with ё read as е: two items of the same key are one. CP1251.
std::string ItemKey(std::string_view item);

// The items of the panel, CP1251, in its order: the 61 of its own, each as the table spells it when
// the table has its line, then the table's further items, each once. Without a table, the 61.
std::vector<std::string> PanelIngredients(const std::vector<IngredientForms>& table);

// An ingredient as the walks look for it: its stems upper-cased.
struct IngredientKey {
    std::vector<std::string> stems;
    std::vector<std::string> excluded;
};
IngredientKey KeyOfIngredient(const IngredientForms& forms);

// Letters of CP1251 text, either case: the bytes that make up words.
inline bool IsWordByte(unsigned char c) {
    return c >= 0xC0 || c == 0xA8 || c == 0xB8 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace snedaria
