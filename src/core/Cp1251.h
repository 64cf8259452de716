#pragma once
// The program's data is CP1251; Qt and the file system speak UTF-8/UTF-16. These are the only
// conversions between them, and Cp<"…">() is the one way a UTF-8 literal of the source becomes data text.
#include <array>
#include <cstddef>
#include <cstdint>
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

namespace cp1251 {

// Unicode code points of the bytes 0x80..0xFF; 0 marks 0x98, which CP1251 leaves unassigned.
inline constexpr std::array<std::uint16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

inline constexpr char32_t kMalformed = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, advancing it; malformed input yields U+FFFD and one byte.
constexpr char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return kMalformed;
    }
    char32_t cp = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return kMalformed;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

// The CP1251 byte of a code point, or -1 when the code page has none.
constexpr int ByteOf(char32_t cp) {
    if (cp < 0x80)
        return static_cast<int>(cp);
    if (cp >= 0x0410 && cp <= 0x044F)
        return static_cast<int>(0xC0 + (cp - 0x0410));
    for (std::size_t k = 0; k < kHighHalf.size(); ++k)
        if (kHighHalf[k] == cp && cp != 0)
            return static_cast<int>(0x80 + k);
    return -1;
}

// True when every character of the UTF-8 text has a CP1251 byte (and the text is well-formed).
constexpr bool FitsCp1251(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();)
        if (ByteOf(NextCodePoint(utf8, i)) < 0)
            return false;
    return true;
}

// Called only when a literal does not fit: in a constant evaluation that is a compile error.
void LiteralHasCharacterOutsideCp1251();

// A UTF-8 string literal as a template argument, converted to CP1251 while the program compiles.
template <std::size_t N> struct Literal {
    char bytes[N]{};
    std::size_t size = 0;

    consteval Literal(const char (&utf8)[N]) {
        const std::string_view text(utf8, N - 1);
        if (!FitsCp1251(text))
            LiteralHasCharacterOutsideCp1251();
        for (std::size_t i = 0; i < text.size();)
            bytes[size++] = static_cast<char>(ByteOf(NextCodePoint(text, i)));
    }
    constexpr std::string_view View() const { return {bytes, size}; }
};

} // namespace cp1251

// The CP1251 text of a UTF-8 literal, for comparing with file lines: Cp<"Супы">(). The bytes are worked
// out while compiling (a character CP1251 lacks does not compile) and the string is built once, on first
// use, so a literal in a loop costs nothing per pass.
template <cp1251::Literal L> const std::string& Cp() {
    static const std::string text(L.View());
    return text;
}

} // namespace snedaria
