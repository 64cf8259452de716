#include "core/Text.h"

namespace snedaria {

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
