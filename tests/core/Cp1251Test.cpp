#include "core/Cp1251.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

using namespace snedaria;

TEST(Cp1251Test, RoundTripsEveryAssignedByte) {
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98)
            continue;
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Cp1251Test, KnownLetters) {
    EXPECT_EQ(Cp1251ToUtf8("\xd1\xed\xe5\xe4\xe0\xf0\xe8\xff"), "Снедария");
    EXPECT_EQ(Utf8ToCp1251("Ёё№«»—"), "\xa8\xb8\xb9\xab\xbb\x97");
    EXPECT_EQ(Utf8ToCp1251("日本"), "??");
    EXPECT_FALSE(IsCp1251Text("a\x98"));
    EXPECT_TRUE(IsCp1251Text(Utf8ToCp1251("Щи да каша")));
}

TEST(Cp1251Test, UpperCaseCyrillicTouchesOnlyRussianSmallLetters) {
    EXPECT_EQ(UpperCaseCyrillic(Cp("пицца ёж Pizza 1-й")), Cp("ПИЦЦА ЁЖ Pizza 1-Й"));
    EXPECT_EQ(UpperCaseCyrillic(Cp("АБВ")), Cp("АБВ"));
    // Ukrainian letters and signs of the upper half are not Russian small letters.
    EXPECT_EQ(UpperCaseCyrillic(Cp("ії№")), Cp("ії№"));
    EXPECT_EQ(UpperCaseLatin(Cp("gif\\пицца.gif")), Cp("GIF\\пицца.GIF"));
}

struct IntCase {
    const char* text;
    bool ok;
    int value;
};

TEST(StrToIntTest, AcceptsWholeNumbersOnly) {
    const IntCase cases[] = {
        {"12", true, 12},
        {"-5", true, -5},
        {"+7", true, 7},
        {"  3", true, 3},
        {"$1F", true, 31},
        {"0x10", true, 16},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"", false, 0},
        {" ", false, 0},
        {"3 ", false, 0},
        {"1.5", false, 0},
        {"abc", false, 0},
        {"2147483648", false, 0},
        {"-", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        if (c.ok) {
            EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
        } else {
            try {
                StrToInt(c.text);
                ADD_FAILURE() << "accepted '" << c.text << "'";
            } catch (const ConvertError& e) {
                EXPECT_EQ(e.what(), "'" + std::string(c.text) + "' is not a valid integer value");
            }
        }
    }
}
