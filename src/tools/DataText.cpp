#include "tools/DataText.h"

#include "core/Cp1251.h"
#include "core/Errors.h"

namespace snedaria::tools {
namespace {

void Escape(std::string& out, const char* form, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, form, value);
    out += buffer;
}

// The length of the valid UTF-8 sequence at `at` and its code point; 0 when the byte begins none.
std::size_t Sequence(std::string_view s, std::size_t at, unsigned& point) {
    const auto b = static_cast<unsigned char>(s[at]);
    std::size_t n;
    unsigned min;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, min = 0x80, point = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3, min = 0x800, point = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, min = 0x10000, point = b & 0x07;
    } else {
        return 0;
    }
    if (at + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[at + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (c & 0x3F);
    }
    if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

std::string Printable(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F) {
            Escape(out, "\\x%02x", b);
            ++i;
            continue;
        }
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        unsigned point = 0;
        const std::size_t n = Sequence(utf8, i, point);
        if (n == 0) {
            Escape(out, "\\x%02x", b);
            ++i;
        } else if (point <= 0x9F) {
            Escape(out, "\\u%04x", point);
            i += n;
        } else {
            out.append(utf8.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string PrintableCp(std::string_view cp1251) {
    return Printable(Cp1251ToUtf8(std::string(cp1251)));
}

void PutLine(std::FILE* to, std::string_view utf8) {
    std::fprintf(to, "%s\n", Printable(utf8).c_str());
}

void PutError(std::string_view command, const std::exception& e) {
    // The texts of the program's own failures are CP1251, like everything the windows show.
    const std::string message =
        dynamic_cast<const AppError*>(&e) ? Cp1251ToUtf8(ErrorMessage(e)) : std::string(e.what());
    const std::size_t nl = message.find('\n');
    PutLine(stderr, "snedaria-data " + std::string(command) + ": " + message.substr(0, nl));
    if (nl != std::string::npos)
        PutLine(stderr, std::string_view(message).substr(nl + 1));
}

} // namespace snedaria::tools
