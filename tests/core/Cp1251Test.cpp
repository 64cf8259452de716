#include "core/Cp1251.h"
#include "core/Errors.h"
#include "core/Text.h"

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

// The literal helper works out its bytes while compiling; these hold at compile time already.
static_assert(cp1251::FitsCp1251("Щи да каша, ёж, Ёлка №5 «—»"));
static_assert(!cp1251::FitsCp1251("½ стакана"));
static_assert(!cp1251::FitsCp1251("\xd0"));
static_assert(cp1251::Literal("Ёё").View() == "\xa8\xb8");

TEST(Cp1251Test, LiteralHelperGivesTheBytesTheRunTimeConversionGives) {
    struct Case {
        std::string_view literal;
        std::string_view bytes;
    };
    const Case cases[] = {
        {Cp<"">(), ""},
        {Cp<"Pizza 1\r\n">(), "Pizza 1\r\n"},
        {Cp<"Снедария">(), "\xd1\xed\xe5\xe4\xe0\xf0\xe8\xff"},
        {Cp<"ёж Ёлка">(), "\xb8\xe6 \xa8\xeb\xea\xe0"},
        {Cp<"АЯаяЪъ">(), "\xc0\xdf\xe0\xff\xda\xfa"},
        {Cp<"№ «» — … €">(), "\xb9 \xab\xbb \x97 \x85 \x88"},
        {Cp<"ЎўЇїІіЄєҐґ">(), "\xa1\xa2\xaf\xbf\xb2\xb3\xaa\xba\xa5\xb4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.literal, c.bytes) << Cp1251ToUtf8(c.bytes);
        EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(c.bytes)), c.bytes);
    }
}

TEST(Cp1251Test, LiteralHelperBuildsEachStringOnce) {
    // Both alive at once: a string built per call would sit at two addresses.
    const std::string& first = Cp<"Время:">();
    const std::string& again = Cp<"Время:">();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first, Utf8ToCp1251("Время:"));
}

// Characters the code page lacks: a literal holding one does not compile, and the run-time conversion
// writes '?' for each, keeping the rest.
TEST(Cp1251Test, CharactersOutsideTheCodePage) {
    struct Case {
        const char* utf8;
        bool fits;
        std::string_view bytes;
    };
    const Case cases[] = {
        {"½ стакана", false, "? \xf1\xf2\xe0\xea\xe0\xed\xe0"},
        {"✓", false, "?"},
        {"日本", false, "??"},
        {"a\xd0", false, "a?"},    // a cut UTF-8 sequence
        {"\xe0\x80", false, "??"}, // a lead byte followed by no continuation
        {"?", true, "?"},
        {"щ", true, "\xf9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1251::FitsCp1251(c.utf8), c.fits) << c.utf8;
        EXPECT_EQ(Utf8ToCp1251(c.utf8), c.bytes) << c.utf8;
    }
}

TEST(Cp1251Test, UpperCaseCyrillicTouchesOnlyRussianSmallLetters) {
    EXPECT_EQ(UpperCaseCyrillic(Cp<"пицца ёж Pizza 1-й">()), Cp<"ПИЦЦА ЁЖ Pizza 1-Й">());
    EXPECT_EQ(UpperCaseCyrillic(Cp<"АБВ">()), Cp<"АБВ">());
    // Ukrainian letters and signs of the upper half are not Russian small letters.
    EXPECT_EQ(UpperCaseCyrillic(Cp<"ії№">()), Cp<"ії№">());
    EXPECT_EQ(UpperCaseLatin(Cp<"gif\\пицца.gif">()), Cp<"GIF\\пицца.GIF">());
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
