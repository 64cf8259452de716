#include "library/ContentsList.h"

#include "support/DataFolder.h"

#include <gtest/gtest.h>

using namespace snedaria;
using testing_support::DataFolder;
using testing_support::Lines;

namespace {

// "level/parent/text" of each entry, for compact expectations.
std::vector<std::string> Shape(const ContentsList& list) {
    std::vector<std::string> out;
    for (const auto& e : list.entries)
        out.push_back(std::to_string(e.level) + "/" + std::to_string(e.parent) + "/" + e.text);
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

TEST(ContentsFileTest, CountsLinesAndEmptyFileCountsOne) {
    DataFolder data;
    data.Write("base.lst", Lines({"a", " b", "c"}));
    EXPECT_EQ(CountContentsLines("base.lst"), 3);
    EXPECT_EQ(ReadContentsList("Base.LST").entries.size(), 3u);
    data.Write("empty.lst", "");
    EXPECT_EQ(CountContentsLines("empty.lst"), 1);
    EXPECT_TRUE(ReadContentsList("empty.lst").entries.empty());
}

TEST(ContentsFileTest, LargeListsAreNotCountedInSixteenBits) {
    DataFolder data;
    std::vector<std::string> lines(70000, "x");
    data.Write("big.lst", Lines(lines));
    EXPECT_EQ(CountContentsLines("big.lst"), 70000);
}

} // namespace
