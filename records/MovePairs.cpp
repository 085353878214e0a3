// Replaying move pairs with inferred passes.
#include "records/MovePairs.h"

#include "model/SquareText.h"

bool ReplayMovePairs(CGameRecord& record, CBoard& scratch, int color, std::string_view pairs) {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        // Bytes of other encodings fail the range check.
        const int x = ColumnOfLetter(pairs[i]);
        const int y = RowOfDigit(pairs[i + 1]);
        if (x < 1 || x > 8 || y < 1 || y > 8) return false;
        // Not legal for the side expected: the other side must have passed.
        if (!scratch.CanPut(x, y, color)) color = Opponent(color);
        if (!scratch.PutQuiet(x, y, color)) return false;
        // Each move fills an empty square, so the record cannot overflow; keep the
        // guard anyway since the start position comes from outside.
        if (record.Length() >= CGameRecord::kMaxMoves) return false;
        record.Append(x, y, color);
        color = Opponent(color);
    }
    return true;
}
