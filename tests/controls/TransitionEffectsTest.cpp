// The transition effects as orders of copies: the geometry, the exact order of the patterns on small
// grids, the random effects with scripted and seeded generators, and for every effect on many sizes
// and box widths that the picture is complete on the target when the copies are done.
#include "controls/TransitionEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

TEST(EffectNumbers, TableNamesEveryEffectInItsGroup) {
    struct Case {
        int effect;
        std::string name, group;
    };
    const Case cases[] = {
        {0, "No effect", "Typical"},
        {8, "Vertical Wipe Out", "Typical"},
        {9, "Horizontal Interlace", "Complex"},
        {17, "Double Blind", "Complex"},
        {18, "Diagonal TL-BR", "Diagonal"},
        {26, "Diagonal Quad", "Diagonal"},
        {27, "Vertical Stripes", "Stripes"},
        {33, "Double Wipe In", "Stripes"},
        {34, "Random Lines", "Special"},
        {37, "Screen Drip", "Special"},
        {41, "Vertical Snake", "Special"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(snedaria::kEffectTable[c.effect].name, c.name);
        EXPECT_EQ(snedaria::kEffectTable[c.effect].group, c.group);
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

} // namespace
