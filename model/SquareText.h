// Square and position texts: "f5" / "F5" for a square, and the position string's squares
// ('*' black, '0' white, '-' empty, a1..h1 then a2..h8) shared by the plug-in contracts and
// the .kif start line.
#pragma once

#include <string>
#include <string_view>

#include "engine/Square.h"
#include "model/AsciiCase.h"
#include "model/Colors.h"

class CBoard;

// The column letter of x (1 = 'a'), lower or upper case, and the row digit of y (1 = '1'): the
// position layer's, under the names the host has always used.
using orvalis::engine::ColumnLetter;
using orvalis::engine::ColumnLetterUpper;
using orvalis::engine::RowDigit;

// The column of a letter of either case and the row of a digit; any other byte gives a number
// outside 1..8 that callers reject. Bytes count as signed whatever the platform's char, so a
// text reads the same everywhere.
constexpr int ColumnOfLetter(char c) {
    return static_cast<signed char>(LowerAscii(c)) - 'a' + 1;
}
constexpr int RowOfDigit(char c) {
    return static_cast<signed char>(c) - '0';
}

// "f5": lower-case column letter and row digit, as in every log line and message.
std::string SquareText(int x, int y);
// "F5": upper-case column letter, as in move lists and the routines' replies.
std::string SquareTextUpper(int x, int y);

// A position square's character for BLACK, WHITE or EMPTY, and back ('*' black, '0' white,
// anything else empty).
constexpr char PositionSquareChar(int value) {
    return value == BLACK ? '*' : value == WHITE ? '0' : '-';
}
constexpr int PositionSquareColor(char c) {
    return c == '*' ? BLACK : c == '0' ? WHITE : EMPTY;
}

// The 64 squares of `board` as position characters, a1..h1, a2..h8.
std::string PositionSquares(const CBoard& board);
// Sets the 64 squares of `board` from `squares`, a1..h1, a2..h8; squares past its end are empty.
void ReadPositionSquares(std::string_view squares, CBoard& board);
