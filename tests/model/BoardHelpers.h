// Test helpers: boards drawn as eight row strings ("*" black, "O" white, "." empty).
#pragma once

#include <string>

#include "model/CBoard.h"

// Needs eight rows of at least eight characters; anything but * and O becomes empty. Square x 6, y
// 5 is rows[4][5].
inline CBoard BoardFromRows(const char* const rows[8]) {
    CBoard b;
    b.cells.fill(EMPTY);
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const char c = rows[y - 1][x - 1];
            b.Set(x, y, c == '*' ? BLACK : c == 'O' ? WHITE : EMPTY);
        }
    return b;
}

// Gives the rows as one string, each ended by a newline: 72 characters.
inline std::string RowsOf(const CBoard& b) {
    std::string s;
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int v = b.Get(x, y);
            s += v == BLACK ? '*' : v == WHITE ? 'O' : '.';
        }
        s += '\n';
    }
    return s;
}
