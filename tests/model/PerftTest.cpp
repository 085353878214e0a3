// Perft over CBoard against the published Othello counts (a pass takes one ply, a finished
// game is one leaf).
#include <gtest/gtest.h>

#include <cstdint>

#include "model/CBoard.h"

namespace {

std::uint64_t Perft(const CBoard& b, int color, int depth, bool passed = false) {
    if (depth == 0) return 1;
    std::uint64_t leaves = 0;
    bool moved = false;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (!b.CanPut(x, y, color)) continue;
            moved = true;
            if (depth == 1) {
                ++leaves;
                continue;
            }
            CBoard next(b);
            next.PutQuiet(x, y, color);
            leaves += Perft(next, Opponent(color), depth - 1);
        }
    if (moved) return leaves;
    if (passed) return 1;  // neither side can move: the game is over
    return Perft(b, Opponent(color), depth - 1, true);
}

TEST(Perft, StartPositionToDepthNine) {
    const std::uint64_t expected[] = {1, 4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
    const CBoard start;
    for (int depth = 0; depth <= 9; ++depth)
        EXPECT_EQ(Perft(start, BLACK, depth), expected[depth]) << depth;
}

}  // namespace
