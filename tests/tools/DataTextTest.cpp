// What the data tool writes of a data folder's text: every control character as an escape.
#include "tools/DataText.h"

#include <gtest/gtest.h>

namespace {

using snedaria::tools::Printable;
using snedaria::tools::PrintableCp;

TEST(DataTextTest, ControlCharactersAreShownAsEscapes) {
    const struct {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"plain Russian and signs", "Борщ «Московский» — 2 шт., \\ и /", "Борщ «Московский» — 2 шт., \\ и /"},
        {"an escape sequence that sets the title", "Борщ\x1b]0;взлом\x07", "Борщ\\x1b]0;взлом\\x07"},
        {"colours", "\x1b[31mкрасный\x1b[0m", "\\x1b[31mкрасный\\x1b[0m"},
        {"C0 from NUL to US", std::string("a\0b\tc\nd\re\x1f", 10), "a\\x00b\\x09c\\x0ad\\x0de\\x1f"},
        {"DEL", "x\x7fy", "x\\x7fy"},
        {"C1 controls written as UTF-8",
         "a\xc2\x9b"
         "31m\xc2\x80\xc2\x9f\xc2\xa0",
         "a\\u009b31m\\u0080\\u009f\xc2\xa0"},
        {"a byte that is no UTF-8",
         "a\x9b"
         "31mb\xff",
         "a\\x9b31mb\\xff"},
        {"a sequence cut at the end", "a\xd0", "a\\xd0"},
        {"an overlong form of ESC", "\xc0\x9b", "\\xc0\\x9b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Printable(c.in), c.out) << c.name;
}

// CP1251 puts letters and signs where other code pages have the C1 controls: they pass as they are.
TEST(DataTextTest, Cp1251TextKeepsItsLettersAndLosesItsControls) {
    EXPECT_EQ(PrintableCp("\x80\x8a\x9b\xe0\xff"), "Ђ"
                                                   "Љ"
                                                   "›"
                                                   "а"
                                                   "я");
    EXPECT_EQ(PrintableCp("\xc1\xee\xf0\xf9\x1b[2J"), "Борщ\\x1b[2J");
}

} // namespace
