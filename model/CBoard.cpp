// CBoard: the move rules on the framed 10 x 10 grid.
#include "model/CBoard.h"

namespace {
// Direction order fixes the order in which discs turn and OnFlip runs:
// up-left, up, up-right, left, right, down-left, down, down-right.
// As cell offsets of the column-major grid: dx * 10 + dy.
constexpr int kDirection[8] = {-11, -1, 9, -10, 10, -9, 1, 11};
}  // namespace

CBoard::CBoard() {
    SetStartPosition();
}

void CBoard::OnPut(int, int, int) {}
void CBoard::OnFlip(int, int, int) {}
void CBoard::OnMoveDone() {}

void CBoard::SetStartPosition() {
    // The frame becomes EMPTY too, which is what stops the direction walks at the edge without
    // range checks.
    cells.fill(EMPTY);
    Set(4, 4, WHITE);
    Set(5, 5, WHITE);
    Set(4, 5, BLACK);
    Set(5, 4, BLACK);
}

void CBoard::CopyFrom(const CBoard& other) {
    cells = other.cells;
}

// x and y must be 1 to 8: neighbours are read with no bounds check.
int CBoard::CanPut(int x, int y, int color) const {
    const int at = x * 10 + y;
    if (cells[at] != EMPTY) return 0;
    const int opponent = Opponent(color);
    for (int d : kDirection) {
        int p = at + d;
        if (cells[p] != opponent) continue;
        do p += d;
        while (cells[p] == opponent);
        if (cells[p] == color) return 1;
    }
    return 0;
}

// Works in two passes, counting the discs to turn in all eight directions and then turning them;
// without kHooks the same rules run silently.
template <bool kHooks>
int CBoard::PutImpl(int x, int y, int color) {
    const int at = x * 10 + y;
    if (cells[at] != EMPTY) return 0;
    const int opponent = Opponent(color);
    // All counts come from the board as it was before the move.
    int count[8];
    bool any = false;
    for (int i = 0; i < 8; ++i) {
        const int d = kDirection[i];
        int n = 0;
        int p = at + d;
        while (cells[p] == opponent) {
            ++n;
            p += d;
        }
        // A run counts only if a disc of the mover closes it. From the start position, BLACK at
        // (3, 4) is cell 34: 44 is WHITE, 54 is BLACK, so direction 10 gives 1.
        count[i] = cells[p] == color ? n : 0;
        any = any || count[i] != 0;
    }
    if (any) {
        cells[at] = color;
        if constexpr (kHooks) OnPut(x, y, color);
        for (int i = 0; i < 8; ++i) {
            const int d = kDirection[i];
            // Discs turn outward from the placed one, nearest first.
            for (int k = 1; k <= count[i]; ++k) {
                const int p = at + k * d;
                cells[p] = color;
                if constexpr (kHooks) OnFlip(p / 10, p % 10, color);
            }
        }
    }
    // Also runs when no disc could be turned, but not when the square was occupied, as that
    // returned earlier.
    if constexpr (kHooks) OnMoveDone();
    return any ? 1 : 0;
}

int CBoard::Put(int x, int y, int color) {
    return PutImpl<true>(x, y, color);
}
int CBoard::PutQuiet(int x, int y, int color) {
    return PutImpl<false>(x, y, color);
}

int CBoard::HasMove(int color) const {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (CanPut(x, y, color)) return 1;
    return 0;
}

// Skipping the frame keeps its cells out of Count(EMPTY).
int CBoard::Count(int value) const {
    int n = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) n += cells[x * 10 + y] == value;
    return n;
}

int CBoard::IsGameOver() const {
    if (Count(WHITE) + Count(BLACK) == 64) return 1;
    // One side without a move is just a pass; the game ends early when neither can move, as when
    // one colour has no discs left.
    return !HasMove(BLACK) && !HasMove(WHITE) ? 1 : 0;
}

int CBoard::Equals(const CBoard& other) const {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (cells[x * 10 + y] != other.cells[x * 10 + y]) return 0;
    return 1;
}
