#pragma once
// The patterns of the transition effects, one function for each effect of the engine's table
// (controls/TransitionEffects.h), and the copy list they are written on. Only the engine calls them.
#include "controls/TransitionEffects.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace snedaria {

// Collects the copies of one call and remembers which boxes of the grid they reached.
class EffectCopyList {
public:
    // An empty random function draws from core/Random.
    EffectCopyList(const EffectGeometry& g, const EffectRandom& random);

    const EffectGeometry& Geometry() const { return g_; }

    // Box (x, y), the same rectangle on both sides; a box outside the grid is copied all the same.
    void CopyBox(int x, int y);
    // Every box of column x from the top, of row y from the left.
    void Column(int x);
    void Row(int y);
    void Copy(const EffectRect& source, const EffectRect& target);
    // The boxes no copy has reached yet, row by row, left to right.
    void CompleteGrid();
    // An entry of a working list of n entries, from the call's generator.
    int Pick(int n);

    std::vector<EffectCopy> Take() { return std::move(copies_); }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y - 1) * g_.C + (x - 1); }

    const EffectGeometry& g_;
    const EffectRandom& random_;
    std::vector<bool> reached_;
    std::vector<EffectCopy> copies_;
};

namespace patterns {

// "Typical" and "Complex" (TransitionEffectPatterns.cpp).
void NoEffect(EffectCopyList& out);
void LeftToRight(EffectCopyList& out);
void RightToLeft(EffectCopyList& out);
void TopToBottom(EffectCopyList& out);
void BottomToTop(EffectCopyList& out);
void HorizontalWipeIn(EffectCopyList& out);
void HorizontalWipeOut(EffectCopyList& out);
void VerticalWipeIn(EffectCopyList& out);
void VerticalWipeOut(EffectCopyList& out);
void HorizontalInterlace(EffectCopyList& out);
void VerticalInterlace(EffectCopyList& out);
void HorizontalDoublePass(EffectCopyList& out);
void VerticalDoublePass(EffectCopyList& out);
void HorizontalDoublePass2(EffectCopyList& out);
void VerticalDoublePass2(EffectCopyList& out);
void VerticalBlind(EffectCopyList& out);
void HorizontalBlind(EffectCopyList& out);
void DoubleBlind(EffectCopyList& out);

// "Diagonal" (TransitionEffectDiagonals.cpp).
void DiagonalTLBR(EffectCopyList& out);
void DiagonalBLTR(EffectCopyList& out);
void DiagonalTRBL(EffectCopyList& out);
void DiagonalBRTL(EffectCopyList& out);
void DoubleDiagonalTLBR(EffectCopyList& out);
void DoubleDiagonalTRBL(EffectCopyList& out);
void DiagonalOutTLBR(EffectCopyList& out);
void DiagonalOutTRBL(EffectCopyList& out);
void DiagonalQuad(EffectCopyList& out);

// "Stripes" and "Special" (TransitionEffectPatterns.cpp).
void VerticalStripes(EffectCopyList& out);
void HorizontalStripes(EffectCopyList& out);
void VerticalBigStripes(EffectCopyList& out);
void HorizontalBigStripes(EffectCopyList& out);
void Kaleidoscope(EffectCopyList& out);
void DoubleWipeOut(EffectCopyList& out);
void DoubleWipeIn(EffectCopyList& out);
void RandomLines(EffectCopyList& out);
void RandomBlock(EffectCopyList& out);
void Checkerboard(EffectCopyList& out);
void ScreenDrip(EffectCopyList& out);
void Spray(EffectCopyList& out);
void SwirlIn(EffectCopyList& out);
void HorizontalSnake(EffectCopyList& out);
void VerticalSnake(EffectCopyList& out);

} // namespace patterns
} // namespace snedaria
