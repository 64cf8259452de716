#pragma once
// The transition effects of the effect controls, without any drawing surface. A picture is cut into
// square boxes of B x B pixels, and every effect is an order in which boxes (or one-pixel lines, or
// for "Screen Drip" whole bands) are copied from the finished picture onto the control. The engine
// answers that order as a list of copies, each a source rectangle and a target rectangle; the
// controls replay the list. Nothing is kept between calls.
//
// Geometry of one call: W and H are one pixel more than the picture in each direction, C and R the
// numbers of box columns and rows (W / B and H / B rounded up), and box (x, y), counted from 1, is
// the rectangle B(x - 1), B(y - 1), min(Bx, W), min(By, H). Some patterns copy boxes outside
// 1..C x 1..R, or a box twice; such copies are in the list, in their place, and change nothing
// visible (ClipCopyToPicture drops them).
//
// The column and row counts are not limited to 8 bits: a picture more than 255 boxes wide or high
// still gets every box of its grid.
//
// The patterns themselves are in TransitionEffectPatterns.cpp (the groups "Typical", "Complex",
// "Stripes" and "Special") and TransitionEffectDiagonals.cpp (the group "Diagonal").
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace snedaria {

// The effects under the names the effect editor shows them by. The number of each is what the
// windows' settings and the effect controls store; it never changes.
enum class TransitionEffect {
    NoEffect = 0,
    LeftToRight = 1,
    RightToLeft = 2,
    TopToBottom = 3,
    BottomToTop = 4,
    HorizontalWipeIn = 5,
    HorizontalWipeOut = 6,
    VerticalWipeIn = 7,
    VerticalWipeOut = 8,
    HorizontalInterlace = 9,
    VerticalInterlace = 10,
    HorizontalDoublePass = 11,
    VerticalDoublePass = 12,
    HorizontalDoublePass2 = 13,
    VerticalDoublePass2 = 14,
    VerticalBlind = 15,
    HorizontalBlind = 16,
    DoubleBlind = 17,
    DiagonalTLBR = 18,
    DiagonalBLTR = 19,
    DiagonalTRBL = 20,
    DiagonalBRTL = 21,
    DoubleDiagonalTLBR = 22,
    DoubleDiagonalTRBL = 23,
    DiagonalOutTLBR = 24,
    DiagonalOutTRBL = 25,
    DiagonalQuad = 26,
    VerticalStripes = 27,
    HorizontalStripes = 28,
    VerticalBigStripes = 29,
    HorizontalBigStripes = 30,
    Kaleidoscope = 31,
    DoubleWipeOut = 32,
    DoubleWipeIn = 33,
    RandomLines = 34,
    RandomBlock = 35,
    Checkerboard = 36,
    ScreenDrip = 37,
    Spray = 38,
    SwirlIn = 39,
    HorizontalSnake = 40,
    VerticalSnake = 41,
};

inline constexpr TransitionEffect kLastTransitionEffect = TransitionEffect::VerticalSnake;
inline constexpr int kLastEffect = static_cast<int>(kLastTransitionEffect);
inline constexpr int kEffectCount = kLastEffect + 1; // effects 0 to 41; a larger number draws nothing

// The effect a stored number names; none for a number outside 0..41.
std::optional<TransitionEffect> EffectFromNumber(int number);
constexpr int EffectNumber(TransitionEffect effect) {
    return static_cast<int>(effect);
}

// Left, top, right, bottom; right and bottom exclusive.
struct EffectRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const EffectRect&) const = default;
};

// The target copies the source rectangle into the target rectangle, on surfaces whose origins are
// both the top-left corner of the picture. The rectangles differ in size only in "Screen Drip",
// where the copy stretches the source to the target.
struct EffectCopy {
    EffectRect source;
    EffectRect target;
    bool operator==(const EffectCopy&) const = default;
};

// numerator / denominator (both at least 0, denominator above 0) to the nearest integer, halves to
// the even neighbour: 5 / 2 gives 2, 7 / 2 gives 4, 1 / 2 gives 0. Exact, with no floating point.
int RoundHalfEven(int numerator, int denominator);

struct EffectGeometry {
    // A box width below 1 is taken as 1; the controls never pass less than 2.
    EffectGeometry(int width, int height, int boxWidth);

    int W;
    int H;
    int B;
    int C;
    int R;

    EffectRect BoxRect(int x, int y) const;
    // The full-width band of box row y.
    EffectRect BandRect(int y) const;
};

// Random(n): an integer from 0 to n - 1, for "Random Lines" and "Random Block". An empty function
// makes those effects draw from the program's own generator (core/Random).
using EffectRandom = std::function<int(int n)>;

// Every copy of one effect on a picture of width x height pixels, in order. "No effect" is one copy
// of the whole picture. Where the striped patterns leave boxes of the grid unreached (their stripes
// are rounded quotients of the grid), those boxes follow the pattern row by row, left to right, so
// that the whole picture is on the target at the end.
std::vector<EffectCopy> EffectCopies(TransitionEffect effect, int width, int height, int boxWidth,
                                     const EffectRandom& random = {});
// The same for a stored effect number; a number outside 0..41 gives no copy at all.
std::vector<EffectCopy> EffectCopies(int effect, int width, int height, int boxWidth,
                                     const EffectRandom& random = {});

// Cuts a copy down to the part whose source lies inside the picture (width x height pixels from
// the origin); a stretched target shrinks in proportion. False when nothing of the source is left.
bool ClipCopyToPicture(EffectCopy& copy, int width, int height);

// The copies of one call as a pattern makes them (TransitionEffectPatterns.h).
class EffectCopyList;
using EffectPattern = void (*)(EffectCopyList& out);

struct EffectInfo {
    TransitionEffect effect;
    const char* name;
    const char* group;
    EffectPattern pattern;
};

// The effects by number, with the names and groups the effect editor shows and the pattern that
// makes their copies.
extern const std::array<EffectInfo, kEffectCount> kEffectTable;

// The row of one of the named effects (a value cast from a number past 41 has none).
inline const EffectInfo& EffectInfoOf(TransitionEffect effect) {
    return kEffectTable[static_cast<std::size_t>(effect)];
}

} // namespace snedaria
