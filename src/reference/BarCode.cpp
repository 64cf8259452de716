#include "reference/BarCode.h"

#include "core/Errors.h"
#include "core/TextLines.h"

namespace snedaria {

std::optional<std::string> BarCodePrefix(const std::string& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos)
        return std::nullopt;
    return line.substr(0, space);
}

std::optional<std::string> FindBarCodeCountry(const std::vector<std::string>& table,
                                              const std::string& typed) {
    std::optional<std::string> caption;
    for (const std::string& line : table) {
        const auto prefix = BarCodePrefix(line);
        if (!prefix)
            continue;
        // The typed text is converted first, and only when it has two characters or more; the prefix
        // only after that, so one typed digit never fails on a bad line.
        if (typed.size() > 1 && StrToInt(typed) == StrToInt(*prefix))
            caption = line.substr(prefix->size());
    }
    return caption;
}

std::vector<std::string> ReadBarCodeTable(const std::string& dataRoot) {
    return ReadAllLines(dataRoot + kBarCodeTable);
}

} // namespace snedaria
