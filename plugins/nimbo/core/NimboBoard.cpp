// Nimbo's board operations: InitBoard, MakeMove and the disc helpers.
#include "plugins/nimbo/core/NimboBoard.h"

#include <cstdint>

namespace orvalis::nimbo {

namespace {
constexpr int kDirection[8] = {-10, -9, -8, -1, 1, 8, 9, 10};
// The longest run of opponent stones a move can flank on an 8 x 8 board.
constexpr int kMaxRun = 6;

// The number of stones the move flips in direction `step`, 0 when the run is not flanked.
// Square is a playable square, so every walk meets a border cell (100) before leaving the
// array, and the run is never longer than six.
inline int FlankedRun(const std::int8_t* cells, int square, int step, int color) {
    int count = 0;
    int cell = square + step;
    while (count < kMaxRun && cells[cell] == -color) {
        ++count;
        cell += step;
    }
    return count > 0 && cells[cell] == color ? count : 0;
}

inline bool IsMoveArgument(const BookBoard& board, int square, int color) {
    // Only the 64 playable squares: from one of them every first step stays inside the array,
    // even on a board whose border cells do not hold 100 (the routine's initial last
    // position is all zero).
    return IsBookSquare(square) && (color == 1 || color == -1) && board.cells[square] == 0;
}
}  // namespace

void InitBoard(BookBoard& board) {
    board = EmptyBookBoard();
}

bool CanMakeMove(const BookBoard& board, int square, int color) {
    if (!IsMoveArgument(board, square, color)) return false;
    for (int step : kDirection)
        if (FlankedRun(board.cells.data(), square, step, color) > 0) return true;
    return false;
}

bool MakeMove(const BookBoard& source, BookBoard& destination, int square, int color) {
    if (!IsMoveArgument(source, square, color)) return false;
    const std::int8_t* cells = source.cells.data();
    int runs[8];
    bool flips = false;
    for (int d = 0; d < 8; ++d) {
        runs[d] = FlankedRun(cells, square, kDirection[d], color);
        flips = flips || runs[d] > 0;
    }
    if (!flips) return false;
    destination = source;
    std::int8_t* out = destination.cells.data();
    const auto stone = static_cast<std::int8_t>(color);
    out[square] = stone;
    for (int d = 0; d < 8; ++d)
        for (int k = 1; k <= runs[d]; ++k) out[square + k * kDirection[d]] = stone;
    return true;
}

int DiscSum(const BookBoard& board) {
    int sum = 0;
    for (int square = 10; square <= 80; ++square) {
        const int cell = board.cells[square];
        if (cell == 1 || cell == -1) sum += cell;
    }
    return sum;
}

void NegateStones(BookBoard& board) {
    for (auto& cell : board.cells)
        if (cell == 1 || cell == -1) cell = static_cast<std::int8_t>(-cell);
}

}  // namespace orvalis::nimbo
