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

// The item's line of the table (the first one when it stands twice). An item the table does not
// know is looked for by the panel's own cut (IngredientSearchKey) at the start of a word.
IngredientForms FormsOfIngredient(const std::vector<IngredientForms>& table, const std::string& item);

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
