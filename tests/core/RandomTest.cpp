#include "core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace snedaria;

namespace {

std::vector<int> Draws(int n, int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(RandomBelow(n));
    return draws;
}

} // namespace

TEST(Random, ASeedGivesTheSameSequenceAgain) {
    SeedRandom(7);
    const auto first = Draws(1000, 50);
    SeedRandom(7);
    EXPECT_EQ(Draws(1000, 50), first);
    SeedRandom(8);
    EXPECT_NE(Draws(1000, 50), first);
}

TEST(Random, DrawsStayInTheirRangeAndReachBothEnds) {
    SeedRandom(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = RandomBetween(1, 8);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 8);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 8u);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(RandomBelow(1), 0);
}
