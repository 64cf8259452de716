#include "core/Text.h"

namespace snedaria {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string LowerCaseLatin(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        ch = LowerCaseLatin(ch);
    return out;
}

std::string UpperCaseLatin(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        ch = UpperCaseLatin(ch);
    return out;
}

} // namespace snedaria
