// Board-setup transforms.
#include "model/BoardTransforms.h"

#include <utility>

// Each transform edits the 8 x 8 playable squares in place and leaves the frame as it was; flips
// swap mirrored pairs, so they visit half the board, while rotations write to a second board
// because a target square may still have to be read.
void SwapColors(CBoard& board) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int v = board.Get(x, y);
            if (v == BLACK || v == WHITE) board.Set(x, y, Opponent(v));
        }
}

void RemoveAll(CBoard& board) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) board.Set(x, y, EMPTY);
}

void FlipTopBottom(CBoard& board) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 4; ++y)
            std::swap(board.cells[x * 10 + y], board.cells[x * 10 + 9 - y]);
}

void FlipLeftRight(CBoard& board) {
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 8; ++y)
            std::swap(board.cells[x * 10 + y], board.cells[(9 - x) * 10 + y]);
}

// The rotations fill a scratch board and copy it back whole.
void RotateLeft(CBoard& board) {
    // Starting as a copy gives the scratch board the same frame.
    CBoard turned(board);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) turned.Set(y, 9 - x, board.Get(x, y));
    board.CopyFrom(turned);
}

void RotateRight(CBoard& board) {
    CBoard turned(board);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) turned.Set(9 - y, x, board.Get(x, y));
    board.CopyFrom(turned);
}
