#include "core/Cp1251.h"

namespace snedaria {
namespace {

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string Cp1251ToUtf8(std::string_view cp1251) {
    std::string out;
    out.reserve(cp1251.size() * 2);
    for (char ch : cp1251) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (cp1251::kHighHalf[b - 0x80] != 0)
            AppendUtf8(out, cp1251::kHighHalf[b - 0x80]);
        else
            AppendUtf8(out, 0xFFFD);
    }
    return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int byte = cp1251::ByteOf(cp1251::NextCodePoint(utf8, i));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

namespace cp1251 {
// Never reached while running: a literal that needs it fails to compile.
void LiteralHasCharacterOutsideCp1251() {}
} // namespace cp1251

bool IsCp1251Text(std::string_view bytes) {
    for (char ch : bytes)
        if (static_cast<unsigned char>(ch) == 0x98)
            return false;
    return true;
}

std::string UpperCaseCyrillic(std::string_view cp1251) {
    std::string out(cp1251);
    for (char& ch : out) {
        auto b = static_cast<unsigned char>(ch);
        if (b >= 0xE0)
            ch = static_cast<char>(b - 0x20);
        else if (b == 0xB8)
            ch = static_cast<char>(0xA8);
    }
    return out;
}

} // namespace snedaria
