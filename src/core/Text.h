#pragma once
// Small tests on data text: which lines count as blank, and the case of Latin letters. None of them
// looks at a byte from 0x80 up, so CP1251 letters are never folded by the way (the C library's
// tolower and isalpha would fold or count them under a single-byte locale).
#include <string>
#include <string_view>

namespace snedaria {

// What a blank text may hold.
enum class BlankRule {
    // Nothing or exactly one space: the data's empty line, which its files write either way.
    EmptyOrOneSpace,
    // Any number of spaces, none included: a title the user typed as spaces only is no title.
    OnlySpaces,
};

// IsBlank(line) or IsBlank(title, BlankRule::OnlySpaces); an object, so that it also serves as a
// predicate (std::all_of(first, last, IsBlank)).
struct BlankTest {
    constexpr bool operator()(std::string_view text, BlankRule rule = BlankRule::EmptyOrOneSpace) const {
        if (rule == BlankRule::EmptyOrOneSpace)
            return text.empty() || text == " ";
        return text.find_first_not_of(' ') == std::string_view::npos;
    }
};
inline constexpr BlankTest IsBlank{};

constexpr bool IsLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char LowerCaseLatin(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char UpperCaseLatin(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text without the spaces and tabs at its ends.
std::string_view TrimBlanks(std::string_view text);

// Latin A..Z to small letters or a..z to capitals; every other byte unchanged.
std::string LowerCaseLatin(std::string_view text);
std::string UpperCaseLatin(std::string_view text);

// Equal when Latin letters are compared without regard to case; every other byte must match exactly
// (file names on disk, extensions, the names a data folder uses).
constexpr bool EqualsIgnoringLatinCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerCaseLatin(a[i]) != LowerCaseLatin(b[i]))
            return false;
    return true;
}

} // namespace snedaria
