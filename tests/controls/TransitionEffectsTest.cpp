// The transition effects as orders of copies: the geometry, the exact order of the patterns on small
// grids, the random effects with scripted and seeded generators, and for every effect on many sizes
// and box widths that the picture is complete on the target when the copies are done.
#include "controls/TransitionEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace snedaria {
// Readable rectangles in failure messages.
void PrintTo(const EffectRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
void PrintTo(const EffectCopy& c, std::ostream* os) {
    PrintTo(c.source, os);
    *os << " -> ";
    PrintTo(c.target, os);
}
} // namespace snedaria

namespace {

using snedaria::EffectCopies;
using snedaria::EffectCopy;
using snedaria::EffectGeometry;
using snedaria::EffectRect;
using snedaria::TransitionEffect;

using Box = std::pair<int, int>; // column, row from 1

// Boxes of this width; a picture of (B * C - 1) x (B * R - 1) pixels has exactly C x R boxes.
constexpr int kB = 4;

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The boxes a list of copies consists of, in order. Every copy must be one whole box, the same
// rectangle on both sides.
std::vector<Box> BoxesOf(const std::vector<EffectCopy>& copies, const EffectGeometry& g) {
    std::vector<Box> boxes;
    for (const EffectCopy& c : copies) {
        EXPECT_EQ(c.source, c.target);
        const int x = FloorDiv(c.source.left, g.B) + 1;
        const int y = FloorDiv(c.source.top, g.B) + 1;
        EXPECT_EQ(c.source, g.BoxRect(x, y)) << "not a box";
        boxes.push_back({x, y});
    }
    return boxes;
}

std::vector<Box> Columns(std::initializer_list<int> columns, int rows) {
    std::vector<Box> boxes;
    for (int x : columns)
        for (int y = 1; y <= rows; ++y)
            boxes.push_back({x, y});
    return boxes;
}

std::vector<Box> Rows(std::initializer_list<int> rows, int columns) {
    std::vector<Box> boxes;
    for (int y : rows)
        for (int x = 1; x <= columns; ++x)
            boxes.push_back({x, y});
    return boxes;
}

std::vector<EffectCopy> OnGrid(int effect, int columns, int rows, const snedaria::EffectRandom& random = {}) {
    return EffectCopies(effect, kB * columns - 1, kB * rows - 1, kB, random);
}

// Random(n) from a fixed sequence of its own, the same with every standard library.
snedaria::EffectRandom FixedRandom(std::uint32_t seed) {
    return [state = seed](int n) mutable {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    };
}

// ---- rounding and geometry

TEST(EffectRounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        int numerator, denominator, expected;
    };
    const Case cases[] = {
        {5, 2, 2}, {7, 2, 4},  {1, 2, 0},  {3, 2, 2},  {9, 2, 4}, {0, 2, 0}, {8, 2, 4},
        {6, 4, 2}, {10, 4, 2}, {14, 4, 4}, {11, 4, 3}, {9, 4, 2}, {2, 4, 0}, {1, 4, 0},
        {5, 3, 2}, {4, 3, 1},  {1, 3, 0},  {2, 3, 1},  {9, 3, 3}, {8, 3, 3}, {255, 2, 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(snedaria::RoundHalfEven(c.numerator, c.denominator), c.expected)
            << c.numerator << " / " << c.denominator;
}

TEST(EffectGeometry, CountsBoxesOnePixelBeyondThePicture) {
    struct Case {
        int width, height, boxWidth;
        int W, H, B, C, R;
    };
    const Case cases[] = {
        {100, 50, 5, 101, 51, 5, 21, 11}, // the 21st column holds only the pixel past the picture
        {99, 49, 5, 100, 50, 5, 20, 10},  // W is a multiple of B: no partial column
        {10, 6, 20, 11, 7, 20, 1, 1},     // a box larger than the picture: one box
        {10, 10, 11, 11, 11, 11, 1, 1},   {10, 10, 10, 11, 11, 10, 2, 2},
        {0, 0, 5, 1, 1, 5, 1, 1},         {7, 7, 0, 8, 8, 1, 8, 8}, // a box width below 1 is taken as 1
        {1000, 3, 2, 1001, 4, 2, 501, 2},                           // more than 255 columns are all kept
    };
    for (const Case& c : cases) {
        const EffectGeometry g(c.width, c.height, c.boxWidth);
        EXPECT_EQ(g.W, c.W);
        EXPECT_EQ(g.H, c.H);
        EXPECT_EQ(g.B, c.B);
        EXPECT_EQ(g.C, c.C) << c.width << " x " << c.height << " / " << c.boxWidth;
        EXPECT_EQ(g.R, c.R) << c.width << " x " << c.height << " / " << c.boxWidth;
    }
}

TEST(EffectGeometry, BoxesAndBandsStopAtWAndH) {
    const EffectGeometry g(100, 50, 5);
    struct Case {
        EffectRect actual, expected;
    };
    const Case cases[] = {
        {g.BoxRect(1, 1), {0, 0, 5, 5}},         {g.BoxRect(3, 2), {10, 5, 15, 10}},
        {g.BoxRect(21, 11), {100, 50, 101, 51}}, {g.BoxRect(0, 1), {-5, 0, 0, 5}},
        {g.BandRect(1), {0, 0, 101, 5}},         {g.BandRect(11), {0, 50, 101, 51}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(EffectClipping, KeepsOnlyThePartOfTheSourceInsideThePicture) {
    struct Case {
        const char* what;
        EffectCopy copy;
        bool kept;
        EffectCopy expected;
    };
    const Case cases[] = {
        {"inside", {{0, 0, 5, 5}, {0, 0, 5, 5}}, true, {{0, 0, 5, 5}, {0, 0, 5, 5}}},
        {"over the right edge", {{8, 0, 13, 5}, {8, 0, 13, 5}}, true, {{8, 0, 10, 5}, {8, 0, 10, 5}}},
        {"left of the picture", {{-5, 0, 0, 5}, {-5, 0, 0, 5}}, false, {}},
        {"past the picture", {{10, 0, 11, 5}, {10, 0, 11, 5}}, false, {}},
        {"inverted", {{12, 0, 11, 5}, {12, 0, 11, 5}}, false, {}},
        // A band of 3 rows, 1 of them past the picture, stretched into a band of 6 rows.
        {"stretched", {{0, 7, 11, 10}, {0, 0, 11, 6}}, true, {{0, 7, 10, 9}, {0, 0, 10, 4}}},
        {"stretched, nothing inside", {{0, 9, 11, 10}, {0, 0, 11, 4}}, false, {}},
    };
    for (const Case& c : cases) {
        EffectCopy copy = c.copy;
        EXPECT_EQ(snedaria::ClipCopyToPicture(copy, 10, 9), c.kept) << c.what;
        if (c.kept) {
            EXPECT_EQ(copy, c.expected) << c.what;
        }
    }
}

// ---- effect numbers

TEST(EffectNumbers, ZeroIsOneCopyOfTheWholePicture) {
    const std::vector<EffectCopy> expected = {{{0, 0, 37, 21}, {0, 0, 37, 21}}};
    EXPECT_EQ(EffectCopies(0, 37, 21, 5), expected);
    EXPECT_EQ(EffectCopies(0, 37, 21, 200), expected);
}

TEST(EffectNumbers, OutsideZeroToFortyOneDrawNothing) {
    for (int effect : {42, 43, 100, 255, -1})
        EXPECT_TRUE(EffectCopies(effect, 50, 40, 5).empty()) << effect;
}

TEST(EffectNumbers, EveryStoredNumberNamesItsEffectAndNoOtherNumberDoes) {
    for (int number = 0; number <= snedaria::kLastEffect; ++number) {
        const std::optional<TransitionEffect> effect = snedaria::EffectFromNumber(number);
        ASSERT_TRUE(effect.has_value()) << number;
        EXPECT_EQ(snedaria::EffectNumber(*effect), number);
        EXPECT_EQ(snedaria::EffectInfoOf(*effect).effect, *effect);
        // The number and the name draw the same copies.
        EXPECT_EQ(EffectCopies(*effect, 29, 17, 4, FixedRandom(1)),
                  EffectCopies(number, 29, 17, 4, FixedRandom(1)))
            << number;
    }
    for (int number : {-1, 42, 255, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_FALSE(snedaria::EffectFromNumber(number).has_value()) << number;
    // A value cast from a number past the table is no effect either.
    EXPECT_TRUE(EffectCopies(static_cast<TransitionEffect>(42), 50, 40, 5).empty());
}

TEST(EffectNumbers, TableNamesEveryEffectInItsGroup) {
    struct Case {
        int effect;
        TransitionEffect named;
        std::string name, group;
    };
    const Case cases[] = {
        {0, TransitionEffect::NoEffect, "No effect", "Typical"},
        {6, TransitionEffect::HorizontalWipeOut, "Horizontal Wipe Out", "Typical"},
        {8, TransitionEffect::VerticalWipeOut, "Vertical Wipe Out", "Typical"},
        {9, TransitionEffect::HorizontalInterlace, "Horizontal Interlace", "Complex"},
        {13, TransitionEffect::HorizontalDoublePass2, "Horizontal Double Pass 2", "Complex"},
        {17, TransitionEffect::DoubleBlind, "Double Blind", "Complex"},
        {18, TransitionEffect::DiagonalTLBR, "Diagonal TL-BR", "Diagonal"},
        {25, TransitionEffect::DiagonalOutTRBL, "Diagonal Out TR-BL", "Diagonal"},
        {26, TransitionEffect::DiagonalQuad, "Diagonal Quad", "Diagonal"},
        {27, TransitionEffect::VerticalStripes, "Vertical Stripes", "Stripes"},
        {33, TransitionEffect::DoubleWipeIn, "Double Wipe In", "Stripes"},
        {34, TransitionEffect::RandomLines, "Random Lines", "Special"},
        {35, TransitionEffect::RandomBlock, "Random Block", "Special"},
        {37, TransitionEffect::ScreenDrip, "Screen Drip", "Special"},
        {41, TransitionEffect::VerticalSnake, "Vertical Snake", "Special"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(snedaria::kEffectTable[c.effect].name, c.name);
        EXPECT_EQ(snedaria::kEffectTable[c.effect].group, c.group);
        // The named effect is the stored number and has the same row.
        EXPECT_EQ(snedaria::EffectNumber(c.named), c.effect) << c.name;
        EXPECT_EQ(snedaria::EffectFromNumber(c.effect), c.named) << c.name;
        EXPECT_EQ(snedaria::EffectInfoOf(c.named).name, c.name);
    }
    std::map<std::string, int> perGroup;
    std::set<std::string> names;
    for (const auto& info : snedaria::kEffectTable) {
        ++perGroup[info.group];
        names.insert(info.name);
    }
    EXPECT_EQ(names.size(), snedaria::kEffectTable.size());
    const std::map<std::string, int> expected = {
        {"Typical", 9}, {"Complex", 9}, {"Diagonal", 9}, {"Stripes", 7}, {"Special", 8}};
    EXPECT_EQ(perGroup, expected);
}

// ---- the order of the box patterns on small grids

struct OrderCase {
    const char* name;
    int effect;
    int columns;
    int rows;
    std::vector<Box> expected;
    bool prefixOnly = false; // the expected boxes are the first copies of a longer list
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class EffectOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(EffectOrder, CopiesTheBoxesInThisOrder) {
    const OrderCase& c = GetParam();
    const EffectGeometry g(kB * c.columns - 1, kB * c.rows - 1, kB);
    ASSERT_EQ(g.C, c.columns);
    ASSERT_EQ(g.R, c.rows);
    std::vector<Box> boxes = BoxesOf(OnGrid(c.effect, c.columns, c.rows), g);
    if (c.prefixOnly) {
        ASSERT_GE(boxes.size(), c.expected.size());
        boxes.resize(c.expected.size());
    }
    EXPECT_EQ(boxes, c.expected);
}

const OrderCase kOrderCases[] = {
    {"LeftToRight", 1, 3, 2, Columns({1, 2, 3}, 2)},
    {"RightToLeft", 2, 3, 2, Columns({3, 2, 1}, 2)},
    {"TopToBottom", 3, 2, 3, Rows({1, 2, 3}, 2)},
    {"BottomToTop", 4, 2, 3, Rows({3, 2, 1}, 2)},
    // h = Round(2.5) = 2
    {"HorizontalWipeInFiveColumns", 5, 5, 2, Columns({1, 5, 2, 4, 3, 3}, 2)},
    // h = Round(4.5) = 4; column 9 has no partner
    {"HorizontalWipeOutNineColumns", 6, 9, 1, Columns({4, 5, 5, 4, 6, 3, 7, 2, 8, 1, 9}, 1)},
    // h = Round(0.5) = 0: column 0 lies outside the picture
    {"HorizontalWipeOutOneColumn", 6, 1, 2, Columns({0, 1, 1}, 2)},
    {"VerticalWipeInFiveRows", 7, 2, 5, Rows({1, 5, 2, 4, 3, 3}, 2)},
    {"VerticalWipeOutFourRows", 8, 2, 4, Rows({2, 2, 1, 3, 4}, 2)},
    {"HorizontalInterlace",
     9,
     3,
     3,
     {{1, 1}, {3, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {1, 2}, {3, 3}}},
    {"VerticalInterlace", 10, 3, 3, {{1, 1}, {2, 3}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 1}, {3, 3}}},
    {"HorizontalDoublePass", 11, 2, 3, {{1, 1}, {1, 3}, {2, 1}, {2, 3}, {1, 2}, {2, 2}}},
    {"VerticalDoublePass", 12, 3, 2, {{1, 1}, {3, 1}, {1, 2}, {3, 2}, {2, 1}, {2, 2}}},
    {"HorizontalDoublePass2", 13, 2, 3, {{1, 1}, {1, 3}, {2, 1}, {2, 3}, {2, 2}, {1, 2}}},
    {"VerticalDoublePass2", 14, 3, 2, {{1, 1}, {3, 1}, {1, 2}, {3, 2}, {2, 2}, {2, 1}}},
    // Lines start at (1, 1), (2, 1), (3, 1), (3, 2) and run down-left.
    {"DiagonalTLBR", 18, 3, 2, {{1, 1}, {2, 1}, {1, 2}, {3, 1}, {2, 2}, {3, 2}}},
    {"DiagonalBLTROneColumn", 19, 1, 3, {{1, 3}, {1, 2}, {1, 1}}},
    {"DiagonalBLTR", 19, 2, 2, {{1, 2}, {1, 1}, {2, 2}, {2, 1}}},
    {"DiagonalTRBL", 20, 3, 2, {{3, 1}, {2, 1}, {3, 2}, {1, 1}, {2, 2}, {1, 2}}},
    {"DiagonalBRTLOneBox", 21, 1, 1, {{1, 1}}},
    {"DiagonalBRTL", 21, 2, 2, {{2, 2}, {2, 1}, {1, 2}, {1, 1}}},
    // Round 1: (1, 1) and (2, 2); round 2: the middle diagonal twice; round 3: (2, 2) and (1, 1).
    {"DoubleDiagonalTLBR", 22, 2, 2, {{1, 1}, {2, 2}, {2, 1}, {1, 2}, {2, 1}, {1, 2}, {2, 2}, {1, 1}}},
    // A's lines start at (2, 1), (1, 1), (1, 2); B's at (1, 2), (1, 1), (2, 1).
    {"DoubleDiagonalTRBL", 23, 2, 2, {{2, 1}, {1, 2}, {1, 1}, {2, 2}, {1, 1}, {2, 2}, {1, 2}, {2, 1}}},
    // Per round A's line, then B's: A from (2, 1) to (1, 1) and staying; B from (2, 1) to (4, 2).
    {"DiagonalOutTLBR",
     24,
     4,
     2,
     {{2, 1}, {1, 2}, {2, 1}, {1, 2}, {1, 1}, {3, 1}, {2, 2}, {1, 1}, {4, 1}, {3, 2}, {1, 1}, {4, 2}}},
    // m = 0: A starts at (1, 2), B's first line at (0, 1), outside the picture.
    {"DiagonalOutTRBLFirstRound", 25, 2, 3, {{1, 2}, {2, 3}, {0, 1}, {1, 2}, {2, 3}}, true},
    // hc = hr = 0: three rounds of W1, W2, W3, W4; (1, 1) comes from W2, W3 and W4 in round 1.
    {"DiagonalQuadOneBox",
     26,
     1,
     1,
     {{0, 1},
      {1, 1},
      {1, 1},
      {1, 1},
      {0, 1},
      {1, 0},
      {0, 1},
      {0, 1},
      {1, 0},
      {0, 1},
      {0, 0},
      {0, 1},
      {1, 0}}},
    // q = 2: columns 1-2 and 5-6 move down, 3-4 and 7-8 up.
    {"VerticalStripesEightColumns",
     27,
     8,
     2,
     {{1, 1},
      {3, 2},
      {5, 1},
      {7, 2},
      {2, 1},
      {4, 2},
      {6, 1},
      {8, 2},
      {1, 2},
      {3, 1},
      {5, 2},
      {7, 1},
      {2, 2},
      {4, 1},
      {6, 2},
      {8, 1}}},
    // q = 1 reaches columns 1 to 4; column 5 follows the pattern.
    {"VerticalStripesFiveColumns",
     27,
     5,
     2,
     {{1, 1}, {2, 2}, {3, 1}, {4, 2}, {1, 2}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {5, 2}}},
    // q = Round(0.5) = 0: no stripe at all; the whole grid follows row by row.
    {"VerticalStripesTwoColumns", 27, 2, 2, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
    // q = 1 reaches rows 1 to 4; row 5 follows.
    {"HorizontalStripesFiveRows",
     28,
     2,
     5,
     {{1, 1}, {2, 2}, {1, 3}, {2, 4}, {2, 1}, {1, 2}, {2, 3}, {1, 4}, {1, 5}, {2, 5}}},
    // q = Round(2.5) = 2 leaves column 5.
    {"VerticalBigStripesFiveColumns",
     29,
     5,
     2,
     {{1, 1}, {3, 2}, {2, 1}, {4, 2}, {1, 2}, {3, 1}, {2, 2}, {4, 1}, {5, 1}, {5, 2}}},
    {"HorizontalBigStripes", 30, 2, 2, {{1, 1}, {2, 2}, {2, 1}, {1, 2}}},
    // hc = hr = 1: y = 1 and 2, boxes (1, y), (1, y + 1), (2, 2 - y), (2, 3 - y).
    {"Kaleidoscope", 31, 2, 2, {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 2}, {1, 3}, {2, 0}, {2, 1}}},
    // t = 1, hc = 2: the middle rows 1 and 2 from the centre out, then rows 1 and 3; row 4 lies past
    // 3t and follows.
    {"DoubleWipeOutFourRows",
     32,
     3,
     4,
     {{2, 1},
      {3, 1},
      {2, 2},
      {3, 2},
      {1, 1},
      {4, 1},
      {1, 2},
      {4, 2},
      {1, 1},
      {1, 3},
      {2, 1},
      {2, 3},
      {3, 1},
      {3, 3},
      {1, 4},
      {2, 4},
      {3, 4}}},
    // t = 3: rows 1 and 9, 2 and 8, 3 and 7, then the band of rows 3 to 7 from both sides (one column
    // is both sides at once).
    {"DoubleWipeInNineRows",
     33,
     1,
     9,
     {{1, 1},
      {1, 9},
      {1, 2},
      {1, 8},
      {1, 3},
      {1, 7},
      {1, 3},
      {1, 3},
      {1, 4},
      {1, 4},
      {1, 5},
      {1, 5},
      {1, 6},
      {1, 6},
      {1, 7},
      {1, 7}}},
    // Column 0 lies outside the picture.
    {"Checkerboard", 36, 2, 2, {{1, 1}, {0, 2}, {2, 2}, {2, 1}, {1, 2}}},
    {"Spray", 38, 3, 3, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}}},
    {"SprayRepeatsTheBlock", 38, 4, 1, {{2, 1}, {3, 1}, {1, 1}, {4, 1}}},
    // The outer ring clockwise from the top-left corner (its corners twice), then the centre.
    {"SwirlIn",
     39,
     3,
     3,
     {{1, 1},
      {2, 1},
      {3, 1},
      {3, 1},
      {3, 2},
      {3, 3},
      {3, 3},
      {2, 3},
      {1, 3},
      {1, 3},
      {1, 2},
      {1, 1},
      {2, 2},
      {2, 2},
      {2, 2},
      {2, 2}}},
    {"SwirlInOneColumn", 39, 1, 3, {{1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 3}, {1, 3}, {1, 2}, {1, 1}}},
    {"HorizontalSnake", 40, 3, 3, {{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {2, 2}, {1, 2}}},
    {"VerticalSnake", 41, 2, 3, {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 2}, {2, 1}}},
};

INSTANTIATE_TEST_SUITE_P(Patterns, EffectOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EffectOrder, ABoxWiderThanThePictureShowsItWithTheFirstCopy) {
    // 10 x 6 pixels, boxes of 20: C = R = 1, and the one box holds the whole picture. (Effect 6
    // starts with column 0, outside the picture, which shows nothing.)
    const EffectRect box{0, 0, 11, 7};
    const EffectRect picture{0, 0, 10, 6};
    for (int effect = 1; effect <= 14; ++effect) {
        const std::vector<EffectCopy> copies = EffectCopies(effect, 10, 6, 20);
        auto visible = std::find_if(copies.begin(), copies.end(),
                                    [](EffectCopy c) { return snedaria::ClipCopyToPicture(c, 10, 6); });
        ASSERT_NE(visible, copies.end()) << effect;
        EXPECT_EQ(visible->source, box) << effect;
        EffectCopy clipped = *visible;
        ASSERT_TRUE(snedaria::ClipCopyToPicture(clipped, 10, 6));
        EXPECT_EQ(clipped.target, picture) << effect;
        EXPECT_EQ(visible - copies.begin(), effect == 6 ? 1 : 0) << effect;
    }
}

TEST(EffectOrder, TheColumnPastAHundredPixelsChangesNothing) {
    const EffectGeometry g(100, 20, 5);
    ASSERT_EQ(g.C, 21);
    const std::vector<EffectCopy> copies = EffectCopies(1, 100, 20, 5);
    const std::vector<Box> boxes = BoxesOf(copies, g);
    ASSERT_EQ(boxes.size(), 21u * 5u);
    EXPECT_EQ(boxes.back(), Box(21, 5));
    for (std::size_t i = 20 * 5; i < copies.size(); ++i) {
        EffectCopy c = copies[i];
        EXPECT_FALSE(snedaria::ClipCopyToPicture(c, 100, 20)) << i;
    }
}

// ---- the line patterns

std::vector<EffectCopy> Horizontal(std::initializer_list<int> rows, int W) {
    std::vector<EffectCopy> copies;
    for (int p : rows)
        copies.push_back({{0, p, W, p + 1}, {0, p, W, p + 1}});
    return copies;
}

TEST(EffectBlinds, VerticalBlindRunsOnePassPerOffset) {
    // 10 x 10 pixels, B = 4: W = H = 11, lines 0, 4, 8 first, then 1, 5, 9 ..., up to p = H.
    EXPECT_EQ(EffectCopies(15, 10, 10, 4), Horizontal({0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11}, 11));
}

TEST(EffectBlinds, HorizontalBlindCopiesVerticalLines) {
    // 6 x 2 pixels, B = 3: W = 7, H = 3.
    std::vector<EffectCopy> expected;
    for (int p : {0, 3, 6, 1, 4, 7, 2, 5})
        expected.push_back({{p, 0, p + 1, 3}, {p, 0, p + 1, 3}});
    EXPECT_EQ(EffectCopies(16, 6, 2, 3), expected);
}

TEST(EffectBlinds, DoubleBlindRunsWhileEitherDirectionIsShort) {
    // 10 x 3 pixels, B = 4: W = 11, H = 4; each p gives its vertical line, then its horizontal one,
    // even where the horizontal one lies below the picture.
    std::vector<EffectCopy> expected;
    for (int p : {0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11}) {
        expected.push_back({{p, 0, p + 1, 4}, {p, 0, p + 1, 4}});
        expected.push_back({{0, p, 11, p + 1}, {0, p, 11, p + 1}});
    }
    EXPECT_EQ(EffectCopies(17, 10, 3, 4), expected);
}

TEST(EffectScreenDrip, EachBandSlidesDownToItsPlaceBottomBandFirst) {
    // 12 x 9 pixels, B = 4: H = 10, R = 3, the last band two pixel rows high.
    const EffectGeometry g(12, 9, 4);
    ASSERT_EQ(g.R, 3);
    const std::vector<std::pair<int, int>> moves = {{3, 1}, {3, 2}, {3, 3}, {2, 1}, {2, 2}, {1, 1}};
    std::vector<EffectCopy> expected;
    for (auto [from, to] : moves)
        expected.push_back({g.BandRect(from), g.BandRect(to)});
    EXPECT_EQ(EffectCopies(37, 12, 9, 4), expected);
    EXPECT_EQ(g.BandRect(3), (EffectRect{0, 8, 13, 10}));
}

// ---- the random effects

// Answers Random(n) from a script and records the n asked for.
struct ScriptedRandom {
    std::vector<int> answers;
    std::vector<int> asked;
    std::size_t next = 0;

    snedaria::EffectRandom Function() {
        return [this](int n) {
            asked.push_back(n);
            return next < answers.size() ? answers[next++] : 0;
        };
    }
};

TEST(EffectRandomBlock, PicksFromTheRemainingBoxesColumnByColumn) {
    struct Case {
        const char* what;
        std::vector<int> answers;
        std::vector<Box> expected;
    };
    const Case cases[] = {
        {"always the first", {0, 0, 0, 0, 0, 0}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}},
        {"always the last", {5, 4, 3, 2, 1, 0}, {{3, 2}, {3, 1}, {2, 2}, {2, 1}, {1, 2}, {1, 1}}},
        // The list closes up after each pick: c, a, f, d, e, b of a..f.
        {"mixed", {2, 0, 3, 1, 1, 0}, {{2, 1}, {1, 1}, {3, 2}, {2, 2}, {3, 1}, {1, 2}}},
        // Answers outside 0..n - 1 still pick an entry: 7 of 6 is 1, -1 of 5 is 4.
        {"out of range", {7, -1, 0, 0, 0, 0}, {{1, 2}, {3, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 1}}},
    };
    const EffectGeometry g(kB * 3 - 1, kB * 2 - 1, kB);
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.answers = c.answers;
        EXPECT_EQ(BoxesOf(OnGrid(35, 3, 2, random.Function()), g), c.expected) << c.what;
        EXPECT_EQ(random.asked, (std::vector<int>{6, 5, 4, 3, 2, 1})) << c.what;
    }
}

TEST(EffectRandomBlock, CopiesEveryBoxOnceInAnOrderThatChangesWithTheSeed) {
    const EffectGeometry g(kB * 3 - 1, kB * 2 - 1, kB);
    const std::vector<Box> all = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
    std::set<std::vector<Box>> orders;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 generator(seed);
        auto random = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); };
        std::vector<Box> boxes = BoxesOf(OnGrid(35, 3, 2, random), g);
        orders.insert(boxes);
        std::sort(boxes.begin(), boxes.end());
        EXPECT_EQ(boxes, all) << seed;
    }
    EXPECT_GT(orders.size(), 1u);
    // Without a generator of the caller's, the effect draws from its own.
    std::vector<Box> boxes = BoxesOf(OnGrid(35, 3, 2), g);
    std::sort(boxes.begin(), boxes.end());
    EXPECT_EQ(boxes, all);
}

TEST(EffectRandomLines, PicksWholeColumnsAndRows) {
    struct Case {
        const char* what;
        std::vector<int> answers;
        std::vector<Box> expected;
    };
    auto join = [](std::vector<std::vector<Box>> parts) {
        std::vector<Box> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The list is columns 1, 2, 3, then rows 1, 2.
    const Case cases[] = {
        {"always the first", {0, 0, 0, 0, 0}, join({Columns({1, 2, 3}, 2), Rows({1, 2}, 3)})},
        {"always the last", {4, 3, 2, 1, 0}, join({Rows({2, 1}, 3), Columns({3, 2, 1}, 2)})},
        {"mixed", {3, 0, 2, 0, 0}, join({Rows({1}, 3), Columns({1}, 2), Rows({2}, 3), Columns({2, 3}, 2)})},
    };
    const EffectGeometry g(kB * 3 - 1, kB * 2 - 1, kB);
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.answers = c.answers;
        EXPECT_EQ(BoxesOf(OnGrid(34, 3, 2, random.Function()), g), c.expected) << c.what;
        EXPECT_EQ(random.asked, (std::vector<int>{5, 4, 3, 2, 1})) << c.what;
    }
}

TEST(EffectRandomLines, SeededRunsCopyThreeColumnsAndTwoRows) {
    const EffectGeometry g(kB * 3 - 1, kB * 2 - 1, kB);
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 generator(seed);
        auto random = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); };
        const std::vector<Box> boxes = BoxesOf(OnGrid(34, 3, 2, random), g);
        ASSERT_EQ(boxes.size(), 3u * 2u + 2u * 3u);
        // Read the copies back as lines: two boxes down one column, or three along one row.
        std::multiset<std::string> lines;
        for (std::size_t i = 0; i < boxes.size();) {
            if (i + 1 < boxes.size() && boxes[i + 1] == Box(boxes[i].first, boxes[i].second + 1) &&
                boxes[i].second == 1) {
                lines.insert("column " + std::to_string(boxes[i].first));
                i += 2;
            } else {
                ASSERT_LE(i + 3, boxes.size());
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(boxes[i + k], Box(k + 1, boxes[i].second)) << seed;
                lines.insert("row " + std::to_string(boxes[i].second));
                i += 3;
            }
        }
        EXPECT_EQ(lines, (std::multiset<std::string>{"column 1", "column 2", "column 3", "row 1", "row 2"}))
            << seed;
    }
}

// ---- every effect completes the picture

// Applies the copies as the controls do, clipped to the picture and stretched where the rectangles
// differ, to a target that starts empty; answers the target.
std::vector<int> Replay(const std::vector<EffectCopy>& copies, const std::vector<int>& source, int width,
                        int height) {
    std::vector<int> target(source.size(), 0);
    for (EffectCopy c : copies) {
        if (!snedaria::ClipCopyToPicture(c, width, height))
            continue;
        const EffectRect& s = c.source;
        const EffectRect& t = c.target;
        for (int ty = std::max(t.top, 0); ty < std::min(t.bottom, height); ++ty)
            for (int tx = std::max(t.left, 0); tx < std::min(t.right, width); ++tx) {
                const int sx = s.left + (tx - t.left) * s.Width() / t.Width();
                const int sy = s.top + (ty - t.top) * s.Height() / t.Height();
                target[static_cast<std::size_t>(ty * width + tx)] =
                    source[static_cast<std::size_t>(sy * width + sx)];
            }
    }
    return target;
}

TEST(EffectCompleteness, EveryEffectLeavesTheWholePictureOnTheTarget) {
    const std::pair<int, int> sizes[] = {{1, 1},   {7, 5},   {10, 10}, {33, 17}, {64, 48},
                                         {101, 3}, {3, 101}, {45, 45}, {19, 80}};
    const int boxWidths[] = {2, 3, 5, 7, 8, 15, 64};
    std::mt19937 generator(7);
    auto random = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); };
    for (auto [width, height] : sizes) {
        std::vector<int> source(static_cast<std::size_t>(width * height));
        for (std::size_t i = 0; i < source.size(); ++i)
            source[i] = static_cast<int>(i) + 1;
        for (int b : boxWidths)
            for (int effect = 0; effect <= snedaria::kLastEffect; ++effect) {
                const std::vector<EffectCopy> copies = EffectCopies(effect, width, height, b, random);
                EXPECT_EQ(Replay(copies, source, width, height), source)
                    << "effect " << effect << " on " << width << " x " << height << " with boxes of " << b;
            }
    }
}

TEST(EffectCompleteness, TheStripedPatternsReachEveryBoxOfEveryGrid) {
    // The stripes are rounded quotients of the grid; for every grid up to 13 x 13 each box of the
    // grid is still copied.
    for (int effect = 27; effect <= 33; ++effect)
        for (int columns = 1; columns <= 13; ++columns)
            for (int rows = 1; rows <= 13; ++rows) {
                const EffectGeometry g(kB * columns - 1, kB * rows - 1, kB);
                const std::vector<Box> boxes = BoxesOf(OnGrid(effect, columns, rows), g);
                const std::set<Box> reached(boxes.begin(), boxes.end());
                for (int x = 1; x <= columns; ++x)
                    for (int y = 1; y <= rows; ++y)
                        EXPECT_TRUE(reached.count({x, y}))
                            << "effect " << effect << " on " << columns << " x " << rows << " misses (" << x
                            << ", " << y << ")";
            }
}

// ---- every copy list pinned

// FNV-1a over the four edges of both rectangles of every copy, in order.
std::uint64_t HashOf(const std::vector<EffectCopy>& copies) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&](int value) {
        auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i, bits >>= 8) {
            hash ^= bits & 0xFFu;
            hash *= 1099511628211ull;
        }
    };
    for (const EffectCopy& c : copies)
        for (const EffectRect& r : {c.source, c.target}) {
            mix(r.left);
            mix(r.top);
            mix(r.right);
            mix(r.bottom);
        }
    return hash;
}

struct PinnedSize {
    int width, height, boxWidth;
};

// Grids of 1 x 1, 7 x 5 and 37 x 21 whole boxes of 5 and of 8 pixels, and the tips window's picture
// in boxes of 7, whose last column and row are partial.
constexpr PinnedSize kPinnedSizes[] = {
    {4, 4, 5}, {34, 24, 5}, {184, 104, 5}, {7, 7, 8}, {55, 39, 8}, {295, 167, 8}, {193, 244, 7},
};
constexpr std::size_t kPinnedSizeCount = std::size(kPinnedSizes);

// The hash of every effect's copy list on each of kPinnedSizes, the random effects drawing from
// FixedRandom(effect). A change here changes what the controls show: check the order by eye and in
// the tests above before updating a row.
const std::array<std::uint64_t, kPinnedSizeCount> kPinnedHashes[snedaria::kEffectCount] = {
    {0xfe95ef0f25daf925ull, 0xbe995ea82d98e465ull, 0x3d6d665037559265ull, 0xc210f7696fc6f845ull,
     0x58163d4684e5d065ull, 0x7a3e91cf1e955aa5ull, 0x2e2fba8ff26cb6c5ull}, // 0
    {0x3b1ae6b4dbeefa05ull, 0xa34279a57c0a065ull, 0x81cec0eae6b35765ull, 0x285a534a9ceaeea5ull,
     0x108b2c0e34778265ull, 0x89b05af58221a0a5ull, 0x2659baed25f460a5ull}, // 1
    {0x3b1ae6b4dbeefa05ull, 0x42fad668a15320e5ull, 0x412f0d5a0d3ef565ull, 0x285a534a9ceaeea5ull,
     0x946c4de5ef6d8265ull, 0x295b841672695ea5ull, 0x1a35aa568c82525ull}, // 2
    {0x3b1ae6b4dbeefa05ull, 0x38e740c85dfd8065ull, 0x3c390337f364f6e5ull, 0x285a534a9ceaeea5ull,
     0xc2665663d779c265ull, 0x8aa50314e9839225ull, 0xf6758461c3b3f1a5ull}, // 3
    {0x3b1ae6b4dbeefa05ull, 0x3074c32dafc6a065ull, 0xd25af9b9ba96765ull, 0x285a534a9ceaeea5ull,
     0x6fd0399aee408265ull, 0x1d9aa14ef2470625ull, 0xf8b36df686d810a5ull}, // 4
    {0xa310fab48b1f40e5ull, 0x6059bfd981f06505ull, 0x466d3f4593ec9705ull, 0xdde779a9d9f97a25ull,
     0x71039251eaf451a5ull, 0xfc44800d9155a6a5ull, 0x3c6c71d71c5d5645ull}, // 5
    {0xb0f9134c2fb3b35dull, 0x190b15eedc56f065ull, 0x9167e2281f5bd965ull, 0x9eb1c21ff4877505ull,
     0x9914f31c7b2f8265ull, 0x4bcc5d6170095c65ull, 0xd0bd8279b0205a85ull}, // 6
    {0xa310fab48b1f40e5ull, 0xf0e96b96af177185ull, 0xfebebcf4ac578025ull, 0xdde779a9d9f97a25ull,
     0x89e532e8494a25e5ull, 0xee0f9a7b70ceb465ull, 0x55cfa0a085d533e5ull}, // 7
    {0x2070ef8a6d5905ddull, 0x4c4773ce180fc8a5ull, 0xa34bb45186952545ull, 0xfb91db839619c105ull,
     0x220628145ee3e565ull, 0x93b23c0da59f9405ull, 0x28658edd06e471a5ull}, // 8
    {0x3b1ae6b4dbeefa05ull, 0x4bc234b71f8f6fe5ull, 0x57504ceef5b04ce5ull, 0x285a534a9ceaeea5ull,
     0x74f0cad378478265ull, 0x478d54afb050f3a5ull, 0x6a740ca6d12c52a5ull}, // 9
    {0x3b1ae6b4dbeefa05ull, 0x397ce8b66c4cefe5ull, 0xc7ab4c4bb76c02e5ull, 0x285a534a9ceaeea5ull,
     0x5abffdde82308265ull, 0x41ce50751d670125ull, 0x4d186151452e60a5ull}, // 10
    {0x3b1ae6b4dbeefa05ull, 0x6adf98c98a8160e5ull, 0x9a76bb05e089dae5ull, 0x285a534a9ceaeea5ull,
     0x2cfe20132164c265ull, 0x74a64c504f94c525ull, 0x7bc2f7644d157c25ull}, // 11
    {0x3b1ae6b4dbeefa05ull, 0x24d3128950c0b165ull, 0x7ad01df00c487965ull, 0x285a534a9ceaeea5ull,
     0xb4f93a94c4274265ull, 0x1f0f18086c9cb7a5ull, 0x1b06405aeb9c6525ull}, // 12
    {0x3b1ae6b4dbeefa05ull, 0x5079d20644b2e0e5ull, 0xa1e2381b8e2c3be5ull, 0x285a534a9ceaeea5ull,
     0x170119e2fc84c265ull, 0xa5cdc43157216e25ull, 0xbc886e9c50e79325ull}, // 13
    {0x3b1ae6b4dbeefa05ull, 0xc74c74068d6e1165ull, 0x40f2c8c802c62865ull, 0x285a534a9ceaeea5ull,
     0x4e518acc9a110265ull, 0x9418bf00a4046ba5ull, 0xb60162e20c81de25ull}, // 14
    {0x80961033684299e5ull, 0x6614be78bb9107c5ull, 0xea23e6e7789a7e25ull, 0x99159d17a47fd265ull,
     0x3a03f96156601645ull, 0xee928da39b48e6d1ull, 0xc787c210bccb2ae5ull}, // 15
    {0x699796519db86325ull, 0xae57d2374f045be5ull, 0x52c1528a87e7bf05ull, 0x3a6cb9a9c7fdee65ull,
     0xa7749d0e12be35e5ull, 0x889a9459dfa1e915ull, 0x92358b8065d53f65ull}, // 16
    {0xf1247947771cf9e5ull, 0x33bd111c488b4165ull, 0x1eae2c00a2e2f7e5ull, 0x7191c1c919893da5ull,
     0x8bfab8a543d2b385ull, 0x8d10b9a725d12629ull, 0xaa6edf58dc45dd85ull}, // 17
    {0x3b1ae6b4dbeefa05ull, 0x21650aac89225065ull, 0xd18a3133ea58df65ull, 0x285a534a9ceaeea5ull,
     0x4b2830486be88265ull, 0x48828f583642a825ull, 0x9cc05069eb0d41a5ull}, // 18
    {0x3b1ae6b4dbeefa05ull, 0x1ea20b742be88065ull, 0x9a8184908f6f3b65ull, 0x285a534a9ceaeea5ull,
     0x2cc61ae69a474265ull, 0x72dc3ff6d3a8c525ull, 0x9bb00117ef423ca5ull}, // 19
    {0x3b1ae6b4dbeefa05ull, 0xfb659cf16ee25065ull, 0xd1917ccd28c485e5ull, 0x285a534a9ceaeea5ull,
     0x683710cf6139c265ull, 0x1bfa06b596971625ull, 0xa1cb0928b2dd8b25ull}, // 20
    {0x3b1ae6b4dbeefa05ull, 0xc174eb95e73f2fe5ull, 0x4ef6b7cafe576e65ull, 0x285a534a9ceaeea5ull,
     0x2656176301db4265ull, 0x740ddf639cfd6ca5ull, 0x2241544711e3bfa5ull}, // 21
    {0xa310fab48b1f40e5ull, 0xcafcf783ab601f25ull, 0x51ed8acf94b67da5ull, 0xdde779a9d9f97a25ull,
     0x9d624b608b2481a5ull, 0x785be6c9b9c1dea5ull, 0xbee5d9c925bb2625ull}, // 22
    {0xa310fab48b1f40e5ull, 0x4678d2a4b0474da5ull, 0x158f7b8474f70025ull, 0xdde779a9d9f97a25ull,
     0x72c8921641e1c1a5ull, 0xde11998ef1c5e225ull, 0xb46c882e793360a5ull}, // 23
    {0xa310fab48b1f40e5ull, 0x58a983e6e490f485ull, 0x74299b03c768e285ull, 0xdde779a9d9f97a25ull,
     0x7f3f6dfedad61265ull, 0xc0ea7f741954e225ull, 0x81638083940361c5ull}, // 24
    {0xb67f856da724303dull, 0x3f906fa731be7f05ull, 0x7a932871ee4d1925ull, 0xd8114da68814a885ull,
     0x295f11a713c3e5e5ull, 0xb181d47162bccc45ull, 0x35c8da9ef5e9731dull}, // 25
    {0x14af23a1fdc80f5dull, 0x2442fa8c99d00165ull, 0x20e70c8eeb9f4e5ull, 0x266a1fab7f7afa85ull,
     0xb31b25b55bcbefa5ull, 0x38001390c72683a5ull, 0x7d8d2bae5621be65ull}, // 26
    {0x3b1ae6b4dbeefa05ull, 0x9954b0b4dace9525ull, 0x990785f0cb37d65ull, 0x285a534a9ceaeea5ull,
     0x643dbeaaae9c3465ull, 0x149dad06bb74e9a5ull, 0xd2661ebff30f98a5ull}, // 27
    {0x3b1ae6b4dbeefa05ull, 0x9b0ccd939d087fe5ull, 0x88479d479d062965ull, 0x285a534a9ceaeea5ull,
     0x6c60ce0fb3d62265ull, 0xc5c6d0507ce2eaa5ull, 0x7b54d37fe8c0b2a5ull}, // 28
    {0x3b1ae6b4dbeefa05ull, 0x403ea46cb775e525ull, 0x310685fca3fc65e5ull, 0x285a534a9ceaeea5ull,
     0x3e43358a3e35f465ull, 0xabe5afd4d57eb7a5ull, 0x9b7e05feca777425ull}, // 29
    {0x3b1ae6b4dbeefa05ull, 0x8246c73fd0e0ffe5ull, 0x9c86a846e5ac7465ull, 0x285a534a9ceaeea5ull,
     0x49feb2f7582c2265ull, 0x85431cb4f43623a5ull, 0x7b915fdfc5b733a5ull}, // 30
    {0x3b1ae6b4dbeefa05ull, 0x78986d325d3dac5ull, 0x45d7ad0984849885ull, 0x285a534a9ceaeea5ull,
     0xbf1ceb212869a8e5ull, 0xc8995710a33e83c5ull, 0x5d0e44c37d0918f5ull}, // 31
    {0x3b1ae6b4dbeefa05ull, 0x8faf51d7fb776885ull, 0x4600bc66fb0fb45ull, 0x285a534a9ceaeea5ull,
     0xf48ca690105a5e65ull, 0x77b0f025193bb085ull, 0xd15ba20cd81ed2a5ull}, // 32
    {0x8640220931272d5ull, 0xa96e5d670b968885ull, 0x208d7f51ba4f8645ull, 0x777d4941e74047e5ull,
     0x8d8825c594f92865ull, 0xaf9307c5fa2d55a5ull, 0x989c6d35340d1ba5ull}, // 33
    {0xa310fab48b1f40e5ull, 0xc55f49e10616ce25ull, 0x571c15ebccdbf825ull, 0xdde779a9d9f97a25ull,
     0xaad5c8e0c74ba1a5ull, 0x304c6a5eff3a8425ull, 0xe4ee24616f01aca5ull}, // 34
    {0x3b1ae6b4dbeefa05ull, 0xd5a1426c0d36bfe5ull, 0x3fb4d3d31a744165ull, 0x285a534a9ceaeea5ull,
     0x3a402ec304354265ull, 0xab2d5b533ff3ffa5ull, 0xa097461d03ac6ba5ull}, // 35
    {0x3b1ae6b4dbeefa05ull, 0xf3cc0b77485855ddull, 0x30297cd82a829f1dull, 0x285a534a9ceaeea5ull,
     0x78ef52d733170165ull, 0xae33f259b7c5bda5ull, 0x2444895633ebeec5ull}, // 36
    {0x3b1ae6b4dbeefa05ull, 0xc635cf2b9dd68185ull, 0xb841d23b727511e5ull, 0x285a534a9ceaeea5ull,
     0xc98ddd7309e01a5ull, 0x1bf96d02aba8a025ull, 0x8c42407cac5eb3a5ull}, // 37
    {0x3b1ae6b4dbeefa05ull, 0xe5a084a50eb20e5ull, 0xf3e13ca69d562e65ull, 0x285a534a9ceaeea5ull,
     0xf23b07f257d24265ull, 0xe15491c39a452225ull, 0x4e7ac1d8f4410ea5ull}, // 38
    {0x605d345f828a1ea5ull, 0xc0f19f8ea14c6f05ull, 0x4f932c6a9df19005ull, 0x56f5a3fd7c67d125ull,
     0x7f58fd7d4af6b4a5ull, 0x7eb1f42ab39c86e5ull, 0xed0e26f6ae501ea5ull}, // 39
    {0x3b1ae6b4dbeefa05ull, 0x63d56436059fc065ull, 0xe3d4fc828e0e4f65ull, 0x285a534a9ceaeea5ull,
     0x6a12f47fb785e265ull, 0x438eea753e119aa5ull, 0x31dd6d147f275ea5ull}, // 40
    {0x3b1ae6b4dbeefa05ull, 0x77e6f275ab1030e5ull, 0x6107ffb40487d465ull, 0x285a534a9ceaeea5ull,
     0x19355ba5bad7c265ull, 0xd80d360c11b3c5a5ull, 0x4348d2e72c9b1c25ull}, // 41
};

TEST(EffectPinned, EveryCopyListKeepsItsOrder) {
    for (int effect = 0; effect <= snedaria::kLastEffect; ++effect)
        for (std::size_t i = 0; i < kPinnedSizeCount; ++i) {
            const PinnedSize& s = kPinnedSizes[i];
            const std::vector<EffectCopy> copies = EffectCopies(
                effect, s.width, s.height, s.boxWidth, FixedRandom(static_cast<std::uint32_t>(effect)));
            EXPECT_FALSE(copies.empty()) << effect;
            EXPECT_EQ(HashOf(copies), kPinnedHashes[effect][i])
                << "effect " << effect << " on " << s.width << " x " << s.height << " with boxes of "
                << s.boxWidth << ": 0x" << std::hex << HashOf(copies);
        }
}

} // namespace
