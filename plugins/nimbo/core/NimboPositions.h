// Positions for Nimbo's tests and benchmarks, kept beside the engine: boards drawn as text,
// reproducible random positions reached by legal play from the start, and move sequences.
#pragma once

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "book/BookBoard.h"
#include "engine/Square.h"
#include "plugins/nimbo/core/NimboBoard.h"

namespace orvalis::nimbo {

// Eight rows a..h, top row first: 'X' black, 'O' white, anything else empty.
inline BookBoard BoardFromRows(const std::vector<std::string_view>& rows) {
    BookBoard board;
    InitBoard(board);
    for (int r = 0; r < 8 && r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 8 && c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            board.cells[BookSquare(c + 1, r + 1)] = ch == 'X' ? 1 : ch == 'O' ? -1 : 0;
        }
    return board;
}

inline int EmptyCount(const BookBoard& board) {
    int count = 0;
    for (int s = 10; s <= 80; ++s) count += board.cells[s] == 0 ? 1 : 0;
    return count;
}

// Random legal play from the start position until `empties` squares are empty, with black
// to move and holding a legal move. Plain mt19937 output keeps the sequence the same on
// every platform. Returns false when the game ended first.
inline bool RandomPosition(std::uint32_t seed, int empties, BookBoard& out) {
    std::mt19937 random(seed);
    BookBoard board = BookStartBoard();
    int side = 1;
    while (true) {
        int moves[64];
        int count = 0;
        for (int s = 10; s <= 80; ++s)
            if (CanMakeMove(board, s, side)) moves[count++] = s;
        if (EmptyCount(board) == empties && side == 1 && count > 0) {
            out = board;
            return true;
        }
        if (EmptyCount(board) <= empties) return false;
        if (count == 0) {
            bool otherMoves = false;
            for (int s = 10; s <= 80 && !otherMoves; ++s) otherMoves = CanMakeMove(board, s, -side);
            if (!otherMoves) return false;
            side = -side;
            continue;
        }
        BookBoard next;
        MakeMove(board, next, moves[random() % static_cast<std::uint32_t>(count)], side);
        board = next;
        side = -side;
    }
}

// The position after a sequence of moves from the start, black first, passes skipped.
inline BookBoard PlayMoves(std::string_view moves) {
    BookBoard board = BookStartBoard();
    int side = 1;
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
        const int square = engine::BookCellOfName(moves.substr(i, 2));
        BookBoard next;
        if (!MakeMove(board, next, square, side)) {
            side = -side;
            if (!MakeMove(board, next, square, side)) return board;
        }
        board = next;
        side = -side;
    }
    return board;
}

}  // namespace orvalis::nimbo
