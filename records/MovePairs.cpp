// Replaying move pairs with inferred passes.
#include "MovePairs.h"

namespace {
// ASCII only: bytes of other encodings stay as they are and fail the range check.
int LowerAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}
}  // namespace

bool ReplayMovePairs(CGameRecord& record, CBoard& scratch, int color, std::string_view pairs) {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int x = LowerAscii(static_cast<unsigned char>(pairs[i])) - 96;
        const int y = static_cast<unsigned char>(pairs[i + 1]) - 48;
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
