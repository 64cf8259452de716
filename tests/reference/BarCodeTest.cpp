#include "reference/BarCode.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

using namespace snedaria;

namespace {

std::vector<std::string> Table(const std::vector<std::string>& utf8) {
    std::vector<std::string> lines;
    for (const auto& line : utf8)
        lines.push_back(Utf8ToCp1251(line));
    return lines;
}

struct Lookup {
    const char* typed;
    const char* caption; // nullptr: no match, the panel is emptied
};

void Expect(const std::vector<std::string>& table, const Lookup& c) {
    const auto caption = FindBarCodeCountry(table, c.typed);
    if (c.caption)
        EXPECT_EQ(caption, Utf8ToCp1251(c.caption)) << "typed \"" << c.typed << "\"";
    else
        EXPECT_EQ(caption, std::nullopt) << "typed \"" << c.typed << "\"";
}

TEST(BarCodeTest, AShortCodeLooksUpTheWholeNumber) {
    const auto table = Table({"46 Россия", "0 Нулевой", "", "Франция", "460 Россия 460", "590 Польша",
                              "590 Польша вторая", "046  С двумя пробелами"});
    const Lookup cases[] = {
        {"", nullptr},
        {"4", nullptr},                // one character never matches
        {"46", "  С двумя пробелами"}, // 046 is 46 too; the later line wins, both blanks kept
        {"460", " Россия 460"},
        {"046", "  С двумя пробелами"},
        {"0", nullptr},
        {"00", " Нулевой"},
        {"590", " Польша вторая"},
        {"12", nullptr},
    };
    for (const Lookup& c : cases)
        Expect(table, c);
}

TEST(BarCodeTest, ALongerCodeIsLookedUpByItsLeadingDigits) {
    const auto table = Table({"00 США и Канада", "01 США и Канада 01", "46 Россия", "460 Россия 460",
                              "461 Россия 461", "590 Польша", "590 Польша вторая", "Франция"});
    const Lookup cases[] = {
        {"4601", " Россия 460"},          // the longest prefix the code begins with
        {"4621234567890", " Россия"},     // no three-digit line: the two-digit one
        {"4600000000008", " Россия 460"}, // a whole EAN-13 code
        {"5901234123457", " Польша вторая"},
        {"0012345678905", " США и Канада"}, // by its digits, not as the number 12345678905
        {"9990000000000", nullptr},
        {"46000000000081", nullptr}, // more digits than a code has
    };
    for (const Lookup& c : cases)
        Expect(table, c);
}

TEST(BarCodeTest, NothingTypedAndNoLineOfTheTableStopsTheLookup) {
    // The old reading converted the text and every prefix, and stopped at the first that was no
    // number; now such text and such lines match nothing.
    const auto table = Table({"46 Россия", " 47 Плохая", "4x Плохая", "48 Дальше"});
    const Lookup cases[] = {
        {"46", " Россия"},
        {"48", " Дальше"},
        {"4a", nullptr},
        {"xy", nullptr},
        {" 46", nullptr},
        {"-46", nullptr},
        {"4800000000001", " Дальше"},
    };
    for (const Lookup& c : cases)
        Expect(table, c);
}

TEST(BarCodeTest, TheCheckDigitOfAWholeCode) {
    struct Check {
        const char* code;
        std::optional<bool> right;
    } cases[] = {
        {"4600000000008", true},         {"4600000000001", false}, {"5901234123457", true},
        {"4006381333931", true},         {"4006381333932", false}, {"0000000000000", true},
        {"460000000000", std::nullopt}, // twelve digits: not yet a whole code
        {"460000000000x", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ean13CheckDigitRight(c.code), c.right) << c.code;
    EXPECT_EQ(Ean13CheckDigit("460000000000"), 8);
    EXPECT_EQ(Ean13CheckDigit("400638133393"), 1);
}

TEST(BarCodeTest, PrefixIsTheTextBeforeTheFirstSpace) {
    EXPECT_EQ(BarCodePrefix("46 a b"), "46");
    EXPECT_EQ(BarCodePrefix(" 46"), "");
    EXPECT_EQ(BarCodePrefix("46\tРоссия"), std::nullopt);
    EXPECT_EQ(BarCodePrefix(""), std::nullopt);
}

TEST(BarCodeTest, ReadsTheTableOfTheDataFolder) {
    testing_support::DataFolder data;
    EXPECT_THROW(ReadBarCodeTable(""), IoError);
    data.Write("inf/KOD.INF", testing_support::Lines({"460 Россия", "590 Польша"}));
    EXPECT_EQ(FindBarCodeCountry(ReadBarCodeTable(""), "590"), Cp<" Польша">());
}

} // namespace
