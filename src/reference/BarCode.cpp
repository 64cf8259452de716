/*
 * Finds a country caption for typed bar-code digits and checks the last digit of a 13-digit code.
 * A lookup scans the whole table, splits the prefix off a line and compares it in one of two ways,
 * chosen by the length of the typed text. Nothing is kept between calls, so the caller passes in
 * the table lines it has read.
 */
#include "reference/BarCode.h"

#include "core/TextLines.h"

#include <algorithm>

namespace snedaria {

namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits as a whole number; codes and prefixes hold at most 13 digits, well inside 64 bits.
long long Number(std::string_view digits) {
    long long n = 0;
    for (char c : digits)
        n = n * 10 + (c - '0');
    return n;
}

constexpr std::size_t kShortCode = 3; // the longest prefix a table holds

} // namespace

std::optional<std::string> BarCodePrefix(const std::string& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos)
        return std::nullopt;
    return line.substr(0, space);
}

std::optional<std::string> FindBarCodeCountry(const std::vector<std::string>& table,
                                              const std::string& typed) {
    if (typed.size() < 2 || typed.size() > kEan13Digits || !AllDigits(typed))
        return std::nullopt;
    std::optional<std::string> caption;
    std::size_t longest = 0;
    for (const std::string& line : table) {
        const auto prefix = BarCodePrefix(line);
        if (!prefix || !AllDigits(*prefix) || prefix->size() > kEan13Digits)
            continue;
        // With 2 or 3 digits, 46 equals the prefix 046 but not 460. The scan does not stop at a
        // match, so a later one overwrites the caption.
        if (typed.size() <= kShortCode) {
            if (Number(typed) == Number(*prefix))
                caption = line.substr(prefix->size());
        } else if (typed.starts_with(*prefix) && prefix->size() >= longest) {
            // Remembered so that after 460 a later 46 cannot replace the caption, while a second
            // 460 can.
            longest = prefix->size();
            caption = line.substr(prefix->size());
        }
    }
    return caption;
}

int Ean13CheckDigit(std::string_view first12) {
    int sum = 0;
    for (std::size_t i = 0; i < first12.size() && i < 12; ++i)
        sum += (first12[i] - '0') * (i % 2 == 0 ? 1 : 3);
    // For 460000000000 the sum is 4 + 18 = 22 and the result is 8; the outer % 10 turns 10 into 0
    // when the sum already ends in 0.
    return (10 - sum % 10) % 10;
}

std::optional<bool> Ean13CheckDigitRight(const std::string& typed) {
    if (typed.size() != kEan13Digits || !AllDigits(typed))
        return std::nullopt;
    return typed.back() - '0' == Ean13CheckDigit(std::string_view(typed).substr(0, 12));
}

std::vector<std::string> ReadBarCodeTable(const std::string& dataRoot) {
    return ReadAllLines(dataRoot + kBarCodeTable);
}

} // namespace snedaria
