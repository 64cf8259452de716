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
        lines.push_back(Cp(line));
    return lines;
}

struct Lookup {
    const char* typed;
    const char* caption; // nullptr: no match, the panel is emptied
    const char* error;   // the conversion message, or nullptr
};

void Expect(const std::vector<std::string>& table, const Lookup& c) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    try {
        const auto caption = FindBarCodeCountry(table, c.typed);
        EXPECT_EQ(c.error, nullptr) << "no ConvertError";
        if (c.caption)
            EXPECT_EQ(caption, Cp(c.caption));
        else
            EXPECT_EQ(caption, std::nullopt);
    } catch (const ConvertError& e) {
        ASSERT_NE(c.error, nullptr) << e.what();
        EXPECT_STREQ(e.what(), c.error);
    }
}

TEST(BarCodeTest, TypingLooksUpTheWholeNumber) {
    const auto table = Table({"46 Россия", "0 Нулевой", "", "Франция", "460 Россия 460", "590 Польша",
                              "590 Польша вторая", "046  С двумя пробелами"});
    const Lookup cases[] = {
        {"", nullptr, nullptr},
        {"4", nullptr, nullptr},                // one character never matches
        {"46", "  С двумя пробелами", nullptr}, // 046 is 46 too; the later line wins, both blanks kept
        {"460", " Россия 460", nullptr},
        {"046", "  С двумя пробелами", nullptr},
        {"0", nullptr, nullptr},
        {"00", " Нулевой", nullptr},
        {"590", " Польша вторая", nullptr},
        {"12", nullptr, nullptr},
        {" 46", "  С двумя пробелами", nullptr}, // leading blanks convert, as the windows' conversion does
        {"4a", nullptr, "'4a' is not a valid integer value"},
        {"4600000000000", nullptr, "'4600000000000' is not a valid integer value"},
    };
    for (const Lookup& c : cases)
        Expect(table, c);
}

TEST(BarCodeTest, ALineThatIsNoNumberEndsEveryLookupOfTwoCharacters) {
    // The line begins with a space: its prefix is empty.
    const auto table = Table({"46 Россия", " 47 Плохая", "48 Дальше"});
    const Lookup cases[] = {
        {"4", nullptr, nullptr}, // nothing is converted for one character
        {"46", nullptr, "'' is not a valid integer value"},
        {"48", nullptr, "'' is not a valid integer value"},
        {"x", nullptr, nullptr},
        {"xy", nullptr, "'xy' is not a valid integer value"}, // the typed text is converted first
    };
    for (const Lookup& c : cases)
        Expect(table, c);
    // A table without a line that has a space converts nothing, even bad typing.
    Expect(Table({"Франция", ""}), {"xy", nullptr, nullptr});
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
    EXPECT_EQ(FindBarCodeCountry(ReadBarCodeTable(""), "590"), Cp(" Польша"));
}

} // namespace
