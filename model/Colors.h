// Square values and colors shared by the whole program.
#pragma once

// A cell holds one of these; BLACK and WHITE also name the two sides.
enum : int { BLACK = 0, WHITE = 1, EMPTY = 2 };

// WHITE for BLACK, BLACK for WHITE, EMPTY for anything else.
constexpr int Opponent(int color) {
    return color == BLACK ? WHITE : color == WHITE ? BLACK : EMPTY;
}
