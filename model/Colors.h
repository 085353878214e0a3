// Square values and colours shared by the whole program, and the square texts.
#pragma once

#include <string>

// A cell holds one of these; BLACK and WHITE also name the two sides.
enum : int { BLACK = 0, WHITE = 1, EMPTY = 2 };

// WHITE for BLACK, BLACK for WHITE, EMPTY for anything else.
constexpr int Opponent(int color) {
    return color == BLACK ? WHITE : color == WHITE ? BLACK : EMPTY;
}

// "f5": lower-case column letter and row digit, as in every log line and message.
std::string SquareText(int x, int y);
// "F5": upper-case column letter, as in move lists and the routines' replies.
std::string SquareTextUpper(int x, int y);
