#include "core/Text.h"
#include "core/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace snedaria;

TEST(TextTest, BlankRules) {
    struct Case {
        std::string_view text;
        bool dataLine;   // BlankRule::EmptyOrOneSpace
        bool onlySpaces; // BlankRule::OnlySpaces
    };
    // Tabs, CR and the CP1251 no-break space (0xA0) are characters of the line, not blanks.
    const Case cases[] = {
        {"", true, true},
        {" ", true, true},
        {"  ", false, true},
        {"     ", false, true},
        {"\t", false, false},
        {" \t", false, false},
        {"\r", false, false},
        {"\xa0", false, false},
        {" x ", false, false},
        {"x", false, false},
        {std::string_view("\0", 1), false, false},
    };
    for (const auto& c : cases) {
        const std::string shown = "\"" + Cp1251ToUtf8(c.text) + "\"";
        EXPECT_EQ(IsBlank(c.text), c.dataLine) << shown;
        EXPECT_EQ(IsBlank(c.text, BlankRule::EmptyOrOneSpace), c.dataLine) << shown;
        EXPECT_EQ(IsBlank(c.text, BlankRule::OnlySpaces), c.onlySpaces) << shown;
    }
}

TEST(TextTest, BlankTestServesAsPredicate) {
    const std::vector<std::string> tail = {"", " ", ""};
    EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), IsBlank));
    const std::vector<std::string> spaced = {"", "  "};
    EXPECT_FALSE(std::all_of(spaced.begin(), spaced.end(), IsBlank));
}

TEST(TextTest, LatinCaseLeavesEveryOtherByteAlone) {
    struct Case {
        std::string_view a, b;
        bool equal;
    };
    const Case cases[] = {
        {"BASE.DBA", "base.dba", true},
        {"Tovla1.MID", "tovla1.mid", true},
        {"", "", true},
        {"gif", "gifs", false},
        {"a", "b", false},
        {"@", "`", false}, // 0x40 and 0x60 differ by the case bit but are no letters
        {"[", "{", false},
        {"Z", "z", true},
        // CP1251 capitals and small letters differ by the same bit as Latin ones: they stay unequal.
        {"\xc0\xc1", "\xe0\xe1", false}, // "АБ" and "аб"
        {"\xa8", "\xb8", false},         // "Ё" and "ё"
        {"\xc0\xe1", "\xc0\xe1", true},
        // UTF-8 names of the file system: "ПИЦЦА.gif" and "пицца.GIF" are different names.
        {"\xd0\x9f\xd0\x98.gif", "\xd0\xbf\xd0\xb8.GIF", false},
        {"\xd0\xbf\xd0\xb8.gif", "\xd0\xbf\xd0\xb8.GIF", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EqualsIgnoringLatinCase(c.a, c.b), c.equal) << c.a << " / " << c.b;

    EXPECT_EQ(LowerCaseLatin(Cp<"GIF\\ПИЦЦА.Gif">()), Cp<"gif\\ПИЦЦА.gif">());
    EXPECT_EQ(UpperCaseLatin(Cp<"gif\\пицца.gif ё">()), Cp<"GIF\\пицца.GIF ё">());
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        EXPECT_EQ(IsLatinLetter(c), letter) << "byte " << b;
        if (!letter) {
            EXPECT_EQ(LowerCaseLatin(c), c) << "byte " << b;
            EXPECT_EQ(UpperCaseLatin(c), c) << "byte " << b;
        }
    }
}
