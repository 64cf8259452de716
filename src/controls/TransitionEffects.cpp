#include "controls/TransitionEffects.h"

#include "controls/TransitionEffectPatterns.h"
#include "core/Random.h"

#include <algorithm>

namespace snedaria {

constexpr std::array<EffectInfo, kEffectCount> kEffectTable = {{
    {TransitionEffect::NoEffect, "No effect", "Typical", patterns::NoEffect},
    {TransitionEffect::LeftToRight, "Left To Right", "Typical", patterns::LeftToRight},
    {TransitionEffect::RightToLeft, "Right To Left", "Typical", patterns::RightToLeft},
    {TransitionEffect::TopToBottom, "Top To Bottom", "Typical", patterns::TopToBottom},
    {TransitionEffect::BottomToTop, "Bottom To Top", "Typical", patterns::BottomToTop},
    {TransitionEffect::HorizontalWipeIn, "Horizontal Wipe In", "Typical", patterns::HorizontalWipeIn},
    {TransitionEffect::HorizontalWipeOut, "Horizontal Wipe Out", "Typical", patterns::HorizontalWipeOut},
    {TransitionEffect::VerticalWipeIn, "Vertical Wipe In", "Typical", patterns::VerticalWipeIn},
    {TransitionEffect::VerticalWipeOut, "Vertical Wipe Out", "Typical", patterns::VerticalWipeOut},
    {TransitionEffect::HorizontalInterlace, "Horizontal Interlace", "Complex", patterns::HorizontalInterlace},
    {TransitionEffect::VerticalInterlace, "Vertical Interlace", "Complex", patterns::VerticalInterlace},
    {TransitionEffect::HorizontalDoublePass, "Horizontal Double Pass", "Complex",
     patterns::HorizontalDoublePass},
    {TransitionEffect::VerticalDoublePass, "Vertical Double Pass", "Complex", patterns::VerticalDoublePass},
    {TransitionEffect::HorizontalDoublePass2, "Horizontal Double Pass 2", "Complex",
     patterns::HorizontalDoublePass2},
    {TransitionEffect::VerticalDoublePass2, "Vertical Double Pass 2", "Complex",
     patterns::VerticalDoublePass2},
    {TransitionEffect::VerticalBlind, "Vertical Blind", "Complex", patterns::VerticalBlind},
    {TransitionEffect::HorizontalBlind, "Horizontal Blind", "Complex", patterns::HorizontalBlind},
    {TransitionEffect::DoubleBlind, "Double Blind", "Complex", patterns::DoubleBlind},
    {TransitionEffect::DiagonalTLBR, "Diagonal TL-BR", "Diagonal", patterns::DiagonalTLBR},
    {TransitionEffect::DiagonalBLTR, "Diagonal BL-TR", "Diagonal", patterns::DiagonalBLTR},
    {TransitionEffect::DiagonalTRBL, "Diagonal TR-BL", "Diagonal", patterns::DiagonalTRBL},
    {TransitionEffect::DiagonalBRTL, "Diagonal BR-TL", "Diagonal", patterns::DiagonalBRTL},
    {TransitionEffect::DoubleDiagonalTLBR, "Double Diagonal TL-BR", "Diagonal", patterns::DoubleDiagonalTLBR},
    {TransitionEffect::DoubleDiagonalTRBL, "Double Diagonal TR-BL", "Diagonal", patterns::DoubleDiagonalTRBL},
    {TransitionEffect::DiagonalOutTLBR, "Diagonal Out TL-BR", "Diagonal", patterns::DiagonalOutTLBR},
    {TransitionEffect::DiagonalOutTRBL, "Diagonal Out TR-BL", "Diagonal", patterns::DiagonalOutTRBL},
    {TransitionEffect::DiagonalQuad, "Diagonal Quad", "Diagonal", patterns::DiagonalQuad},
    {TransitionEffect::VerticalStripes, "Vertical Stripes", "Stripes", patterns::VerticalStripes},
    {TransitionEffect::HorizontalStripes, "Horizontal Stripes", "Stripes", patterns::HorizontalStripes},
    {TransitionEffect::VerticalBigStripes, "Vertical Big Stripes", "Stripes", patterns::VerticalBigStripes},
    {TransitionEffect::HorizontalBigStripes, "Horizontal Big Stripes", "Stripes",
     patterns::HorizontalBigStripes},
    {TransitionEffect::Kaleidoscope, "Kaleidoscope", "Stripes", patterns::Kaleidoscope},
    {TransitionEffect::DoubleWipeOut, "Double Wipe Out", "Stripes", patterns::DoubleWipeOut},
    {TransitionEffect::DoubleWipeIn, "Double Wipe In", "Stripes", patterns::DoubleWipeIn},
    {TransitionEffect::RandomLines, "Random Lines", "Special", patterns::RandomLines},
    {TransitionEffect::RandomBlock, "Random Block", "Special", patterns::RandomBlock},
    {TransitionEffect::Checkerboard, "Checkerboard", "Special", patterns::Checkerboard},
    {TransitionEffect::ScreenDrip, "Screen Drip", "Special", patterns::ScreenDrip},
    {TransitionEffect::Spray, "Spray", "Special", patterns::Spray},
    {TransitionEffect::SwirlIn, "Swirl In", "Special", patterns::SwirlIn},
    {TransitionEffect::HorizontalSnake, "Horizontal Snake", "Special", patterns::HorizontalSnake},
    {TransitionEffect::VerticalSnake, "Vertical Snake", "Special", patterns::VerticalSnake},
}};

// The table is indexed by the effect's number: each row must sit at its own number.
static_assert([] {
    for (std::size_t i = 0; i < kEffectTable.size(); ++i)
        if (static_cast<std::size_t>(kEffectTable[i].effect) != i)
            return false;
    return true;
}());

std::optional<TransitionEffect> EffectFromNumber(int number) {
    if (number < 0 || number > kLastEffect)
        return std::nullopt;
    return static_cast<TransitionEffect>(number);
}

int RoundHalfEven(int numerator, int denominator) {
    const int q = numerator / denominator;
    const int twice = 2 * (numerator % denominator);
    if (twice > denominator || (twice == denominator && q % 2 != 0))
        return q + 1;
    return q;
}

EffectGeometry::EffectGeometry(int width, int height, int boxWidth)
    : W(std::max(width, 0) + 1), H(std::max(height, 0) + 1), B(std::max(boxWidth, 1)), C((W + B - 1) / B),
      R((H + B - 1) / B) {}

EffectRect EffectGeometry::BoxRect(int x, int y) const {
    return {B * (x - 1), B * (y - 1), std::min(B * x, W), std::min(B * y, H)};
}

EffectRect EffectGeometry::BandRect(int y) const {
    return {0, B * (y - 1), W, std::min(B * y, H)};
}

bool ClipCopyToPicture(EffectCopy& copy, int width, int height) {
    const EffectRect s = copy.source;
    const EffectRect t = copy.target;
    const EffectRect inside{std::max(s.left, 0), std::max(s.top, 0), std::min(s.right, width),
                            std::min(s.bottom, height)};
    if (inside.IsEmpty() || t.IsEmpty())
        return false;
    // Positions inside the source map onto the target in proportion to the two sizes, which for the
    // usual copy of equal sizes is a plain shift.
    auto mapX = [&](int v) { return t.left + (v - s.left) * t.Width() / s.Width(); };
    auto mapY = [&](int v) { return t.top + (v - s.top) * t.Height() / s.Height(); };
    EffectRect target{mapX(inside.left), mapY(inside.top), mapX(inside.right), mapY(inside.bottom)};
    if (target.IsEmpty())
        return false;
    copy = {inside, target};
    return true;
}

EffectCopyList::EffectCopyList(const EffectGeometry& g, const EffectRandom& random)
    : g_(g), random_(random), reached_(static_cast<std::size_t>(g.C) * g.R) {}

void EffectCopyList::CopyBox(int x, int y) {
    const EffectRect r = g_.BoxRect(x, y);
    copies_.push_back({r, r});
    if (x >= 1 && x <= g_.C && y >= 1 && y <= g_.R)
        reached_[Index(x, y)] = true;
}

void EffectCopyList::Column(int x) {
    for (int y = 1; y <= g_.R; ++y)
        CopyBox(x, y);
}

void EffectCopyList::Row(int y) {
    for (int x = 1; x <= g_.C; ++x)
        CopyBox(x, y);
}

void EffectCopyList::Copy(const EffectRect& source, const EffectRect& target) {
    copies_.push_back({source, target});
}

void EffectCopyList::CompleteGrid() {
    for (int y = 1; y <= g_.R; ++y)
        for (int x = 1; x <= g_.C; ++x)
            if (!reached_[Index(x, y)])
                CopyBox(x, y);
}

int EffectCopyList::Pick(int n) {
    int i = random_ ? random_(n) : RandomBelow(n);
    // A generator answering outside 0..n - 1 still picks an entry of the list.
    i %= n;
    return i < 0 ? i + n : i;
}

std::vector<EffectCopy> EffectCopies(TransitionEffect effect, int width, int height, int boxWidth,
                                     const EffectRandom& random) {
    // An enum value cast from a number outside the table draws nothing, as the number would.
    const std::optional<TransitionEffect> known = EffectFromNumber(EffectNumber(effect));
    if (!known)
        return {};
    const EffectGeometry g(width, height, boxWidth);
    EffectCopyList out(g, random);
    EffectInfoOf(*known).pattern(out);
    return out.Take();
}

std::vector<EffectCopy> EffectCopies(int effect, int width, int height, int boxWidth,
                                     const EffectRandom& random) {
    const std::optional<TransitionEffect> known = EffectFromNumber(effect);
    if (!known)
        return {};
    return EffectCopies(*known, width, height, boxWidth, random);
}

} // namespace snedaria
