#pragma once
// The bar-code country table inf\kod.inf and the lookup of the page "Штрих-код".
//     460 Россия          prefix up to the first space, then the country
//     046 Россия          a prefix is a whole number: 046 is 46 for a short code
//     Франция             no space: the lookup passes over the line
// As the user types, the digits are looked up on every change. A code of two or three digits is
// compared with each prefix as a whole number, and the last line that matches wins. A longer code, up
// to a whole EAN-13 code of 13 digits, is looked up by its leading digits: the longest prefix that
// the code begins with wins (the last of equal ones). One digit never matches. Text that is not all
// digits, and a line whose prefix is not, match nothing: nothing the user types stops the lookup.
#include "library/DataLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snedaria {

inline constexpr const char* kBarCodeTable = layout::kBarCodeTable;
inline constexpr std::size_t kEan13Digits = 13;

// The prefix of a table line: its characters before the first space; nothing for an empty line or a
// line without a space, which the lookup passes over.
std::optional<std::string> BarCodePrefix(const std::string& line);

// The caption the page shows for the typed digits: the rest of the matching line from its first space
// on (the space included), or nothing when no line matches (the panel is then emptied).
std::optional<std::string> FindBarCodeCountry(const std::vector<std::string>& table,
                                              const std::string& typed);

// The check digit of an EAN-13 code from its first 12 digits: the digits in odd places count once,
// those in even places three times, and the check digit makes the sum a multiple of 10.
int Ean13CheckDigit(std::string_view first12);

// For a typed code of all 13 digits, whether its last digit is the check digit; nothing otherwise.
std::optional<bool> Ean13CheckDigitRight(const std::string& typed);

// The lines of dataRoot + "inf\kod.inf" (IoError when it cannot be read).
std::vector<std::string> ReadBarCodeTable(const std::string& dataRoot);

} // namespace snedaria
