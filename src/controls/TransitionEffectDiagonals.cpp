// The patterns of the group "Diagonal": lines of boxes copied from start points that travel along
// two edges of the grid. A walker is such a start point; after each of its steps a diagonal line of
// boxes is copied from it, down-left or down-right, until the next box fails the line's bounds.
#include "controls/TransitionEffectPatterns.h"

#include <algorithm>

namespace snedaria::patterns {

namespace {

struct Walker {
    int x;
    int y;
};

// Copies box (x, y), then moves one box at a time by (dx, +1) while the next position keeps within
// the bounds. The first box is copied even when it lies outside the picture.
template <class Bounds> void DiagonalLine(EffectCopyList& out, Walker from, int dx, Bounds inBounds) {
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

// A walker of the single diagonals, which the double diagonals run two at a time: where it starts,
// how it steps, while it goes on, and the direction and bounds of its lines.
struct SingleWalker {
    Walker pos;
    void (*step)(Walker&, const EffectGeometry&);
    bool (*goesOn)(const Walker&, const EffectGeometry&);
    int dx;
    bool (*inBounds)(int x, int y, const EffectGeometry&);
};

// "Diagonal TL-BR": right along the top row from (1, 1), then down the right column; lines down-left.
SingleWalker WalkerTLBR(const EffectGeometry&) {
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

// "Diagonal BL-TR": up the left column from (1, R), then right along the top row; lines down-right.
SingleWalker WalkerBLTR(const EffectGeometry& g) {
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

// "Diagonal TR-BL": left along the top row from (C, 1), then down the left column; lines down-right.
SingleWalker WalkerTRBL(const EffectGeometry& g) {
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

// "Diagonal BR-TL": up the right column from (C, R), then left along the top row; lines down-left.
SingleWalker WalkerBRTL(const EffectGeometry& g) {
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

void Line(EffectCopyList& out, const SingleWalker& w) {
    const EffectGeometry& g = out.Geometry();
    DiagonalLine(out, w.pos, w.dx, [&](int x, int y) { return w.inBounds(x, y, g); });
}

// In each round the walker steps, then its line is copied.
void RunSingle(EffectCopyList& out, SingleWalker w) {
    const EffectGeometry& g = out.Geometry();
    while (w.goesOn(w.pos, g)) {
        w.step(w.pos, g);
        Line(out, w);
    }
}

// Both walkers run to the end of their paths; a round needs both to go on.
void RunDouble(EffectCopyList& out, SingleWalker a, SingleWalker b) {
    const EffectGeometry& g = out.Geometry();
    while (a.goesOn(a.pos, g) && b.goesOn(b.pos, g)) {
        a.step(a.pos, g);
        b.step(b.pos, g);
        Line(out, a);
        Line(out, b);
    }
}

} // namespace

void DiagonalTLBR(EffectCopyList& out) {
    RunSingle(out, WalkerTLBR(out.Geometry()));
}

void DiagonalBLTR(EffectCopyList& out) {
    RunSingle(out, WalkerBLTR(out.Geometry()));
}

void DiagonalTRBL(EffectCopyList& out) {
    RunSingle(out, WalkerTRBL(out.Geometry()));
}

void DiagonalBRTL(EffectCopyList& out) {
    RunSingle(out, WalkerBRTL(out.Geometry()));
}

void DoubleDiagonalTLBR(EffectCopyList& out) {
    RunDouble(out, WalkerTLBR(out.Geometry()), WalkerBRTL(out.Geometry()));
}

void DoubleDiagonalTRBL(EffectCopyList& out) {
    RunDouble(out, WalkerTRBL(out.Geometry()), WalkerBLTR(out.Geometry()));
}

// From column m of the top row, A runs left to (1, 1) and stays there while B runs right and down
// the right column.
void DiagonalOutTLBR(EffectCopyList& out) {
    const int C = out.Geometry().C;
    const int R = out.Geometry().R;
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

// A runs left and down the left column, B right to (C, 1) and stays there.
void DiagonalOutTRBL(EffectCopyList& out) {
    const int C = out.Geometry().C;
    const int R = out.Geometry().R;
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

// Four walkers from the four corners. W1 keeps to the top-left quarter, W2 to the bottom-right one;
// W3 and W4 draw their lines on to the picture's edge. A walker at its end goes on copying its last
// line while the others finish.
void DiagonalQuad(EffectCopyList& out) {
    const int C = out.Geometry().C;
    const int R = out.Geometry().R;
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

} // namespace snedaria::patterns
