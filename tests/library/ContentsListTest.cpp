#include "library/ContentsList.h"

#include "core/Errors.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;

namespace {

// "level/parent/text" of each entry, for compact expectations.
std::vector<std::string> Shape(const ContentsList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ContentsEntry e = list.Entry(i);
        out.push_back(std::to_string(e.level) + "/" + std::to_string(e.parent) + "/" + e.text);
    }
    return out;
}

struct ContentsCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> shape;
    bool failed;
};

class ContentsListTest : public ::testing::TestWithParam<ContentsCase> {};

TEST_P(ContentsListTest, FollowsTheLevelRule) {
    ContentsList list = ParseContentsList(GetParam().lines);
    EXPECT_EQ(Shape(list), GetParam().shape);
    EXPECT_EQ(list.loadFailed, GetParam().failed);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ContentsListTest,
    ::testing::Values(ContentsCase{"Siblings", {"a", "b"}, {"0/0/a", "0/0/b"}, false},
                      ContentsCase{"ChildrenAndBack",
                                   {"a", " b", "  c", " d", "e"},
                                   {"0/0/a", "1/1/b", "2/2/c", "1/1/d", "0/0/e"},
                                   false},
                      ContentsCase{"TabsCountOne", {"a", "\tb", "\t c"}, {"0/0/a", "1/1/b", "2/2/c"}, false},
                      ContentsCase{"UpSeveralLevels",
                                   {"a", " b", "  c", "   d", "e"},
                                   {"0/0/a", "1/1/b", "2/2/c", "3/3/d", "0/0/e"},
                                   false},
                      ContentsCase{"EmptyLineIsAnEntry", {"a", "", "b"}, {"0/0/a", "0/0/", "0/0/b"}, false},
                      ContentsCase{"FirstLineAtLevelOne", {" a", "  b"}, {"1/0/a", "2/1/b"}, false},
                      // Going back to level 0 below a first line of level 1 would need the root's parent.
                      ContentsCase{"BelowAFirstLineOfLevelOne", {" a", "b"}, {"1/0/a"}, true},
                      ContentsCase{"TwoLevelsDeeperFails", {"a", "   b", "c"}, {"0/0/a"}, true},
                      ContentsCase{"FirstLineTooDeep", {"  a"}, {}, true},
                      ContentsCase{"TrailingBlanksKept", {"a  "}, {"0/0/a  "}, false}),
    [](const auto& info) { return info.param.name; });

// The file, read a piece at a time, gives what its lines give, and counts every line to its end,
// past a line that ends the loading too.
TEST_P(ContentsListTest, TheFileGivesTheSameListAndCountsEveryLine) {
    DataFolder data;
    data.Write("base.lst", Lines(GetParam().lines));
    const ContentsList list = ReadContentsList("Base.LST");
    EXPECT_EQ(Shape(list), GetParam().shape);
    EXPECT_EQ(list.loadFailed, GetParam().failed);
    EXPECT_EQ(list.lineCount, std::max<int>(1, static_cast<int>(GetParam().lines.size())));
}

TEST(ContentsFileTest, AListOfMoreLinesThanTheTreeHoldsIsRefusedWithItsName) {
    DataFolder data;
    // One-letter lines, written in large pieces: the limit's worth and one more.
    const std::string block = [] {
        std::string b;
        for (int i = 0; i < 1 << 16; ++i)
            b += "x\r\n";
        return b;
    }();
    {
        std::ofstream out(data.Root() / "huge.lst", std::ios::binary);
        for (std::size_t lines = 0; lines < kMaxContentsEntries; lines += 1 << 16)
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        out << "x\r\n";
    }
    try {
        ReadContentsList("huge.lst");
        FAIL() << "a list beyond the limit was read";
    } catch (const IoError& e) {
        EXPECT_EQ(e.kind(), IoError::Kind::TooLarge);
        EXPECT_STREQ(e.what(), "File too large");
        EXPECT_NE(Cp1251ToUtf8(e.About()).find("huge.lst: в списке больше 16777216 строк"), std::string::npos)
            << Cp1251ToUtf8(e.About());
    }
}

TEST(ContentsFileTest, CountsLinesAndEmptyFileCountsOne) {
    DataFolder data;
    data.Write("base.lst", Lines({"a", " b", "c"}));
    EXPECT_EQ(ReadContentsList("base.lst").lineCount, 3);
    EXPECT_EQ(ReadContentsList("Base.LST").size(), 3u);
    data.Write("empty.lst", "");
    EXPECT_EQ(ReadContentsList("empty.lst").lineCount, 1);
    EXPECT_EQ(ReadContentsList("empty.lst").size(), 0u);
}

TEST(ContentsFileTest, LargeListsAreNotCountedInSixteenBits) {
    DataFolder data;
    std::vector<std::string> lines(70000, "x");
    data.Write("big.lst", Lines(lines));
    EXPECT_EQ(ReadContentsList("big.lst").lineCount, 70000);
}

} // namespace
