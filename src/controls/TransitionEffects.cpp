#include "controls/TransitionEffects.h"

#include "core/Random.h"

#include <algorithm>

namespace snedaria {

const std::array<EffectInfo, kEffectCount> kEffectTable = {{
    {"No effect", "Typical"},
    {"Left To Right", "Typical"},
    {"Right To Left", "Typical"},
    {"Top To Bottom", "Typical"},
    {"Bottom To Top", "Typical"},
    {"Horizontal Wipe In", "Typical"},
    {"Horizontal Wipe Out", "Typical"},
    {"Vertical Wipe In", "Typical"},
    {"Vertical Wipe Out", "Typical"},
    {"Horizontal Interlace", "Complex"},
    {"Vertical Interlace", "Complex"},
    {"Horizontal Double Pass", "Complex"},
    {"Vertical Double Pass", "Complex"},
    {"Horizontal Double Pass 2", "Complex"},
    {"Vertical Double Pass 2", "Complex"},
    {"Vertical Blind", "Complex"},
    {"Horizontal Blind", "Complex"},
    {"Double Blind", "Complex"},
    {"Diagonal TL-BR", "Diagonal"},
    {"Diagonal BL-TR", "Diagonal"},
    {"Diagonal TR-BL", "Diagonal"},
    {"Diagonal BR-TL", "Diagonal"},
    {"Double Diagonal TL-BR", "Diagonal"},
    {"Double Diagonal TR-BL", "Diagonal"},
    {"Diagonal Out TL-BR", "Diagonal"},
    {"Diagonal Out TR-BL", "Diagonal"},
    {"Diagonal Quad", "Diagonal"},
    {"Vertical Stripes", "Stripes"},
    {"Horizontal Stripes", "Stripes"},
    {"Vertical Big Stripes", "Stripes"},
    {"Horizontal Big Stripes", "Stripes"},
    {"Kaleidoscope", "Stripes"},
    {"Double Wipe Out", "Stripes"},
    {"Double Wipe In", "Stripes"},
    {"Random Lines", "Special"},
    {"Random Block", "Special"},
    {"Checkerboard", "Special"},
    {"Screen Drip", "Special"},
    {"Spray", "Special"},
    {"Swirl In", "Special"},
    {"Horizontal Snake", "Special"},
    {"Vertical Snake", "Special"},
}};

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

namespace {

// Collects the copies of one call and remembers which boxes of the grid they reached.
class CopyList {
public:
    explicit CopyList(const EffectGeometry& g) : g_(g), reached_(static_cast<std::size_t>(g.C) * g.R) {}

    void CopyBox(int x, int y) {
        const EffectRect r = g_.BoxRect(x, y);
        copies_.push_back({r, r});
        if (x >= 1 && x <= g_.C && y >= 1 && y <= g_.R)
            reached_[Index(x, y)] = true;
    }
    void Column(int x) {
        for (int y = 1; y <= g_.R; ++y)
            CopyBox(x, y);
    }
    void Row(int y) {
        for (int x = 1; x <= g_.C; ++x)
            CopyBox(x, y);
    }
    void Copy(const EffectRect& source, const EffectRect& target) { copies_.push_back({source, target}); }

    // The boxes no copy has reached yet, row by row, left to right.
    void CompleteGrid() {
        for (int y = 1; y <= g_.R; ++y)
            for (int x = 1; x <= g_.C; ++x)
                if (!reached_[Index(x, y)])
                    CopyBox(x, y);
    }

    std::vector<EffectCopy> Take() { return std::move(copies_); }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y - 1) * g_.C + (x - 1); }

    const EffectGeometry& g_;
    std::vector<bool> reached_;
    std::vector<EffectCopy> copies_;
};

// A start point that travels along two edges of the grid; after each step a diagonal line of boxes
// is copied from it.
struct Walker {
    int x;
    int y;
};

// Copies box (x, y), then moves one box at a time by (dx, +1) while the next position keeps within
// the bounds. The first box is copied even when it lies outside the picture.
template <class Bounds> void DiagonalLine(CopyList& out, Walker from, int dx, Bounds inBounds) {
    int x = from.x;
    int y = from.y;
    out.CopyBox(x, y);
    for (;;) {
        x += dx;
        y += 1;
        if (!inBounds(x, y))
            return;
        out.CopyBox(x, y);
    }
}

constexpr int kDownLeft = -1;
constexpr int kDownRight = +1;

// The four single walkers; the double walkers run two of them side by side.
struct SingleWalker {
    Walker pos;
    void (*step)(Walker&, const EffectGeometry&);
    bool (*goesOn)(const Walker&, const EffectGeometry&);
    int dx;
    bool (*inBounds)(int x, int y, const EffectGeometry&);
};

SingleWalker Walker18(const EffectGeometry&) {
    return {{0, 1},
            [](Walker& w, const EffectGeometry& g) {
                ++w.x;
                if (w.x > g.C) {
                    w.x = g.C;
                    if (w.y < g.R)
                        ++w.y;
                }
            },
            [](const Walker& w, const EffectGeometry& g) { return w.x < g.C || w.y < g.R; },
            kDownLeft,
            [](int x, int y, const EffectGeometry& g) { return x >= 1 && y <= g.R; }};
}

SingleWalker Walker19(const EffectGeometry& g) {
    return {{1, g.R + 1},
            [](Walker& w, const EffectGeometry& g) {
                --w.y;
                if (w.y < 1) {
                    w.y = 1;
                    if (w.x < g.C)
                        ++w.x;
                }
            },
            [](const Walker& w, const EffectGeometry& g) { return w.x < g.C || w.y > 1; },
            kDownRight,
            [](int x, int y, const EffectGeometry& g) { return y <= g.R && x <= g.C; }};
}

SingleWalker Walker20(const EffectGeometry& g) {
    return {{g.C + 1, 1},
            [](Walker& w, const EffectGeometry& g) {
                --w.x;
                if (w.x < 1) {
                    w.x = 1;
                    if (w.y < g.R)
                        ++w.y;
                }
            },
            [](const Walker& w, const EffectGeometry& g) { return w.x > 1 || w.y < g.R; },
            kDownRight,
            [](int x, int y, const EffectGeometry& g) { return y <= g.R && x <= g.C; }};
}

SingleWalker Walker21(const EffectGeometry& g) {
    return {{g.C, g.R + 1},
            [](Walker& w, const EffectGeometry&) {
                --w.y;
                if (w.y < 1) {
                    w.y = 1;
                    if (w.x > 1)
                        --w.x;
                }
            },
            [](const Walker& w, const EffectGeometry&) { return w.x > 1 || w.y > 1; },
            kDownLeft,
            [](int x, int y, const EffectGeometry& g) { return y <= g.R && x >= 1; }};
}

void Line(CopyList& out, const SingleWalker& w, const EffectGeometry& g) {
    DiagonalLine(out, w.pos, w.dx, [&](int x, int y) { return w.inBounds(x, y, g); });
}

void RunSingle(CopyList& out, SingleWalker w, const EffectGeometry& g) {
    while (w.goesOn(w.pos, g)) {
        w.step(w.pos, g);
        Line(out, w, g);
    }
}

// Both walkers run to the end of their paths; a round needs both to go on.
void RunDouble(CopyList& out, SingleWalker a, SingleWalker b, const EffectGeometry& g) {
    while (a.goesOn(a.pos, g) && b.goesOn(b.pos, g)) {
        a.step(a.pos, g);
        b.step(b.pos, g);
        Line(out, a, g);
        Line(out, b, g);
    }
}

// "Diagonal Out TL-BR": from column m of the top row, A runs left to (1, 1) and stays there while B
// runs right and down the right column.
void Effect24(CopyList& out, const EffectGeometry& g) {
    const int C = g.C;
    const int R = g.R;
    const int m = std::min(C, R);
    Walker a{m + 1, 1};
    Walker b{m - 1, 1};
    while (a.x > 1 || a.y > 1 || b.x < C || b.y < R) {
        --a.x;
        if (a.x < 1) {
            a.x = 1;
            if (a.y > 1)
                --a.y;
        }
        ++b.x;
        if (b.x > C) {
            b.x = C;
            if (b.y < R)
                ++b.y;
        }
        DiagonalLine(out, a, kDownLeft, [&](int x, int y) { return x >= 1 && y <= R && x <= C; });
        DiagonalLine(out, b, kDownLeft, [&](int x, int y) { return y <= R && x >= 1 && y >= 1; });
    }
}

// "Diagonal Out TR-BL": A runs left and down the left column, B right to (C, 1) and stays there.
void Effect25(CopyList& out, const EffectGeometry& g) {
    const int C = g.C;
    const int R = g.R;
    const int m = C - std::min(C, R);
    Walker a{m + 1, 1};
    Walker b{m - 1, 1};
    while (a.x > 1 || a.y < R || b.x < C || b.y > 1) {
        --a.x;
        if (a.x < 1) {
            a.x = 1;
            if (a.y < R)
                ++a.y;
        }
        ++b.x;
        if (b.x > C) {
            b.x = C;
            if (b.y > 1)
                --b.y;
        }
        DiagonalLine(out, a, kDownRight, [&](int x, int y) { return y <= R && x >= 1 && x <= C; });
        DiagonalLine(out, b, kDownRight, [&](int x, int y) { return y <= R && y >= 1 && x <= C; });
    }
}

// "Diagonal Quad": four walkers from the four corners. W1 keeps to the top-left quarter, W2 to the
// bottom-right one; W3 and W4 draw their lines on to the picture's edge. A walker at its end goes on
// copying its last line while the others finish.
void Effect26(CopyList& out, const EffectGeometry& g) {
    const int C = g.C;
    const int R = g.R;
    const int hc = RoundHalfEven(C, 2);
    const int hr = RoundHalfEven(R, 2);
    Walker w1{0, 1};
    Walker w2{C, R + 1};
    Walker w3{C + 1, 1};
    Walker w4{1, R + 1};
    while (w1.x < hc || w1.y < hr || w2.x > hc || w2.y > hr || w3.x > hc || w3.y < hr || w4.x < hc ||
           w4.y < hr) {
        ++w1.x;
        if (w1.x > hc) {
            w1.x = hc;
            if (w1.y < hr)
                ++w1.y;
        }
        --w2.y;
        if (w2.y < hr) {
            w2.y = hr;
            if (w2.x > hc)
                --w2.x;
        }
        --w3.x;
        if (w3.x < hc) {
            w3.x = hc;
            if (w3.y < hr)
                ++w3.y;
        }
        --w4.y;
        if (w4.y < hr) {
            w4.y = hr;
            if (w4.x < C)
                ++w4.x;
        }
        DiagonalLine(out, w1, kDownLeft, [&](int x, int y) { return x >= 1 && y <= hr && x <= hc; });
        DiagonalLine(out, w2, kDownLeft, [&](int x, int y) { return y <= R && x >= hc && y >= hr; });
        DiagonalLine(out, w3, kDownRight, [&](int x, int y) { return y <= R && x >= 1 && x <= C; });
        DiagonalLine(out, w4, kDownRight, [&](int x, int y) { return y <= R && y >= 1 && x <= C; });
    }
}

int Pick(const EffectRandom& random, int n) {
    int i = random ? random(n) : RandomBelow(n);
    // A generator answering outside 0..n - 1 still picks an entry of the list.
    i %= n;
    return i < 0 ? i + n : i;
}

} // namespace

std::vector<EffectCopy> EffectCopies(int effect, int width, int height, int boxWidth,
                                     const EffectRandom& random) {
    if (effect < 0 || effect > kLastEffect)
        return {};
    const EffectGeometry g(width, height, boxWidth);
    const int B = g.B;
    const int W = g.W;
    const int H = g.H;
    const int C = g.C;
    const int R = g.R;
    CopyList out(g);

    switch (effect) {
    case 0: {
        const EffectRect whole{0, 0, std::max(width, 0), std::max(height, 0)};
        out.Copy(whole, whole);
        break;
    }
    case 1:
        for (int x = 1; x <= C; ++x)
            out.Column(x);
        break;
    case 2:
        for (int x = C; x >= 1; --x)
            out.Column(x);
        break;
    case 3:
        for (int y = 1; y <= R; ++y)
            out.Row(y);
        break;
    case 4:
        for (int y = R; y >= 1; --y)
            out.Row(y);
        break;
    case 5: {
        const int h = RoundHalfEven(C, 2);
        for (int i = 0; i <= h; ++i) {
            out.Column(i + 1);
            out.Column(C - i);
        }
        break;
    }
    case 6: {
        const int h = RoundHalfEven(C, 2);
        for (int i = h; i <= C; ++i) {
            out.Column(i);
            if (C - i >= 1)
                out.Column(C - i);
        }
        break;
    }
    case 7: {
        const int h = RoundHalfEven(R, 2);
        for (int i = 0; i <= h; ++i) {
            out.Row(i + 1);
            out.Row(R - i);
        }
        break;
    }
    case 8: {
        const int h = RoundHalfEven(R, 2);
        for (int i = h; i <= R; ++i) {
            if (R - i >= 1)
                out.Row(R - i);
            out.Row(i);
        }
        break;
    }
    case 9:
        for (int x = 1; x <= C; ++x)
            for (int y = 1; y <= R; y += 2) {
                out.CopyBox(x, y);
                if (y < R)
                    out.CopyBox(C + 1 - x, y + 1);
            }
        break;
    case 10:
        for (int y = 1; y <= R; ++y)
            for (int x = 1; x <= C; x += 2) {
                out.CopyBox(x, y);
                if (x < C)
                    out.CopyBox(x + 1, R + 1 - y);
            }
        break;
    case 11:
        for (int p = 1; p <= 2; ++p)
            for (int x = 1; x <= C; ++x)
                for (int y = p; y <= R; y += 2)
                    out.CopyBox(x, y);
        break;
    case 12:
        for (int p = 1; p <= 2; ++p)
            for (int y = 1; y <= R; ++y)
                for (int x = p; x <= C; x += 2)
                    out.CopyBox(x, y);
        break;
    case 13:
        for (int x = 1; x <= C; ++x)
            for (int y = 1; y <= R; y += 2)
                out.CopyBox(x, y);
        for (int x = C; x >= 1; --x)
            for (int y = 2; y <= R; y += 2)
                out.CopyBox(x, y);
        break;
    case 14:
        for (int y = 1; y <= R; ++y)
            for (int x = 1; x <= C; x += 2)
                out.CopyBox(x, y);
        for (int y = R; y >= 1; --y)
            for (int x = 2; x <= C; x += 2)
                out.CopyBox(x, y);
        break;
    case 15:
        for (int s = 1; s <= B; ++s)
            for (int p = s - 1; p <= H; p += B) {
                const EffectRect line{0, p, W, p + 1};
                out.Copy(line, line);
            }
        break;
    case 16:
        for (int s = 1; s <= B; ++s)
            for (int p = s - 1; p <= W; p += B) {
                const EffectRect line{p, 0, p + 1, H};
                out.Copy(line, line);
            }
        break;
    case 17:
        for (int s = 1; s <= B; ++s)
            for (int p = s - 1; p <= H || p <= W; p += B) {
                const EffectRect vertical{p, 0, p + 1, H};
                const EffectRect horizontal{0, p, W, p + 1};
                out.Copy(vertical, vertical);
                out.Copy(horizontal, horizontal);
            }
        break;
    case 18:
        RunSingle(out, Walker18(g), g);
        break;
    case 19:
        RunSingle(out, Walker19(g), g);
        break;
    case 20:
        RunSingle(out, Walker20(g), g);
        break;
    case 21:
        RunSingle(out, Walker21(g), g);
        break;
    case 22:
        RunDouble(out, Walker18(g), Walker21(g), g);
        break;
    case 23:
        RunDouble(out, Walker20(g), Walker19(g), g);
        break;
    case 24:
        Effect24(out, g);
        break;
    case 25:
        Effect25(out, g);
        break;
    case 26:
        Effect26(out, g);
        break;
    case 27: {
        const int q = RoundHalfEven(C, 4);
        for (int y = 1; y <= R; ++y)
            for (int k = 1; k <= q; ++k) {
                out.CopyBox(k, y);
                out.CopyBox(k + q, R + 1 - y);
                out.CopyBox(k + 2 * q, y);
                out.CopyBox(k + 3 * q, R + 1 - y);
            }
        out.CompleteGrid();
        break;
    }
    case 28: {
        const int q = RoundHalfEven(R, 4);
        for (int x = 1; x <= C; ++x)
            for (int k = 1; k <= q; ++k) {
                out.CopyBox(x, k);
                out.CopyBox(C + 1 - x, k + q);
                out.CopyBox(x, k + 2 * q);
                out.CopyBox(C + 1 - x, k + 3 * q);
            }
        out.CompleteGrid();
        break;
    }
    case 29: {
        const int q = RoundHalfEven(C, 2);
        for (int y = 1; y <= R; ++y)
            for (int k = 1; k <= q; ++k) {
                out.CopyBox(k, y);
                out.CopyBox(k + q, R + 1 - y);
            }
        out.CompleteGrid();
        break;
    }
    case 30: {
        const int q = RoundHalfEven(R, 2);
        for (int x = 1; x <= C; ++x)
            for (int k = 1; k <= q; ++k) {
                out.CopyBox(x, k);
                out.CopyBox(C + 1 - x, k + q);
            }
        out.CompleteGrid();
        break;
    }
    case 31: {
        const int hc = RoundHalfEven(C, 2);
        const int hr = RoundHalfEven(R, 2);
        for (int y = 1; y <= hr + 1; ++y)
            for (int k = 1; k <= hc; ++k) {
                out.CopyBox(k, y);
                out.CopyBox(k, y + hr);
                out.CopyBox(k + hc, R + 1 - y - hr);
                out.CopyBox(k + hc, R + 1 - y);
            }
        out.CompleteGrid();
        break;
    }
    case 32: {
        const int t = RoundHalfEven(R, 3);
        const int hc = RoundHalfEven(C, 2);
        for (int x = 1; x <= hc; ++x)
            for (int y = t; y <= 2 * t; ++y) {
                out.CopyBox(hc + 1 - x, y);
                out.CopyBox(hc + x, y);
            }
        for (int y = 1; y <= t; ++y)
            for (int x = 1; x <= C; ++x) {
                out.CopyBox(x, t + 1 - y);
                out.CopyBox(x, 2 * t + y);
            }
        out.CompleteGrid();
        break;
    }
    case 33: {
        const int t = RoundHalfEven(R, 3);
        const int hc = RoundHalfEven(C, 2);
        for (int y = 1; y <= t; ++y)
            for (int x = 1; x <= C; ++x) {
                out.CopyBox(x, y);
                out.CopyBox(x, R + 1 - y);
            }
        for (int x = 1; x <= hc + 1; ++x)
            for (int y = t; y <= 2 * t + 1; ++y) {
                out.CopyBox(x, y);
                out.CopyBox(C + 1 - x, y);
            }
        break;
    }
    case 34: {
        // Columns are entries 1..C, rows -1..-R.
        std::vector<int> lines;
        lines.reserve(static_cast<std::size_t>(C) + R);
        for (int x = 1; x <= C; ++x)
            lines.push_back(x);
        for (int y = 1; y <= R; ++y)
            lines.push_back(-y);
        while (!lines.empty()) {
            const int i = Pick(random, static_cast<int>(lines.size()));
            const int line = lines[static_cast<std::size_t>(i)];
            if (line > 0)
                out.Column(line);
            else
                out.Row(-line);
            lines.erase(lines.begin() + i);
        }
        break;
    }
    case 35: {
        std::vector<Walker> boxes;
        boxes.reserve(static_cast<std::size_t>(C) * R);
        for (int x = 1; x <= C; ++x)
            for (int y = 1; y <= R; ++y)
                boxes.push_back({x, y});
        while (!boxes.empty()) {
            const int i = Pick(random, static_cast<int>(boxes.size()));
            out.CopyBox(boxes[static_cast<std::size_t>(i)].x, boxes[static_cast<std::size_t>(i)].y);
            boxes.erase(boxes.begin() + i);
        }
        break;
    }
    case 36:
        for (int p = 0; p <= 1; ++p)
            for (int y = 1; y <= R; ++y)
                for (int x = p + y % 2; x <= C; x += 2)
                    out.CopyBox(x, y);
        break;
    case 37:
        for (int r = R; r >= 1; --r)
            for (int s = 1; s <= r; ++s)
                out.Copy(g.BandRect(r), g.BandRect(s));
        break;
    case 38: {
        static constexpr Walker kOffsets[] = {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3},
                                              {2, 3}, {1, 3}, {1, 2}, {1, 1}};
        for (const Walker& o : kOffsets)
            for (int x = o.x; x <= C; x += 3)
                for (int y = o.y; y <= R; y += 3)
                    out.CopyBox(x, y);
        break;
    }
    case 39: {
        int l = 1, t = 1, r = C, b = R;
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
        break;
    }
    case 40:
        for (int p = 1; p <= 2; ++p)
            for (int y = p; y <= R; y += 2) {
                if (y % 2 != 0)
                    for (int x = 1; x <= C; ++x)
                        out.CopyBox(x, y);
                else
                    for (int x = C; x >= 1; --x)
                        out.CopyBox(x, y);
            }
        break;
    case 41:
        for (int p = 1; p <= 2; ++p)
            for (int x = p; x <= C; x += 2) {
                if (x % 2 != 0)
                    for (int y = 1; y <= R; ++y)
                        out.CopyBox(x, y);
                else
                    for (int y = R; y >= 1; --y)
                        out.CopyBox(x, y);
            }
        break;
    }
    return out.Take();
}

} // namespace snedaria
