// Pelko's board operations on the 91-cell BookBoard: the direction masks, the stack of flipped
// cells, the in-place move with its undo, the flip count and the static square order.
//
// Threads: Plain functions on a board and a stack the caller owns; the tables are constant, so any
// thread may call them, one writer per board.
#pragma once

#include <array>
#include <cstdint>

#include "book/BookBoard.h"

namespace orvalis::pelko {

// The eight neighbour offsets in the order of the direction mask's bits, bit 0 first.
inline constexpr int kPelkoDirections[8] = {-10, -9, -8, -1, 1, 8, 9, 10};

// For each of the 91 cells, bit i is set when the two cells next to it in direction i are both
// playable squares: only then can a move there flip in that direction.
extern const std::array<std::uint8_t, 91> DirectionMask;

// The 64 squares in the order the chain of empty squares is first built in: corners, the
// centre's ring, then outwards, with the squares next to the corners last.
extern const std::array<int, 64> StaticOrder;

// The cells the moves of one request flipped, most recent last. A path of moves flips at
// most 60 * 18 stones, well within the room here.
struct FlipStack {
    static constexpr int kCapacity = 4096;
    std::array<std::uint8_t, kCapacity> m_cells;
    int m_size = 0;

    void Clear() { m_size = 0; }
};

// Flips the stones that `colour` (1 or -1) on `square` turns and pushes their cells; returns
// how many (0 when the move is illegal or the square is occupied). The caller sets the square.
inline int MakeMoveInPlace(BookBoard& board, FlipStack& stack, int square, int colour) {
    if (board.cells[square] != BOOK_EMPTY) return 0;
    const unsigned mask = DirectionMask[square];
    int flipped = 0;
    for (int i = 0; i < 8; ++i) {
        if ((mask & (1u << i)) == 0) continue;
        const int d = kPelkoDirections[i];
        int cell = square + d;
        int run = 0;
        while (board.cells[cell] == -colour) {
            cell += d;
            ++run;
        }
        if (run == 0 || board.cells[cell] != colour) continue;
        flipped += run;
        for (cell = square + d; run > 0; --run, cell += d) {
            board.cells[cell] = static_cast<std::int8_t>(colour);
            stack.m_cells[stack.m_size++] = static_cast<std::uint8_t>(cell);
        }
    }
    return flipped;
}

// Pops `count` cells and gives each back to `colour`, the opponent of the move taken back.
// The caller clears the square.
inline void UndoMove(BookBoard& board, FlipStack& stack, int count, int colour) {
    for (; count > 0; --count)
        board.cells[stack.m_cells[--stack.m_size]] = static_cast<std::int8_t>(colour);
}

// The number of stones `colour` on `square` would flip; changes nothing.
inline int FlipCount(const BookBoard& board, int square, int colour) {
    if (board.cells[square] != BOOK_EMPTY) return 0;
    const unsigned mask = DirectionMask[square];
    int flipped = 0;
    for (int i = 0; i < 8; ++i) {
        if ((mask & (1u << i)) == 0) continue;
        const int d = kPelkoDirections[i];
        int cell = square + d;
        int run = 0;
        while (board.cells[cell] == -colour) {
            cell += d;
            ++run;
        }
        if (run > 0 && board.cells[cell] == colour) flipped += run;
    }
    return flipped;
}

}  // namespace orvalis::pelko
