// Pelko's searches: the literal negamax with make/undo on one board, the chain of empty
// squares and the ordering passes.
#include "plugins/pelko/core/PelkoSearch.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/Layouts.h"
#include "engine/Position.h"
#include "model/SquareText.h"
#include "model/UiText.h"
#include "plugins/pelko/core/PelkoSolver.h"

namespace orvalis::pelko {

namespace {

// Picks black's move by negamax with alpha-beta on one shared board that is changed in place.
// PelkoSearch reads the number of empty squares off the chain that Start built, so Start has to
// come first; it may run ordering passes and then calls MidRoot or EndRoot, which leave the
// replies to MidNode or EndNode. Each level flips stones, fills the square and unlinks its node,
// and undoes all this before the next move, so board, flip stack and chain are restored when a
// call returns. Values are for the side to move and change sign between levels.
constexpr int kWipeoutMid = 640000;
// One disc outweighs the root window of 9999, so a finished game won by any margin cuts off at
// once; a wipeout counts as 64 such discs.
constexpr int kDiscMid = 10000;
constexpr int kWipeoutEnd = 64;
// The best value a root walk starts from.
constexpr int kRootFloor = -9999;

// Line = square, then the child's line (as far as it fits).
void Prepend(PelkoLine& line, int square, const PelkoLine& child) {
    line[0] = static_cast<std::uint8_t>(square);
    // Bytes after the child's closing 0 are copied too and mean nothing, so readers stop at the
    // first 0.
    std::memcpy(line.data() + 1, child.data(), line.size() - 1);
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

struct CStoneCount {
    int m_black = 0;
    int m_white = 0;
    int m_empty = 0;
};

CStoneCount CountStones(const BookBoard& board) {
    CStoneCount count;
    for (int square = 10; square <= 80; ++square) {
        switch (board.cells[square]) {
            case BOOK_BLACK:
                ++count.m_black;
                break;
            case BOOK_WHITE:
                ++count.m_white;
                break;
            case BOOK_EMPTY:
                ++count.m_empty;
                break;
            default:
                break;
        }
    }
    return count;
}

}  // namespace

// Numbers the empty squares 1, 2, 3 and so on in the given order and closes the list through head
// node 0: with three of them the links run 0, 1, 2, 3, 0.
void EmptyChain::Build(const BookBoard& board, const std::array<int, 64>& order) {
    m_count = 0;
    int last = 0;
    for (int square : order) {
        if (board.cells[square] != BOOK_EMPTY) continue;
        const int node = ++m_count;
        m_nodes[node] = {square, last, 0};
        m_nodes[last].m_next = node;
        last = node;
    }
    m_nodes[0].m_square = 0;
    m_nodes[0].m_prev = last;
    // On a full board the loop never sets the head's link, and First would return an old node.
    if (m_count == 0) m_nodes[0].m_next = 0;
}

// A line c4 e3 gives c4, e3, then a1, a8 and the rest of StaticOrder. Occupied squares may remain,
// since Build drops them.
std::array<int, 64> MergeOrder(const PelkoLine& line, const std::array<int, 64>& order) {
    std::array<int, 64> merged{};
    bool taken[91] = {};
    int size = 0;
    for (std::uint8_t square : line) {
        if (square == 0) break;
        // A line never repeats a square; a stray one would only be skipped.
        if (square >= 91 || taken[square] || size == 64) continue;
        taken[square] = true;
        merged[size++] = square;
    }
    for (int square : order) {
        if (size == 64) break;
        if (taken[square]) continue;
        taken[square] = true;
        merged[size++] = square;
    }
    return merged;
}

void CPelkoEngine::Start(const BookBoard& board) {
    m_board = board;
    m_flips.Clear();
    m_chain.Build(m_board, StaticOrder);
}

// Tries each legal move one ply deep, with ties going to the earlier one. Only the squares of two
// nodes are swapped and the links stay, so a second swap undoes it.
int CPelkoEngine::PreOrder(int side) {
    const int first = m_chain.First();
    int best = 0;
    int bestScore = 0;
    for (int node = first; node != 0; node = m_chain.m_nodes[node].m_next) {
        const int square = m_chain.m_nodes[node].m_square;
        const int k = MakeMoveInPlace(m_board, m_flips, square, side);
        if (k == 0) continue;
        m_board.cells[square] = static_cast<std::int8_t>(side);
        const int score = Evaluate() * side;
        UndoMove(m_board, m_flips, k, -side);
        m_board.cells[square] = BOOK_EMPTY;
        if (best == 0 || score > bestScore) {
            best = node;
            bestScore = score;
        }
    }
    if (best == 0 || best == first) return 0;
    std::swap(m_chain.m_nodes[first].m_square, m_chain.m_nodes[best].m_square);
    return best;
}

void CPelkoEngine::UndoPreOrder(int node) {
    if (node == 0) return;
    // The chain's nodes are all back in place, so its first node is the one exchanged.
    std::swap(m_chain.m_nodes[m_chain.First()].m_square, m_chain.m_nodes[node].m_square);
}

// Returns alpha when no move beats it, and the move's own value on a cutoff. The leftmost flag
// follows the first legal move of each level below the root's first move; on that path the order
// left by the ordering passes is kept. Elsewhere PreOrder runs while preorder, counted down by one
// per move, is above 0.
int CPelkoEngine::MidNode(int side, int alpha, int beta, int passed, int leftmost, int preorder,
                          int depth, PelkoLine& line) {
    ++m_nodes;
    line[0] = 0;
    const int exchanged = preorder > 0 && leftmost == 0 ? PreOrder(side) : 0;
    PelkoLine child;
    bool legal = false;
    for (int node = m_chain.First(); node != 0; node = m_chain.m_nodes[node].m_next) {
        const int square = m_chain.m_nodes[node].m_square;
        const int k = MakeMoveInPlace(m_board, m_flips, square, side);
        if (k == 0) continue;
        m_board.cells[square] = static_cast<std::int8_t>(side);
        m_chain.Unlink(node);
        int v;
        if (depth <= 1) {
            v = Evaluate() * side;
            child[0] = 0;
        } else {
            v = -MidNode(-side, -beta, -alpha, 0, legal ? 0 : leftmost, preorder - 1, depth - 1,
                         child);
        }
        legal = true;
        UndoMove(m_board, m_flips, k, -side);
        m_board.cells[square] = BOOK_EMPTY;
        m_chain.Relink(node);
        if (v > alpha) {
            Prepend(line, square, child);
            alpha = v;
            if (v >= beta) {
                // Needed before each return, since the caller's loop goes on reading squares from
                // these nodes.
                UndoPreOrder(exchanged);
                return v;
            }
        }
    }
    UndoPreOrder(exchanged);
    if (legal) return alpha;
    if (passed == 1) {
        line[0] = 0;
        const CStoneCount count = CountStones(m_board);
        const int d = count.m_black - count.m_white;
        if (count.m_black == 0 || count.m_white == 0) return kWipeoutMid * Sign(d * side);
        // With black 40, white 24 and white to move, d is 16 and the value -160000.
        return d * side * kDiscMid;
    }
    // A pass uses up no depth and leaves no entry in the line; the flag makes a second pass in a
    // row end the game.
    const int v = -MidNode(-side, -beta, -alpha, 1, leftmost, preorder, depth, child);
    line = child;
    return v;
}

// Needs a legal move, since passes are not handled here: without one it returns the floor and
// leaves line untouched. count only feeds the progress text.
int CPelkoEngine::MidRoot(int side, int alpha, int beta, bool show, int preorder, int depth,
                          int count, PelkoLine& line) {
    PelkoLine child;
    int best = kRootFloor;
    int bestSquare = 0;
    int k = 0;
    char text[160];
    for (int node = m_chain.First(); node != 0; node = m_chain.m_nodes[node].m_next) {
        const int square = m_chain.m_nodes[node].m_square;
        const int flips = MakeMoveInPlace(m_board, m_flips, square, side);
        if (flips == 0) continue;
        ++k;
        if (show) {
            const char letter = ColumnLetter(BookSquareX(square));
            const int row = BookSquareY(square);
            if (k == 1)
                std::snprintf(
                    text, sizeof text,
                    UiText("PelkoSearch", "中盤探索： %c%d (%d/%d) を調べています.").c_str(),
                    letter, row, k, count);
            else
                std::snprintf(text, sizeof text,
                              UiText("PelkoSearch",
                                     "中盤探索： %c%d (%d/%d) を調べています. 最善手[%+d %c%d]")
                                  .c_str(),
                              letter, row, k, count, best, ColumnLetter(BookSquareX(bestSquare)),
                              BookSquareY(bestSquare));
            Show(text);
        }
        m_board.cells[square] = static_cast<std::int8_t>(side);
        m_chain.Unlink(node);
        int v;
        if (depth <= 1) {
            v = Evaluate() * side;
            child[0] = 0;
        } else {
            v = -MidNode(-side, -beta, -alpha, 0, k == 1 ? 1 : 0, preorder - 1, depth - 1, child);
        }
        UndoMove(m_board, m_flips, flips, -side);
        m_board.cells[square] = BOOK_EMPTY;
        m_chain.Relink(node);
        // The first move is taken whatever its value: a root whose every move loses a finished
        // game (below the floor) still answers with its best move.
        if (v > best || bestSquare == 0) {
            best = v;
            bestSquare = square;
            Prepend(line, square, child);
        }
        if (v > alpha) {
            alpha = v;
            // A won finished game is worth at least 10000, so with beta 9999 the first one found
            // ends the walk.
            if (v >= beta) return v;
        }
    }
    return best;
}

// The value the plain walk of the chain would return (a negamax that, in the chain's order,
// makes and unmakes each move and cuts at beta; the one in the tests), found with the solver.
// That walk returns alpha whenever the game value is at most alpha, the value itself between
// alpha and beta, and, at or above beta, the value of the first move in the chain's order
// (after pre-ordering) whose game value reaches beta. That move's value is beta itself unless
// it leaves the opponent without a move or fills the last squares here (two or fewer empty):
// below such a move the walk's value is the opponent's alpha, -beta. Passes are followed
// exactly as the walk follows them. So the chain is walked only at a cut where a move of
// either kind exists; everything else is answered by the solver.
int CPelkoEngine::EndNode(int side, int alpha, int beta, int passed, int leftmost, int preorder,
                          int empties, int diff) {
    ++m_nodes;
    const engine::CPosition position =
        engine::ToMover(engine::FromBookCells(m_board.cells.data()), side == BOOK_BLACK);
    const std::uint64_t player = position.player;
    const std::uint64_t opponent = position.opponent;
    const std::uint64_t moves = engine::LegalMoves(player, opponent);
    if (moves == 0) {
        if (passed == 1) {
            if (diff == 64 - empties || diff == empties - 64) return kWipeoutEnd * Sign(diff);
            return diff;
        }
        return -EndNode(-side, -beta, -alpha, 1, leftmost, preorder, empties, -diff);
    }
    // A zero window at beta first: most nodes only need that bound. Below it, the value is at
    // most the bound found, which narrows the window of the search for the value itself.
    if (const int upper = m_solver.Solve(player, opponent, beta - 1, beta); upper < beta) {
        if (upper <= alpha) return alpha;
        const int value = m_solver.Solve(player, opponent, alpha, upper + 1);
        return value <= alpha ? alpha : value;
    }

    // The value reaches beta. Is there a move whose cut would not be worth beta?
    bool special = empties <= 2;
    for (std::uint64_t rest = moves; rest != 0 && !special; rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        special = engine::LegalMoves(engine::Play(position, bit)) == 0;
    }
    if (!special) return beta;

    const int exchanged = preorder > 0 && leftmost == 0 ? PreOrder(side) : 0;
    bool legal = false;
    int result = beta;
    for (int node = m_chain.First(); node != 0; node = m_chain.m_nodes[node].m_next) {
        const int square = m_chain.m_nodes[node].m_square;
        const int k = MakeMoveInPlace(m_board, m_flips, square, side);
        if (k == 0) continue;
        m_board.cells[square] = static_cast<std::int8_t>(side);
        m_chain.Unlink(node);
        int v;
        const int after = diff + 2 * k + 1;
        if (m_chain.First() == 0) {
            v = after;
        } else if (empties == 2) {
            const int last = m_chain.m_nodes[m_chain.First()].m_square;
            const int reply = FlipCount(m_board, last, -side);
            if (reply > 0) {
                v = diff + 2 * (k - reply);
            } else if (const int again = FlipCount(m_board, last, side); again > 0) {
                v = diff + 2 * (k + again) + 2;
            } else {
                v = after == 63 ? kWipeoutEnd : after;
            }
        } else {
            // Only a move whose value reaches beta cuts; the others leave the result alone
            // (alpha, which they may raise, does not enter the value of the cut below). The
            // cut is worth beta when the opponent can move, else the pass is followed.
            const engine::CPosition next =
                engine::ToMover(engine::FromBookCells(m_board.cells.data()), side != BOOK_BLACK);
            const std::uint64_t p = next.player;
            const std::uint64_t o = next.opponent;
            if (m_solver.Solve(p, o, -beta, -beta + 1) > -beta)
                v = alpha;
            else if (engine::LegalMoves(p, o) != 0)
                v = beta;
            else
                v = -EndNode(-side, -beta, -alpha, 0, legal ? 0 : leftmost, preorder - 1,
                             empties - 1, -after);
        }
        legal = true;
        UndoMove(m_board, m_flips, k, -side);
        m_board.cells[square] = BOOK_EMPTY;
        m_chain.Relink(node);
        if (v >= beta) {
            result = v;
            break;
        }
    }
    UndoPreOrder(exchanged);
    return result;
}

// kind only chooses the word in the progress text; the window decides between the exact and the
// win/loss/draw search. best starts below every disc value, so a lost position still yields a
// move, and line receives that move alone.
int CPelkoEngine::EndRoot(int side, int alpha, int beta, int kind, int preorder, int empties,
                          int count, PelkoLine& line) {
    const CStoneCount stones = CountStones(m_board);
    const int diff = (stones.m_black - stones.m_white) * side;
    const std::string name =
        kind == 1 ? UiText("PelkoSearch", "必勝") : UiText("PelkoSearch", "完全");
    int best = kRootFloor;
    int bestSquare = 0;
    int k = 0;
    char text[160];
    line[0] = 0;
    for (int node = m_chain.First(); node != 0; node = m_chain.m_nodes[node].m_next) {
        const int square = m_chain.m_nodes[node].m_square;
        const int flips = MakeMoveInPlace(m_board, m_flips, square, side);
        if (flips == 0) continue;
        ++k;
        if (m_progress) {
            const char letter = ColumnLetter(BookSquareX(square));
            const int row = BookSquareY(square);
            if (k == 1)
                std::snprintf(
                    text, sizeof text,
                    UiText("PelkoSearch", "%s読み： %c%d (%d/%d) を調べています.").c_str(),
                    name.c_str(), letter, row, k, count);
            else
                std::snprintf(
                    text, sizeof text,
                    UiText("PelkoSearch", "%s読み： %c%d (%d/%d) を調べています. 最善手[%+d %c%d]")
                        .c_str(),
                    name.c_str(), letter, row, k, count, best,
                    ColumnLetter(BookSquareX(bestSquare)), BookSquareY(bestSquare));
            Show(text);
        }
        m_board.cells[square] = static_cast<std::int8_t>(side);
        m_chain.Unlink(node);
        const int after = diff + 2 * flips + 1;
        const int v = m_chain.First() == 0 ? after
                                           : -EndNode(-side, -beta, -alpha, 0, k == 1 ? 1 : 0,
                                                      preorder - 1, empties - 1, -after);
        UndoMove(m_board, m_flips, flips, -side);
        m_board.cells[square] = BOOK_EMPTY;
        m_chain.Relink(node);
        if (v > best) {
            best = v;
            bestSquare = square;
            line[0] = static_cast<std::uint8_t>(square);
            line[1] = 0;
        }
        if (v > alpha) {
            alpha = v;
            if (v >= beta) return v;
        }
    }
    return best;
}

// Only the pass's line is used, not its value. It is merged with StaticOrder rather than the
// current order, so each pass replaces the order of the one before.
void CPelkoEngine::OrderingPass(int depth, int preorder, int count) {
    PelkoLine line{};
    MidRoot(BOOK_BLACK, -9999, 9999, false, preorder, depth, count, line);
    m_chain.Build(m_board, MergeOrder(line, StaticOrder));
}

CPelkoResult CPelkoEngine::PelkoSearch(int depth, int perfect, int count) {
    const int n = m_chain.m_count;
    // Passes start at 3 or 4 to match the parity of n and grow by 2; g stays 2 * j, so g / 3 is
    // two thirds of the pass's depth.
    int j = n % 2 == 1 ? 3 : 4;
    int g = 2 * j;
    PelkoLine line{};
    CPelkoResult result;
    // With n above depth a square is still empty at each leaf; otherwise the endgame search takes
    // over, even when n exceeds perfect + 2.
    if (n > perfect + 2 && n > depth) {
        Show(UiText("PelkoSearch", "順序づけ探索").c_str());
        // Depth 12 with 30 empty squares gives passes of depth 4 and 6 with preorder 2 and 4, then
        // the full search with preorder 8.
        for (; j < 2 * depth / 3; j += 2, g += 4) OrderingPass(j, g / 3, count);
        result.m_value = MidRoot(BOOK_BLACK, -9999, 9999, true, 2 * depth / 3, depth, count, line);
        result.m_kind = 0;
    } else {
        const bool exact = n <= perfect;
        const int limit = exact ? n / 2 : (n - 2) / 2;
        if (n > 12) {
            Show(UiText("PelkoSearch", "順序づけ探索").c_str());
            for (; j <= limit; j += 2, g += 4) OrderingPass(j, g / 3, count);
        }
        // With the window -1..1 only the sign of the value can be relied on, not the margin.
        const int window = exact ? 64 : 1;
        result.m_kind = exact ? 2 : 1;
        result.m_value =
            EndRoot(BOOK_BLACK, -window, window, result.m_kind, 2 * n / 3, n, count, line);
    }
    result.m_square = line[0];
    return result;
}

}  // namespace orvalis::pelko
