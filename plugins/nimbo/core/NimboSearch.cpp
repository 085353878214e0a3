// Nimbo's searches. The midgame and exact searches run as alpha-beta searches with full
// windows on bitboards, best-looking moves first: a node whose minimax value lies on its side
// of the parent's bound gets exactly that value, as with the one-bound search the engine was
// first written with, so every root move that can beat the best so far is valued the same and
// the root walk, the KMH scores and the progress texts do not change. The one-bound search
// itself stays for the win/loss/draw phase (whose magnitudes depend on where it cuts) and for
// the rare inputs the fast search cannot stand in for (see MidgameSearch).
#include "plugins/nimbo/core/NimboSearch.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/Layouts.h"
#include "engine/Position.h"
#include "model/SquareText.h"
#include "model/UiText.h"
#include "plugins/nimbo/core/CNimboEval.h"
#include "plugins/nimbo/core/NimboBoard.h"

namespace orvalis::nimbo {

using engine::CBlackWhite;

namespace {
constexpr int kNoBest = 10000;  // the starting best of a midgame node, and "no bound"
constexpr int kGameWon = 9999;

// The node count of the benchmarks. Relaxed loads and stores keep it free of data races when
// two searches overlap (each plug-in instance or test may search on a thread of its own) at the
// cost of a plain add: overlapping searches may then lose counts, which only the benchmarks read.
std::atomic<std::uint64_t> g_nodes{0};

inline void CountNode() {
    g_nodes.store(g_nodes.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// The list of the child that played entry j: the last entry takes j's place.
inline void ChildList(const EmptyList& parent, int j, EmptyList& child) {
    const int count = parent.m_count - 1;
    std::memcpy(child.m_squares, parent.m_squares, static_cast<std::size_t>(count));
    child.m_squares[j] = parent.m_squares[count];
    child.m_count = count;
}

// WldSearch and ExactSearch differ only in the starting best of a node.
template <int kStart>
int EndgameSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed) {
    CountNode();
    BookBoard child;
    if (list.m_count == 1) {
        const int square = list.m_squares[0];
        if (MakeMove(board, child, square, side) || MakeMove(board, child, square, -side))
            return DiscSum(child);
        return DiscSum(board);
    }
    EmptyList childList;
    bool moved = false;
    int best = side == 1 ? -kStart : kStart;
    for (int j = 0; j < list.m_count; ++j) {
        if (!MakeMove(board, child, list.m_squares[j], side)) continue;
        moved = true;
        ChildList(list, j, childList);
        const int v = EndgameSearch<kStart>(child, childList, -side, best, 0);
        if (side == 1 ? v > best : v < best) {
            if (side == 1 ? v >= bound : v <= bound) return v;
            best = v;
        }
    }
    if (moved) return best;
    if (passed == 1) return DiscSum(board);
    return EndgameSearch<kStart>(board, list, -side, best, 1);
}

// The one-bound midgame search (list order, boards copied at every move).
int BoundMidgameSearch(const BookBoard& board, const EmptyList& list, int side, int bound,
                       int depth, int passed) {
    CountNode();
    // A negative depth never comes from the settings (the depth is at least 3), but would
    // otherwise search on to the end of the game; it is treated as a leaf like 0.
    if (depth <= 0) return Evaluate(board);
    BookBoard child;
    EmptyList childList;
    bool moved = false;
    int best = side == 1 ? -kNoBest : kNoBest;
    for (int j = 0; j < list.m_count; ++j) {
        if (!MakeMove(board, child, list.m_squares[j], side)) continue;
        moved = true;
        ChildList(list, j, childList);
        const int v = BoundMidgameSearch(child, childList, -side, best, depth - 1, 0);
        if (side == 1 ? v > best : v < best) {
            if (side == 1 ? v >= bound : v <= bound) return v;
            best = v;
        }
    }
    if (moved) return best;
    // The pass costs a ply and is searched without a cut-off (best is still untouched).
    if (passed == 0) return BoundMidgameSearch(board, list, -side, best, depth - 1, 1);
    const int sum = DiscSum(board);
    return sum > 0 ? kGameWon : sum < 0 ? -kGameWon : 0;
}

// True when the fast searches may stand in for the one-bound ones: every square holds 1, -1
// or 0, every other cell is a border cell, and the list holds each empty square once.
bool FitsTheFastSearch(const BookBoard& board, const EmptyList& list) {
    std::uint64_t empties = 0;
    for (int cell = 0; cell < 91; ++cell) {
        const int value = board.cells[static_cast<std::size_t>(cell)];
        if (!IsBookSquare(cell)) {
            if (value != BOOK_BORDER) return false;
        } else if (value == 0) {
            empties |= engine::SquareBit(engine::SquareOfBookCell(cell));
        } else if (value != 1 && value != -1) {
            return false;
        }
    }
    if (list.m_count != std::popcount(empties)) return false;
    std::uint64_t listed = 0;
    for (int j = 0; j < list.m_count; ++j)
        listed |= engine::SquareBit(engine::SquareOfBookCell(list.m_squares[j]));
    return listed == empties;
}

// The moves of a node in the order they are searched (at most one per empty square).
struct CMoveOrder {
    std::uint64_t m_move[64];
    int m_key[64];
    int m_count = 0;

    void Add(std::uint64_t move, int key) {
        int k = m_count++;
        while (k > 0 && m_key[k - 1] < key) {
            m_move[k] = m_move[k - 1];
            m_key[k] = m_key[k - 1];
            --k;
        }
        m_move[k] = move;
        m_key[k] = key;
    }
};

// Alpha-beta on the position layer's bitboards, with its move rule. Values are those of the
// one-bound search: a black node starts from -10000 and a white one from 10000 (so no node reports
// beyond them by its own moves), a pass costs a ply and hands the window on, and a finished game is
// +-9999 or 0. The result is the node's value when that lies inside (alpha, beta), at most alpha or
// at least beta otherwise.
class CFastSearch {
public:
    int Midgame(const CBlackWhite& bits, int side, int alpha, int beta, int depth, bool passed) {
        CountNode();
        if (depth <= 0) return Leaf(bits);
        const std::uint64_t own = side == 1 ? bits.black : bits.white;
        const std::uint64_t other = side == 1 ? bits.white : bits.black;
        std::uint64_t moves = engine::LegalMoves(own, other);
        if (moves == 0) {
            if (!passed) return Midgame(bits, -side, alpha, beta, depth - 1, true);
            const int sum = std::popcount(bits.black) - std::popcount(bits.white);
            return sum > 0 ? kGameWon : sum < 0 ? -kGameWon : 0;
        }
        CMoveOrder order;
        if (depth >= 3) {
            // Best static value for the mover first; deeper subtrees repay the evaluations.
            for (; moves != 0; moves &= moves - 1) {
                const std::uint64_t move = moves & (~moves + 1);
                const CBlackWhite child = Play(side, own, other, move);
                order.Add(move, side * Leaf(child));
            }
        } else {
            for (; moves != 0; moves &= moves - 1) order.Add(moves & (~moves + 1), 0);
        }
        int best = side == 1 ? -kNoBest : kNoBest;
        for (int k = 0; k < order.m_count; ++k) {
            const CBlackWhite child = Play(side, own, other, order.m_move[k]);
            const int v = Midgame(child, -side, alpha, beta, depth - 1, false);
            if (side == 1) {
                if (v > best) {
                    best = v;
                    if (best >= beta) return best;
                    alpha = std::max(alpha, best);
                }
            } else if (v < best) {
                best = v;
                if (best <= alpha) return best;
                beta = std::min(beta, best);
            }
        }
        return best;
    }

    // The exact disc difference, as ExactSearch; black nodes start from -64, white ones
    // from 64, which no result passes.
    int Exact(const CBlackWhite& bits, int side, int alpha, int beta, bool passed) {
        CountNode();
        const std::uint64_t own = side == 1 ? bits.black : bits.white;
        const std::uint64_t other = side == 1 ? bits.white : bits.black;
        std::uint64_t moves = engine::LegalMoves(own, other);
        if (moves == 0) {
            if (passed) return std::popcount(bits.black) - std::popcount(bits.white);
            return Exact(bits, -side, alpha, beta, true);
        }
        CMoveOrder order;
        const int empties = 64 - std::popcount(bits.black | bits.white);
        for (; moves != 0; moves &= moves - 1) {
            const std::uint64_t move = moves & (~moves + 1);
            int key = 0;
            if (empties > 5) {
                // Fewest replies first.
                const CBlackWhite child = Play(side, own, other, move);
                const std::uint64_t childOwn = side == 1 ? child.white : child.black;
                const std::uint64_t childOther = side == 1 ? child.black : child.white;
                key = -std::popcount(engine::LegalMoves(childOwn, childOther));
            }
            order.Add(move, key);
        }
        int best = side == 1 ? -64 : 64;
        for (int k = 0; k < order.m_count; ++k) {
            const CBlackWhite child = Play(side, own, other, order.m_move[k]);
            const int v = Exact(child, -side, alpha, beta, false);
            if (side == 1) {
                if (v > best) {
                    best = v;
                    if (best >= beta) return best;
                    alpha = std::max(alpha, best);
                }
            } else if (v < best) {
                best = v;
                if (best <= alpha) return best;
                beta = std::min(beta, best);
            }
        }
        return best;
    }

private:
    static CBlackWhite Play(int side, std::uint64_t own, std::uint64_t other, std::uint64_t move) {
        const std::uint64_t flips = engine::Flips(std::countr_zero(move), own, other);
        const std::uint64_t mover = own | flips | move;
        const std::uint64_t rest = other & ~flips;
        return side == 1 ? CBlackWhite{mover, rest} : CBlackWhite{rest, mover};
    }

    // The evaluation reads the cells; only the 64 squares change between leaves.
    int Leaf(const CBlackWhite& bits) {
        engine::ToBookCells(m_board.cells.data(), bits);
        return m_eval.Evaluate(m_board, bits.black, bits.white);
    }

    CNimboEval m_eval;
    BookBoard m_board = EmptyBookBoard();
};

// The window of a node whose parent hands it `bound`: a black node is cut at bound and
// above, a white one at bound and below.
constexpr int kOpen = INT_MAX / 2;
inline int AlphaOf(int side, int bound) {
    return side == 1 ? -kOpen : bound;
}
inline int BetaOf(int side, int bound) {
    return side == 1 ? bound : kOpen;
}

void Show(const NimboProgress& progress, const char* text) {
    if (progress) progress(text);
}

}  // namespace

std::uint64_t NimboNodeCount() {
    return g_nodes.load(std::memory_order_relaxed);
}

void ResetNimboNodeCount() {
    g_nodes.store(0, std::memory_order_relaxed);
}

EmptyList BuildEmptyList(const BookBoard& board) {
    EmptyList list;
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) {
            const int square = BookSquare(column, row);
            if (board.cells[square] == 0)
                list.m_squares[list.m_count++] = static_cast<std::int8_t>(square);
        }
    return list;
}

int MidgameSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int depth,
                  int passed) {
    if (depth <= 0) {
        CountNode();
        return Evaluate(board);
    }
    if (!FitsTheFastSearch(board, list))
        return BoundMidgameSearch(board, list, side, bound, depth, passed);
    CFastSearch search;
    const int v = search.Midgame(engine::FromBookCells(board.cells.data()), side,
                                 AlphaOf(side, bound), BetaOf(side, bound), depth, passed != 0);
    // Only evaluations of 10000 or more either way can bring a value to +-10000 or beyond;
    // how far beyond then depends on where the one-bound search cuts, so it answers itself.
    if (v <= -kNoBest || v >= kNoBest)
        return BoundMidgameSearch(board, list, side, bound, depth, passed);
    return v;
}

int WldSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed) {
    return EndgameSearch<1>(board, list, side, bound, passed);
}

int ExactSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed) {
    if (!FitsTheFastSearch(board, list)) return EndgameSearch<64>(board, list, side, bound, passed);
    CFastSearch search;
    return search.Exact(engine::FromBookCells(board.cells.data()), side, AlphaOf(side, bound),
                        BetaOf(side, bound), passed != 0);
}

int KmhDepth(int empties, const CNimboSearchSettings& settings) {
    if (empties > settings.m_kansakiDepth && empties <= settings.m_hisshoDepth)
        return settings.m_depth + 1;
    return 3;
}

void KmhOrder(const BookBoard& board, EmptyList& list, const CNimboSearchSettings& settings,
              const NimboProgress& progress) {
    const int depth = KmhDepth(list.m_count, settings);
    char text[64];
    std::snprintf(text, sizeof text, UiText("NimboSearch", "KMH(depth = %d) を実行中...").c_str(),
                  depth);
    Show(progress, text);

    int score[64];
    BookBoard child;
    EmptyList childList;
    for (int j = 0; j < list.m_count; ++j) {
        if (MakeMove(board, child, list.m_squares[j], 1)) {
            ChildList(list, j, childList);
            score[j] = MidgameSearch(child, childList, -1, -kNoBest, depth, 0);
        } else {
            score[j] = -kNoBest;
        }
    }
    // Selection sort, highest first; the first of equal scores is taken. Once an illegal
    // move (-10000) reaches position k only illegal moves remain.
    for (int k = 0; k + 1 < list.m_count; ++k) {
        int top = k;
        for (int i = k + 1; i < list.m_count; ++i)
            if (score[i] > score[top]) top = i;
        std::swap(score[k], score[top]);
        std::swap(list.m_squares[k], list.m_squares[top]);
        if (score[k] == -kNoBest) break;
    }
}

CNimboMove ThinkMove(const BookBoard& board, const EmptyList& list,
                     const CNimboSearchSettings& settings, const NimboProgress& progress) {
    enum class CPhase { Exact, Wld, Midgame };
    const int n = list.m_count;
    const CPhase phase = n <= settings.m_kansakiDepth  ? CPhase::Exact
                         : n <= settings.m_hisshoDepth ? CPhase::Wld
                                                       : CPhase::Midgame;
    const int depth = settings.m_depth + (n <= settings.m_hisshoDepth + 14 ? 1 : 0);

    CNimboMove move;
    bool chosen = false;
    int best = -kNoBest;
    BookBoard child;
    EmptyList childList;
    char text[128];
    for (int j = 0; j < n; ++j) {
        const int square = list.m_squares[j];
        if (!MakeMove(board, child, square, 1)) continue;
        if (phase == CPhase::Midgame && settings.m_maemukiCut && j >= 5) continue;
        const char letter = ColumnLetter(BookSquareX(square));
        const int row = BookSquareY(square);
        if (!chosen) {
            if (phase == CPhase::Exact)
                std::snprintf(text, sizeof text,
                              UiText("NimboSearch", "%c%d から読み切りを開始します. ").c_str(),
                              letter, row);
            else if (phase == CPhase::Wld)
                std::snprintf(text, sizeof text,
                              UiText("NimboSearch", "%c%d から必勝先読みを開始します. ").c_str(),
                              letter, row);
            else
                std::snprintf(
                    text, sizeof text,
                    UiText("NimboSearch", "%c%d から探索を開始します. (depth = %d)").c_str(),
                    letter, row, depth);
        } else {
            std::snprintf(text, sizeof text,
                          UiText("NimboSearch", "%c%d を調べています. [%+d %c%d]").c_str(), letter,
                          row, best, ColumnLetter(BookSquareX(move.m_square)),
                          BookSquareY(move.m_square));
        }
        Show(progress, text);

        ChildList(list, j, childList);
        const int v = phase == CPhase::Exact ? ExactSearch(child, childList, -1, best, 0)
                      : phase == CPhase::Wld ? WldSearch(child, childList, -1, best, 0)
                                             : MidgameSearch(child, childList, -1, best, depth, 0);
        if (!chosen || v > best) {
            chosen = true;
            move.m_square = square;
            best = v;
            if (phase == CPhase::Wld && v > 0) break;
        }
    }
    if (!chosen) return move;
    move.m_value = phase == CPhase::Exact ? best * 100 : phase == CPhase::Wld ? best * 9999 : best;
    return move;
}

}  // namespace orvalis::nimbo
