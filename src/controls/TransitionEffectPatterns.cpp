// The patterns of the groups "Typical", "Complex", "Stripes" and "Special": orders of whole columns
// and rows, of boxes in passes and stripes, of one-pixel lines for the blinds, and the sliding bands
// of "Screen Drip". Box (x, y) counts from 1; a loop whose start lies past its end copies nothing.
#include "controls/TransitionEffectPatterns.h"

#include <algorithm>

namespace snedaria::patterns {

// ---- Typical

void NoEffect(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    // The whole picture, which is one pixel less than W x H.
    const EffectRect whole{0, 0, g.W - 1, g.H - 1};
    out.Copy(whole, whole);
}

void LeftToRight(EffectCopyList& out) {
    for (int x = 1; x <= out.Geometry().C; ++x)
        out.Column(x);
}

void RightToLeft(EffectCopyList& out) {
    for (int x = out.Geometry().C; x >= 1; --x)
        out.Column(x);
}

void TopToBottom(EffectCopyList& out) {
    for (int y = 1; y <= out.Geometry().R; ++y)
        out.Row(y);
}

void BottomToTop(EffectCopyList& out) {
    for (int y = out.Geometry().R; y >= 1; --y)
        out.Row(y);
}

// Columns from both edges towards the middle, the middle column twice.
void HorizontalWipeIn(EffectCopyList& out) {
    const int C = out.Geometry().C;
    const int h = RoundHalfEven(C, 2);
    for (int i = 0; i <= h; ++i) {
        out.Column(i + 1);
        out.Column(C - i);
    }
}

// Columns from the middle towards both edges; a grid of one column starts with column 0, outside it.
void HorizontalWipeOut(EffectCopyList& out) {
    const int C = out.Geometry().C;
    const int h = RoundHalfEven(C, 2);
    for (int i = h; i <= C; ++i) {
        out.Column(i);
        if (C - i >= 1)
            out.Column(C - i);
    }
}

void VerticalWipeIn(EffectCopyList& out) {
    const int R = out.Geometry().R;
    const int h = RoundHalfEven(R, 2);
    for (int i = 0; i <= h; ++i) {
        out.Row(i + 1);
        out.Row(R - i);
    }
}

// Rows from the middle towards both edges, the upper one of each pair first.
void VerticalWipeOut(EffectCopyList& out) {
    const int R = out.Geometry().R;
    const int h = RoundHalfEven(R, 2);
    for (int i = h; i <= R; ++i) {
        if (R - i >= 1)
            out.Row(R - i);
        out.Row(i);
    }
}

// ---- Complex

// The odd rows fill from the left while the even ones fill from the right.
void HorizontalInterlace(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int x = 1; x <= g.C; ++x)
        for (int y = 1; y <= g.R; y += 2) {
            out.CopyBox(x, y);
            if (y < g.R)
                out.CopyBox(g.C + 1 - x, y + 1);
        }
}

// The odd columns fill from the top while the even ones fill from the bottom.
void VerticalInterlace(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int y = 1; y <= g.R; ++y)
        for (int x = 1; x <= g.C; x += 2) {
            out.CopyBox(x, y);
            if (x < g.C)
                out.CopyBox(x + 1, g.R + 1 - y);
        }
}

// The odd rows from the left, then the even rows from the left.
void HorizontalDoublePass(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int p = 1; p <= 2; ++p)
        for (int x = 1; x <= g.C; ++x)
            for (int y = p; y <= g.R; y += 2)
                out.CopyBox(x, y);
}

void VerticalDoublePass(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int p = 1; p <= 2; ++p)
        for (int y = 1; y <= g.R; ++y)
            for (int x = p; x <= g.C; x += 2)
                out.CopyBox(x, y);
}

// The odd rows from the left, then the even rows back from the right.
void HorizontalDoublePass2(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int x = 1; x <= g.C; ++x)
        for (int y = 1; y <= g.R; y += 2)
            out.CopyBox(x, y);
    for (int x = g.C; x >= 1; --x)
        for (int y = 2; y <= g.R; y += 2)
            out.CopyBox(x, y);
}

void VerticalDoublePass2(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int y = 1; y <= g.R; ++y)
        for (int x = 1; x <= g.C; x += 2)
            out.CopyBox(x, y);
    for (int y = g.R; y >= 1; --y)
        for (int x = 2; x <= g.C; x += 2)
            out.CopyBox(x, y);
}

// One-pixel lines across the picture: first the top line of every box row, then the second, and so
// on, up to and including line H.
void VerticalBlind(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int s = 1; s <= g.B; ++s)
        for (int p = s - 1; p <= g.H; p += g.B) {
            const EffectRect line{0, p, g.W, p + 1};
            out.Copy(line, line);
        }
}

void HorizontalBlind(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int s = 1; s <= g.B; ++s)
        for (int p = s - 1; p <= g.W; p += g.B) {
            const EffectRect line{p, 0, p + 1, g.H};
            out.Copy(line, line);
        }
}

// Both blinds at once: each position gives its vertical line, then its horizontal one, while either
// direction is short of its end.
void DoubleBlind(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int s = 1; s <= g.B; ++s)
        for (int p = s - 1; p <= g.H || p <= g.W; p += g.B) {
            const EffectRect vertical{p, 0, p + 1, g.H};
            const EffectRect horizontal{0, p, g.W, p + 1};
            out.Copy(vertical, vertical);
            out.Copy(horizontal, horizontal);
        }
}

// ---- Stripes

namespace {

// Vertical stripes q = Round(C / stripes) columns wide, moving at once: the first, third ... down,
// the second, fourth ... up. Columns past stripes * q follow.
void VerticalStripesOf(EffectCopyList& out, int stripes) {
    const EffectGeometry& g = out.Geometry();
    const int q = RoundHalfEven(g.C, stripes);
    for (int y = 1; y <= g.R; ++y)
        for (int k = 1; k <= q; ++k)
            for (int s = 0; s < stripes; ++s)
                out.CopyBox(k + s * q, s % 2 == 0 ? y : g.R + 1 - y);
    out.CompleteGrid();
}

// Horizontal stripes q = Round(R / stripes) rows high: the first, third ... moving right, the
// second, fourth ... left. Rows past stripes * q follow.
void HorizontalStripesOf(EffectCopyList& out, int stripes) {
    const EffectGeometry& g = out.Geometry();
    const int q = RoundHalfEven(g.R, stripes);
    for (int x = 1; x <= g.C; ++x)
        for (int k = 1; k <= q; ++k)
            for (int s = 0; s < stripes; ++s)
                out.CopyBox(s % 2 == 0 ? x : g.C + 1 - x, k + s * q);
    out.CompleteGrid();
}

} // namespace

void VerticalStripes(EffectCopyList& out) {
    VerticalStripesOf(out, 4);
}

void HorizontalStripes(EffectCopyList& out) {
    HorizontalStripesOf(out, 4);
}

void VerticalBigStripes(EffectCopyList& out) {
    VerticalStripesOf(out, 2);
}

void HorizontalBigStripes(EffectCopyList& out) {
    HorizontalStripesOf(out, 2);
}

// The left half fills downwards from the top and from the middle row, the right half upwards from
// the bottom and from the middle.
void Kaleidoscope(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    const int hc = RoundHalfEven(g.C, 2);
    const int hr = RoundHalfEven(g.R, 2);
    for (int y = 1; y <= hr + 1; ++y)
        for (int k = 1; k <= hc; ++k) {
            out.CopyBox(k, y);
            out.CopyBox(k, y + hr);
            out.CopyBox(k + hc, g.R + 1 - y - hr);
            out.CopyBox(k + hc, g.R + 1 - y);
        }
    out.CompleteGrid();
}

// The middle third of the rows opens from the centre column outwards; then the upper third grows
// upwards and the lower third downwards.
void DoubleWipeOut(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    const int t = RoundHalfEven(g.R, 3);
    const int hc = RoundHalfEven(g.C, 2);
    for (int x = 1; x <= hc; ++x)
        for (int y = t; y <= 2 * t; ++y) {
            out.CopyBox(hc + 1 - x, y);
            out.CopyBox(hc + x, y);
        }
    for (int y = 1; y <= t; ++y)
        for (int x = 1; x <= g.C; ++x) {
            out.CopyBox(x, t + 1 - y);
            out.CopyBox(x, 2 * t + y);
        }
    out.CompleteGrid();
}

// The top and bottom thirds close towards the middle; then the middle band fills from both sides
// towards the centre column.
void DoubleWipeIn(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    const int t = RoundHalfEven(g.R, 3);
    const int hc = RoundHalfEven(g.C, 2);
    for (int y = 1; y <= t; ++y)
        for (int x = 1; x <= g.C; ++x) {
            out.CopyBox(x, y);
            out.CopyBox(x, g.R + 1 - y);
        }
    for (int x = 1; x <= hc + 1; ++x)
        for (int y = t; y <= 2 * t + 1; ++y) {
            out.CopyBox(x, y);
            out.CopyBox(g.C + 1 - x, y);
        }
}

// ---- Special

// Whole columns and rows in random order, drawn from one list of columns 1..C, then rows 1..R,
// which closes up after every pick.
void RandomLines(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    // Columns are entries 1..C, rows -1..-R.
    std::vector<int> lines;
    lines.reserve(static_cast<std::size_t>(g.C) + g.R);
    for (int x = 1; x <= g.C; ++x)
        lines.push_back(x);
    for (int y = 1; y <= g.R; ++y)
        lines.push_back(-y);
    while (!lines.empty()) {
        const int i = out.Pick(static_cast<int>(lines.size()));
        const int line = lines[static_cast<std::size_t>(i)];
        if (line > 0)
            out.Column(line);
        else
            out.Row(-line);
        lines.erase(lines.begin() + i);
    }
}

// Every box once in random order, drawn from a list of the boxes column by column.
void RandomBlock(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    struct Box {
        int x, y;
    };
    std::vector<Box> boxes;
    boxes.reserve(static_cast<std::size_t>(g.C) * g.R);
    for (int x = 1; x <= g.C; ++x)
        for (int y = 1; y <= g.R; ++y)
            boxes.push_back({x, y});
    while (!boxes.empty()) {
        const int i = out.Pick(static_cast<int>(boxes.size()));
        const Box box = boxes[static_cast<std::size_t>(i)];
        out.CopyBox(box.x, box.y);
        boxes.erase(boxes.begin() + i);
    }
}

// Two passes over the rows, each copying every second box, the second pass the boxes between; the
// even rows of the first pass begin at column 0, outside the picture.
void Checkerboard(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int p = 0; p <= 1; ++p)
        for (int y = 1; y <= g.R; ++y)
            for (int x = p + y % 2; x <= g.C; x += 2)
                out.CopyBox(x, y);
}

// Each band slides down from the top of the target to its own place, the bottom band first; a lower
// last band is stretched to the bands it passes through.
void ScreenDrip(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int r = g.R; r >= 1; --r)
        for (int s = 1; s <= r; ++s)
            out.Copy(g.BandRect(r), g.BandRect(s));
}

// Every 3 x 3 block of boxes fills in the same order: the centre, then clockwise from the top.
void Spray(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    struct Offset {
        int x, y;
    };
    static constexpr Offset kOffsets[] = {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3},
                                          {2, 3}, {1, 3}, {1, 2}, {1, 1}};
    for (const Offset& o : kOffsets)
        for (int x = o.x; x <= g.C; x += 3)
            for (int y = o.y; y <= g.R; y += 3)
                out.CopyBox(x, y);
}

// Rings clockwise from the top-left corner inwards, each ring's corners twice; a ring whose top row
// lies below its bottom row copies only boxes already copied or outside the picture.
void SwirlIn(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    int l = 1, t = 1, r = g.C, b = g.R;
    while (l <= r) {
        for (int x = l; x <= r; ++x)
            out.CopyBox(x, t);
        for (int y = t; y <= b; ++y)
            out.CopyBox(r, y);
        for (int x = r; x >= l; --x)
            out.CopyBox(x, b);
        for (int y = b; y >= t; --y)
            out.CopyBox(l, y);
        ++l;
        ++t;
        --r;
        --b;
    }
}

// The odd rows left to right, then the even rows right to left.
void HorizontalSnake(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int p = 1; p <= 2; ++p)
        for (int y = p; y <= g.R; y += 2) {
            if (y % 2 != 0)
                for (int x = 1; x <= g.C; ++x)
                    out.CopyBox(x, y);
            else
                for (int x = g.C; x >= 1; --x)
                    out.CopyBox(x, y);
        }
}

// The odd columns downwards, then the even columns upwards.
void VerticalSnake(EffectCopyList& out) {
    const EffectGeometry& g = out.Geometry();
    for (int p = 1; p <= 2; ++p)
        for (int x = p; x <= g.C; x += 2) {
            if (x % 2 != 0)
                for (int y = 1; y <= g.R; ++y)
                    out.CopyBox(x, y);
            else
                for (int y = g.R; y >= 1; --y)
                    out.CopyBox(x, y);
        }
}

} // namespace snedaria::patterns
