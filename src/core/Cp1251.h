#pragma once
// The program's data is CP1251; Qt and the file system speak UTF-8/UTF-16. These are the only
// conversions between them.
#include <string>
#include <string_view>

namespace snedaria {

std::string Cp1251ToUtf8(std::string_view cp1251);

// Characters with no CP1251 form become '?'.
std::string Utf8ToCp1251(std::string_view utf8);

// True when every byte is a character of CP1251 (0x98 is the one byte the code page leaves unassigned).
bool IsCp1251Text(std::string_view bytes);

// Replaces each of the 33 small Russian letters by its capital (а..я -> А..Я, ё -> Ё); every other
// byte, Latin letters included, stays as it is.
std::string UpperCaseCyrillic(std::string_view cp1251);

// Latin a..z to capitals, everything else unchanged (the picture control's file name key).
std::string UpperCaseLatin(std::string_view text);

// A CP1251 literal from UTF-8 source text, for comparing with file lines.
inline std::string Cp(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

} // namespace snedaria
