#pragma once
// UTF-8 lines of a test's source as the CP1251 lines the program reads and writes: the one helper
// every test turns its Russian text into data text with.
#include "core/Cp1251.h"

#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> CpLines(const std::vector<std::string>& utf8Lines) {
    std::vector<std::string> cp;
    for (const auto& line : utf8Lines)
        cp.push_back(snedaria::Utf8ToCp1251(line));
    return cp;
}

} // namespace testing_support
