// Nimbo's searches: the empty-square list, MidgameSearch, WldSearch, ExactSearch, the KMH
// ordering KmhOrder and the root walk ThinkMove with its phases and progress texts.
//
// Threads: Each search keeps its state on the stack, so different threads may search at once; only
// the benchmarks' node count is shared (relaxed, and it may lose counts when searches overlap).
#pragma once

#include <cstdint>
#include <functional>

#include "book/BookBoard.h"

namespace orvalis::nimbo {

// The empty squares a search works on. A child's list is its parent's with the played entry
// replaced by the last one, so the order changes from ply to ply exactly as the move order
// of the searches expects.
struct EmptyList {
    std::int8_t m_squares[64];
    int m_count = 0;
};

// The settings that steer the searches, with their defaults; the plug-in fills them from
// its stored settings.
struct CNimboSearchSettings {
    int m_depth = 5;            // midgame search depth
    int m_kansakiDepth = 12;    // exact search from this many empty squares down
    int m_hisshoDepth = 14;     // win/loss/draw search from this many empty squares down
    bool m_maemukiCut = false;  // search only the first five root entries in the midgame
};

// Receives each progress text (UTF-8) as it is shown; may be empty.
using NimboProgress = std::function<void(const char* text)>;

// Every empty square of the board in column order: a1, a2, ..., a8, b1, ..., h8.
EmptyList BuildEmptyList(const BookBoard& board);

// Depth-limited minimax on Evaluate against a bound from the parent. side is 1 (black,
// maximising) or -1; passed is 1 when the previous ply was a pass. Returns evaluation
// units, or +9999 / -9999 / 0 when neither side can move; a depth of 0 or less is a leaf.
// A black node starts from -10000 and a white one from 10000. The result is the node's value
// when that is below the bound for black (above it for white), as the one-bound search the
// engine was written with gives it; otherwise it is some value at or beyond the bound.
int MidgameSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int depth,
                  int passed);
// The endgame searches in disc differences (black minus white). WldSearch is the one-bound
// search, exact only as far as win, draw and loss go, its magnitudes being those of the child
// that caused each cut; ExactSearch gives the disc difference under the same bound rule as
// MidgameSearch.
int WldSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed);
int ExactSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed);

// Search nodes visited since the last reset (each call of the three searches, inner nodes
// included), for the benchmarks. One counter for the library: searches that overlap on
// several threads add to it without a data race but may lose some of their counts.
std::uint64_t NimboNodeCount();
void ResetNimboNodeCount();

// The ordering depth KmhOrder uses for a list of `empties` squares.
int KmhDepth(int empties, const CNimboSearchSettings& settings);
// Reorders the root list (black to move) by a shallow midgame search, best first, illegal
// moves last. Shows "KMH(depth = %d) を実行中..." first.
void KmhOrder(const BookBoard& board, EmptyList& list, const CNimboSearchSettings& settings,
              const NimboProgress& progress = {});

// The result of ThinkMove: the square (0 when no entry was legal) and the root value
// (disc difference * 100 in the exact phase, result * 9999 in the win/loss/draw phase,
// evaluation units in the midgame).
struct CNimboMove {
    int m_square = 0;
    int m_value = 0;
};

// Chooses black's move from the ordered root list (at least two empty squares).
CNimboMove ThinkMove(const BookBoard& board, const EmptyList& list,
                     const CNimboSearchSettings& settings, const NimboProgress& progress = {});

}  // namespace orvalis::nimbo
