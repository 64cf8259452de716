#pragma once
// The bar-code country table inf\kod.inf and the lookup of the page "Штрих-код".
//     460 Россия          prefix up to the first space, then the country
//     046 Россия          the prefix is compared as a whole number: 046 is 46
//     Франция             no space: the lookup passes over the line
// As the user types, the typed text is looked up on every change. Every line of the table is tested,
// so a later line with the same prefix wins. Text of one character never matches; text of two or
// more is converted to a whole number, and so is the prefix of each line with a space, and either
// failing ends the lookup with "'%s' is not a valid integer value".
#include <optional>
#include <string>
#include <vector>

namespace snedaria {

inline constexpr const char* kBarCodeTable = "inf\\kod.inf";

// The prefix of a table line: its characters before the first space; nothing for an empty line or a
// line without a space, which the lookup passes over.
std::optional<std::string> BarCodePrefix(const std::string& line);

// The caption the page shows for the typed text: the rest of the last matching line from its first
// space on (the space included), or nothing when no line matches (the panel is then emptied).
// Throws ConvertError for typed text or a prefix that is no whole number.
std::optional<std::string> FindBarCodeCountry(const std::vector<std::string>& table,
                                              const std::string& typed);

// The lines of dataRoot + "inf\kod.inf" (IoError when it cannot be read).
std::vector<std::string> ReadBarCodeTable(const std::string& dataRoot);

} // namespace snedaria
