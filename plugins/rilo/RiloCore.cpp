// Rilo's search and evaluation. A position is held as two bit masks whose bit numbers are the
// board's byte indices (column * 8 + row), so move generation, flipping and the end-of-game
// test cost a few dozen instructions; the search itself follows RiloCore.h step by step.
#include "plugins/rilo/RiloCore.h"

#include <bit>
#include <cstdint>

namespace orvalis::rilo {

namespace {

using Bits = std::uint64_t;

constexpr int kInfinity = 10000;

constexpr Bits Bit(int square) {
    return Bits{1} << square;
}

// Row 1 and row 8 of every column. A line that changes row never runs through them: their
// stones end a line, they are never flanked along it.
constexpr Bits kEdgeRows = 0x8181818181818181ULL;
// a1 a2 b1 b2, a7 a8 b7 b8, g1 g2 h1 h2, g7 g8 h7 h8: rows 1, 2, 7, 8 of columns a, b, g, h.
constexpr Bits kCornerBlocks = 0xC3C300000000C3C3ULL;

// The four edges, each from one corner to the other: row 1, row 8, column a, column h.
struct CEdge {
    int m_first;
    int m_step;
};
constexpr CEdge kEdges[4] = {{0, 8}, {7, 8}, {0, 1}, {56, 1}};

constexpr Bits EdgeMask(const CEdge& edge) {
    Bits mask = 0;
    for (int i = 0; i < 8; ++i) mask |= Bit(edge.m_first + i * edge.m_step);
    return mask;
}
constexpr Bits kEdgeMasks[4] = {EdgeMask(kEdges[0]), EdgeMask(kEdges[1]), EdgeMask(kEdges[2]),
                                EdgeMask(kEdges[3])};
constexpr Bits kCorners = Bit(0) | Bit(7) | Bit(56) | Bit(63);

// +1 is the next row, +8 the next column.
template <int S>
constexpr Bits Shift(Bits x) {
    if constexpr (S > 0)
        return x << S;
    else
        return x >> -S;
}

// The portable build has no popcount instruction and std::popcount becomes a library call;
// this is a dozen inline operations.
constexpr int Count(Bits x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Squares beyond a run of `run` stones flanked by `mover`, in direction S and in direction -S
// (the run may be six stones long: two single steps, then two double steps).
template <int S>
Bits MovesAlongBoth(Bits mover, Bits run) {
    Bits up = run & Shift<S>(mover);
    Bits down = run & Shift<-S>(mover);
    up |= run & Shift<S>(up);
    down |= run & Shift<-S>(down);
    const Bits upPairs = run & Shift<S>(run);
    const Bits downPairs = run & Shift<-S>(run);
    up |= upPairs & Shift<2 * S>(up);
    down |= downPairs & Shift<-2 * S>(down);
    up |= upPairs & Shift<2 * S>(up);
    down |= downPairs & Shift<-2 * S>(down);
    return Shift<S>(up) | Shift<-S>(down);
}

Bits LegalMoves(Bits mover, Bits other) {
    const Bits inner = other & ~kEdgeRows;
    const Bits moves = MovesAlongBoth<1>(mover, inner) | MovesAlongBoth<8>(mover, other) |
                       MovesAlongBoth<7>(mover, inner) | MovesAlongBoth<9>(mover, inner);
    return moves & ~(mover | other);
}

template <int S>
Bits FlipsAlong(Bits mover, Bits run, Bits move) {
    Bits flipped = 0;
    Bits x = Shift<S>(move);
    while (x & run) {
        flipped |= x;
        x = Shift<S>(x);
    }
    return (x & mover) ? flipped : 0;
}

Bits Flips(Bits mover, Bits other, Bits move) {
    const Bits inner = other & ~kEdgeRows;
    return FlipsAlong<1>(mover, inner, move) | FlipsAlong<-1>(mover, inner, move) |
           FlipsAlong<8>(mover, other, move) | FlipsAlong<-8>(mover, other, move) |
           FlipsAlong<7>(mover, inner, move) | FlipsAlong<-7>(mover, inner, move) |
           FlipsAlong<9>(mover, inner, move) | FlipsAlong<-9>(mover, inner, move);
}

// Length of the run of stones of the corner's color that starts at the edge's corner,
// signed: positive for own, negative for opponent, 0 for an empty corner.
int RunFromCorner(Bits own, Bits opp, int corner, int step) {
    const Bits stones = (own & Bit(corner)) ? own : (opp & Bit(corner)) ? opp : 0;
    if (stones == 0) return 0;
    int length = 0;
    for (int i = 0, sq = corner; i < 8 && (stones & Bit(sq)); ++i, sq += step) ++length;
    return stones == own ? length : -length;
}

int EdgeTerm(Bits own, Bits opp) {
    int e = 0;
    for (int i = 0; i < 4; ++i) {
        const Bits mask = kEdgeMasks[i];
        if (((own | opp) & mask) == mask) {
            e += Count(own & mask) - Count(opp & mask);
        } else {
            const int first = kEdges[i].m_first, step = kEdges[i].m_step;
            e += RunFromCorner(own, opp, first, step);
            e += RunFromCorner(own, opp, first + 7 * step, -step);
        }
    }
    return e;
}

int EvalBits(Bits own, Bits opp) {
    const Bits ownMoves = LegalMoves(own, opp) & ~kCornerBlocks;
    const Bits oppMoves = LegalMoves(opp, own) & ~kCornerBlocks;
    const int mobility = 3 * Count(ownMoves & ~oppMoves) - 3 * Count(oppMoves & ~ownMoves) -
                         Count(ownMoves & oppMoves);
    const int k = Count(own);
    const Bits empty = ~(own | opp);

    int corners = 0, edges = 0;
    if ((own | opp) & kCorners) {
        corners = Count(own & kCorners) - Count(opp & kCorners);
        edges = EdgeTerm(own, opp);
    }
    // Each empty corner moved onto its X-square, and each empty square next to a C-square
    // along the edge moved onto that C-square.
    const Bits xOfEmptyCorners = ((empty & Bit(0)) << 9) | ((empty & Bit(7)) << 7) |
                                 ((empty & Bit(56)) >> 7) | ((empty & Bit(63)) >> 9);
    const int xSquares = Count(opp & xOfEmptyCorners) - Count(own & xOfEmptyCorners);
    const Bits cOfEmptyBeyond =
        ((empty & (Bit(16) | Bit(23))) >> 8) | ((empty & (Bit(40) | Bit(47))) << 8) |
        ((empty & (Bit(2) | Bit(58))) >> 1) | ((empty & (Bit(5) | Bit(61))) << 1);
    const int cSquares = -Count(own & cOfEmptyBeyond);

    int value = 30 * (corners + xSquares + cSquares) + 50 * edges + 2 * mobility - k;
    if (k <= 2) value -= 1000;
    return value;
}

// Own and opponent stones are kept apart from the side to move because every value is seen
// from the own color.
template <bool kOwnToMove>
void Search(Bits own, Bits opp, int& A, int& B, int depth, int* move) {
    const Bits mover = kOwnToMove ? own : opp;
    const Bits other = kOwnToMove ? opp : own;
    const auto finish = [&] {
        const int k = Count(own), o = Count(opp);
        A = k > o ? k + 9935 : k == o ? 9000 : k - 9999;
    };
    // Most leaves of the search to the end are full boards: no need to look for moves there.
    if ((own | opp) == ~Bits{0}) {
        finish();
        return;
    }
    Bits moves = LegalMoves(mover, other);

    if (moves == 0) {
        if (LegalMoves(other, mover) == 0) {
            finish();
            return;
        }
        // A pass: the next node starts on a full window.
        A = kOwnToMove ? -kInfinity : kInfinity;
        B = kOwnToMove ? kInfinity : -kInfinity;
        Search<!kOwnToMove>(own, opp, A, B, depth - 1, nullptr);
        return;
    }

    // The children are made one at a time, from the last legal square of the column-major
    // scan back to the first: the order of a list built by putting each new child at the
    // front. No list is kept and nothing is allocated, so a search cannot run out of memory.
    auto nextChild = [&](Bits& childOwn, Bits& childOpp) {
        const int square = 63 - std::countl_zero(moves);
        const Bits m = Bit(square);
        moves &= ~m;
        const Bits flipped = Flips(mover, other, m);
        const Bits moverAfter = mover | m | flipped;
        const Bits otherAfter = other & ~flipped;
        childOwn = kOwnToMove ? moverAfter : otherAfter;
        childOpp = kOwnToMove ? otherAfter : moverAfter;
        return square;
    };

    if (depth <= 0) {
        while (moves) {
            Bits childOwn, childOpp;
            const int square = nextChild(childOwn, childOpp);
            const int e = EvalBits(childOwn, childOpp);
            if constexpr (kOwnToMove) {
                if (e >= A) {
                    B = kInfinity;
                } else if (e > B) {
                    B = e;
                    if (move) *move = square;
                }
            } else {
                if (e <= A) {
                    B = -kInfinity;
                } else if (e < B) {
                    B = e;
                    if (move) *move = square;
                }
            }
        }
        if constexpr (kOwnToMove) {
            if (B < A) A = B;
        } else {
            if (B > A) A = B;
        }
        return;
    }

    int e = kOwnToMove ? -kInfinity : kInfinity;
    while (moves) {
        Bits childOwn, childOpp;
        const int square = nextChild(childOwn, childOpp);
        int childB = kOwnToMove ? kInfinity : -kInfinity;
        // The child's value lands in this node's B, which the next child receives as its A.
        Search<!kOwnToMove>(childOwn, childOpp, B, childB, depth - 1, nullptr);
        const int result = B;
        if constexpr (kOwnToMove) {
            if (result >= A) {
                e = kInfinity;
            } else if (result > e) {
                e = result;
                if (move) *move = square;
            }
        } else {
            if (result <= A) {
                e = -kInfinity;
            } else if (result < e) {
                e = result;
                if (move) *move = square;
            }
        }
    }
    if constexpr (kOwnToMove) {
        if (e < A) A = e;
    } else {
        if (e > A) A = e;
    }
}

struct CPosition {
    Bits m_own = 0;
    Bits m_opp = 0;
};

CPosition ToPosition(const unsigned char* board, int own, int opponent) {
    CPosition p;
    for (int i = 0; i < 64; ++i) {
        if (board[i] == own)
            p.m_own |= Bit(i);
        else if (board[i] == opponent)
            p.m_opp |= Bit(i);
    }
    return p;
}

}  // namespace

std::uint64_t RiloLegalMoves(std::uint64_t mover, std::uint64_t other) {
    return LegalMoves(mover, other);
}

std::uint64_t RiloFlips(std::uint64_t mover, std::uint64_t other, int square) {
    return Flips(mover, other, Bit(square));
}

int RiloSearchDepth(int stones) {
    return stones >= 54 ? 10 : stones >= 42 ? 4 : 3;
}

int RiloEval(const unsigned char* board, int own, int opponent) {
    const CPosition p = ToPosition(board, own, opponent);
    return EvalBits(p.m_own, p.m_opp);
}

void RiloSearch(const unsigned char* board, int side, int& A, int& B, int depth, int own,
                int opponent, int* move) {
    const CPosition p = ToPosition(board, own, opponent);
    if (side == own)
        Search<true>(p.m_own, p.m_opp, A, B, depth, move);
    else
        Search<false>(p.m_own, p.m_opp, A, B, depth, move);
}

CRiloVerdict RiloVerdictFor(int value) {
    if (value == 9000 || value <= -50) return CRiloVerdict::Losing;
    if (value <= -25) return CRiloVerdict::Behind;
    if (value >= 150) return CRiloVerdict::Winning;
    if (value >= 40) return CRiloVerdict::Ahead;
    return CRiloVerdict::Even;
}

std::string_view RiloVerdictText(CRiloVerdict verdict) {
    switch (verdict) {
        case CRiloVerdict::Losing:
            return "敗勢";
        case CRiloVerdict::Behind:
            return "不利";
        case CRiloVerdict::Even:
            return "互角";
        case CRiloVerdict::Ahead:
            return "有利";
        case CRiloVerdict::Winning:
            return "勝勢";
    }
    return "互角";
}

CRiloAnswer RiloThink(const unsigned char* board, int opponent, int own) {
    const CPosition p = ToPosition(board, own, opponent);
    CRiloAnswer answer{kRiloNoMove, 0, RiloSearchDepth(Count(p.m_own | p.m_opp)),
                       CRiloVerdict::Even};
    int A = kInfinity, B = -kInfinity;
    Search<true>(p.m_own, p.m_opp, A, B, answer.depth, &answer.square);
    answer.value = A;
    answer.verdict = RiloVerdictFor(A);
    return answer;
}

}  // namespace orvalis::rilo
