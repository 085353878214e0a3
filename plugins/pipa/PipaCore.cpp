// Pipa's greedy move choice, square by square on the board bytes.
#include "plugins/pipa/PipaCore.h"

namespace orvalis::pipa {

namespace {

// The 2 x 2 blocks at the corners: column and row both outside 2 ... 5.
bool InCornerZone(int column, int row) {
    auto outer = [](int i) { return i < 2 || i > 5; };
    return outer(column) && outer(row);
}

// Column-major scan for the first square of most flips (strictly more replaces), over the
// squares `take` accepts; kPipaNoMove when none flips anything.
template <typename Take>
int FirstOfMostFlips(const unsigned char* board, int own, Take take) {
    int best = kPipaNoMove, bestFlips = 0;
    for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 8; ++row) {
            if (!take(column, row)) continue;
            const int flips = PipaFlips(board, column, row, own);
            if (flips > bestFlips) {
                bestFlips = flips;
                best = column * 8 + row;
            }
        }
    return best;
}

}  // namespace

int PipaFlips(const unsigned char* board, int column, int row, int color) {
    if (board[column * 8 + row] != 0) return 0;
    int total = 0;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) continue;
            int run = 0;
            int c = column + dc, r = row + dr;
            while (c >= 0 && c < 8 && r >= 0 && r < 8) {
                const unsigned char stone = board[c * 8 + r];
                if (stone == 0) break;
                if (stone == color) {
                    total += run;
                    break;
                }
                ++run;
                c += dc;
                r += dr;
            }
        }
    return total;
}

CPipaAnswer PipaThink(const unsigned char* board, int own) {
    static constexpr int kCorners[4] = {0, 7, 56, 63};  // a1, a8, h1, h8
    for (const int corner : kCorners)
        if (PipaFlips(board, corner / 8, corner % 8, own) > 0) return {corner, true};

    int square = FirstOfMostFlips(board, own, [](int c, int r) { return !InCornerZone(c, r); });
    if (square == kPipaNoMove) square = FirstOfMostFlips(board, own, [](int, int) { return true; });
    return {square, false};
}

std::string_view PipaCommentText(const CPipaAnswer& answer) {
    return answer.corner ? "やったあ！" : "ここにしよう...";
}

}  // namespace orvalis::pipa
