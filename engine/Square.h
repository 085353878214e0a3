// Squares: the one numbering of our own code and its conversions to the numberings of the
// program's board, the book's board and the think-library bytes, and square names.
//
// A square is 0..63: a1 = 0, b1 = 1, ..., h1 = 7, a2 = 8, ..., h8 = 63 (column + 8 * row,
// counted from 0), the bit of the square in a bitboard. Columns and rows as the program's
// board counts them are 1..8 (x the column a..h, y the row 1..8).
//
// Threads: plain functions on values; any thread may call them at any time.
#pragma once

#include <string>
#include <string_view>

namespace orvalis::engine {

inline constexpr int kNoSquare = -1;

// The square of column x and row y (both 1..8); its column and row (1..8).
constexpr int SquareAt(int x, int y) {
    return (x - 1) + 8 * (y - 1);
}
constexpr int SquareX(int square) {
    return square % 8 + 1;
}
constexpr int SquareY(int square) {
    return square / 8 + 1;
}
// True for 0..63.
constexpr bool IsSquare(int square) {
    return square >= 0 && square < 64;
}

// The program's board (model/CBoard.h): a column-major 10 x 10 grid, cell x * 10 + y.
constexpr int GridCellOf(int square) {
    return SquareX(square) * 10 + SquareY(square);
}
// The square of a grid cell, kNoSquare for a frame cell or one outside the grid.
constexpr int SquareOfGridCell(int cell) {
    const int x = cell / 10;
    const int y = cell % 10;
    return cell >= 0 && x >= 1 && x <= 8 && y >= 1 && y <= 8 ? SquareAt(x, y) : kNoSquare;
}

// The book's board (book/BookBoard.h): nine cells a row, cell x + 9 * y; a1 = 10, h8 = 80.
constexpr int BookCellOf(int square) {
    return SquareX(square) + 9 * SquareY(square);
}
// The square of a book cell, kNoSquare for a border cell or one outside the board.
constexpr int SquareOfBookCell(int cell) {
    const int x = cell % 9;
    const int y = cell / 9;
    return cell >= 0 && x >= 1 && x <= 8 && y >= 1 && y <= 8 ? SquareAt(x, y) : kNoSquare;
}

// The think library's 64 bytes: column-major, byte (x - 1) * 8 + (y - 1): a1, a2, ..., h8.
constexpr int ThinkByteOf(int square) {
    return (SquareX(square) - 1) * 8 + (SquareY(square) - 1);
}
constexpr int SquareOfThinkByte(int byte) {
    return byte >= 0 && byte < 64 ? SquareAt(byte / 8 + 1, byte % 8 + 1) : kNoSquare;
}

// The column letter of column x (1 = 'a' or 'A') and the row digit of row y (1 = '1').
constexpr char ColumnLetter(int x) {
    return static_cast<char>('a' + x - 1);
}
constexpr char ColumnLetterUpper(int x) {
    return static_cast<char>('A' + x - 1);
}
constexpr char RowDigit(int y) {
    return static_cast<char>('0' + y);
}

// "f5" (lower case) and "F5" (upper case); "--" for a square outside 0..63.
inline std::string SquareName(int square) {
    if (!IsSquare(square)) return "--";
    return {ColumnLetter(SquareX(square)), RowDigit(SquareY(square))};
}
inline std::string SquareNameUpper(int square) {
    if (!IsSquare(square)) return "--";
    return {ColumnLetterUpper(SquareX(square)), RowDigit(SquareY(square))};
}

// The square a two-character name gives: a column letter of either case and a row digit;
// kNoSquare for anything else (a longer or shorter text included).
constexpr int ParseSquareName(std::string_view name) {
    if (name.size() != 2) return kNoSquare;
    const char c = name[0];
    const int x = c >= 'a' && c <= 'h' ? c - 'a' + 1 : c >= 'A' && c <= 'H' ? c - 'A' + 1 : 0;
    const int y = name[1] >= '1' && name[1] <= '8' ? name[1] - '0' : 0;
    return x != 0 && y != 0 ? SquareAt(x, y) : kNoSquare;
}

// The book cell of a two-character square name (ParseSquareName), 0 for anything else: cell 0
// is a border cell, on which no move is legal. For tables and move texts written as names.
constexpr int BookCellOfName(std::string_view name) {
    const int square = ParseSquareName(name);
    return square == kNoSquare ? 0 : BookCellOf(square);
}

}  // namespace orvalis::engine
