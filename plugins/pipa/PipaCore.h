// Pipa's move choice on the 64-byte think-library board: a corner when it can, otherwise the
// most flips away from the corner zones. Standard C++ only and stateless.
//
// Threads: every function works on its arguments alone, so any thread may call it at any
// time, several at once.
#pragma once

#include <string_view>

namespace orvalis::pipa {

// Boards are the 64 bytes of btl_think: byte column * 8 + row (both from 0), 0 empty, 1 black,
// 2 white. Squares are named by that index; kPipaNoMove stands for "no move".
inline constexpr int kPipaNoMove = -1;

// The stones a move of `color` on (column, row) would flip, over the eight directions; 0 on
// an occupied square. An opponent stone is any stone not of `color`. column, row in 0 ... 7.
int PipaFlips(const unsigned char* board, int column, int row, int color);

struct CPipaAnswer {
    int square;   // the move, or kPipaNoMove when `own` has no legal move
    bool corner;  // the move takes a corner
};

// A whole move request: the corners a1, a8, h1, h8 in this order; else the first square of
// most flips outside the corner zones in column order (a later square must flip strictly
// more); else the same over all 64 squares.
CPipaAnswer PipaThink(const unsigned char* board, int own);

// The comment for the answer in UTF-8: "やったあ！" for a corner, "ここにしよう..." otherwise.
std::string_view PipaCommentText(const CPipaAnswer& answer);

}  // namespace orvalis::pipa
