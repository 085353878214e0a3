// Replaying move pairs with inferred passes.
#include "records/MovePairs.h"

#include "model/SquareText.h"

bool ReplayMovePairs(std::vector<MoveEntry>& moves, CBoard& scratch, int color,
                     std::string_view pairs) {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        // Bytes of other encodings fail the range check.
        const int x = ColumnOfLetter(pairs[i]);
        const int y = RowOfDigit(pairs[i + 1]);
        if (x < 1 || x > 8 || y < 1 || y > 8) return false;
        // Not legal for the side expected: the other side must have passed.
        if (!scratch.CanPut(x, y, color)) color = Opponent(color);
        if (!scratch.PutQuiet(x, y, color)) return false;
        // Each move fills an empty square, so a record cannot overflow; keep the guard
        // anyway since the start position comes from outside.
        if (moves.size() >= static_cast<std::size_t>(CGameRecord::kMaxMoves)) return false;
        moves.push_back({x, y, color});
        color = Opponent(color);
    }
    return true;
}
