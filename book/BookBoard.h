// BookBoard: the 91-cell board of the opening book (also the engines' board), its square
// numbers, the start position and the move rule PlaceBookStone. Plain values, no state.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Position.h"
#include "model/CBoard.h"

// Nine cells per row: column 0 of every row is the border between two rows, so square
// (x, y) is x + 9 * y; rows 0 and 9 are border too. a1 = 10, h1 = 17, a8 = 73, h8 = 80.
struct BookBoard {
    std::array<std::int8_t, 91> cells;
    bool operator==(const BookBoard&) const = default;
};

// Cell values; a side to move uses the color codes BOOK_BLACK and BOOK_WHITE.
enum : int { BOOK_EMPTY = 0, BOOK_BLACK = 1, BOOK_WHITE = -1, BOOK_BORDER = 100 };

constexpr int BookSquare(int x, int y) {
    return x + 9 * y;
}
constexpr int BookSquareX(int square) {
    return square % 9;
}
constexpr int BookSquareY(int square) {
    return square / 9;
}
// True for the 64 playable squares (column and row 1..8); false for borders and outside.
constexpr bool IsBookSquare(int square) {
    return square >= 0 && BookSquareX(square) >= 1 && BookSquareX(square) <= 8 &&
           BookSquareY(square) >= 1 && BookSquareY(square) <= 8;
}

// All 64 squares empty, every other cell BOOK_BORDER.
BookBoard EmptyBookBoard();
// White on d4 and e5, black on e4 and d5; black moves first.
BookBoard BookStartBoard();
// A routine's position string: "*" or "0" for the side to move, "|", then the 64 squares a1, b1,
// ..., h8 as "*" black, "0" white, "-" empty. false, with board and side untouched, otherwise.
bool DecodeBookPosition(const char* text, BookBoard& board, int& side);

// The program's board square by square: BLACK -> 1, WHITE -> -1, anything else -> 0.
BookBoard ToBookBoard(const CBoard& board);
// The program's color as a side to move: BLACK -> 1, anything else -> -1.
constexpr int ToBookSide(int color) {
    return color == BLACK ? BOOK_BLACK : BOOK_WHITE;
}

// Plays `side` (1 or -1) on `square` when that is a legal move and turns the flanked stones.
// Returns false, leaving the board untouched, when the square is not an empty playable
// square, when no direction flanks, or when side is not 1 or -1.
bool PlaceBookStone(BookBoard& board, int square, int side);

// The 64 squares as bitboards, and back (border cells are left alone); the one conversion between
// the book's board and the position layer (engine/Layouts.h).
orvalis::engine::CBlackWhite DiscsOf(const BookBoard& board);
void SetDiscs(BookBoard& board, const orvalis::engine::CBlackWhite& discs);
