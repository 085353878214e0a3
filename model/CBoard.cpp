// CBoard: the move rules on the framed 10 x 10 grid.
#include "model/CBoard.h"

#include <utility>

#include "engine/Layouts.h"

namespace {
using orvalis::engine::Bits;
using orvalis::engine::SquareAt;

// The two sides' discs as bitboards, the mover's first.
std::pair<Bits, Bits> MoverBits(const CBoard& board, int color) {
    const orvalis::engine::CBlackWhite discs = DiscsOf(board);
    // Any color other than BLACK is taken as WHITE, so callers refuse values that are neither side
    // before they come here.
    return color == BLACK ? std::pair{discs.black, discs.white} : std::pair{discs.white, discs.black};
}
}  // namespace

orvalis::engine::CBlackWhite DiscsOf(const CBoard& board) {
    return orvalis::engine::FromGridCells(board.cells.data(), BLACK, WHITE);
}

void SetDiscs(CBoard& board, const orvalis::engine::CBlackWhite& discs) {
    orvalis::engine::ToGridCells(board.cells.data(), discs, BLACK, WHITE, EMPTY);
}

// The cells have no initial value of their own; this call gives all 100 of them one.
CBoard::CBoard() {
    SetStartPosition();
}

void CBoard::OnPut(int, int, int) {}
void CBoard::OnFlip(int, int, int) {}
void CBoard::OnMoveDone() {}

// Fills the frame with EMPTY too, and runs no hook. d4 and e5 become white, d5 and e4 black.
void CBoard::SetStartPosition() {
    cells.fill(EMPTY);
    Set(4, 4, WHITE);
    Set(5, 5, WHITE);
    Set(4, 5, BLACK);
    Set(5, 4, BLACK);
}

void CBoard::CopyFrom(const CBoard& other) {
    cells = other.cells;
}

int CBoard::CanPut(int x, int y, int color) const {
    // The range test must precede Get, which does not check its index. The frame needs refusing by
    // coordinate, since its cells hold EMPTY after SetStartPosition and would pass as free
    // squares.
    if (x < 1 || x > 8 || y < 1 || y > 8 || Get(x, y) != EMPTY) return 0;
    if (color != BLACK && color != WHITE) return 0;
    const auto [mine, theirs] = MoverBits(*this, color);
    return orvalis::engine::Flips(SquareAt(x, y), mine, theirs) != 0 ? 1 : 0;
}

template <bool kHooks>
int CBoard::PutImpl(int x, int y, int color) {
    // An occupied square is refused before anything happens; an empty one ends the move either
    // way (OnMoveDone runs for a move that turns nothing, too).
    if (Get(x, y) != EMPTY) return 0;
    // The discs to turn come from the board as it was before the move.
    const Bits flips = CanPutFlips(x, y, color);
    // A legal move turns at least one disc, so an empty mask means an illegal move and the board
    // stays as it was.
    if (flips != 0) {
        Set(x, y, color);
        if constexpr (kHooks) OnPut(x, y, color);
        // Cells are turned one at a time, so an OnFlip hook sees the placed disc and the discs
        // turned so far, while the rest still show the old color.
        orvalis::engine::ForEachTurned(SquareAt(x, y), flips, [&](int square) {
            const int fx = orvalis::engine::SquareX(square);
            const int fy = orvalis::engine::SquareY(square);
            Set(fx, fy, color);
            if constexpr (kHooks) OnFlip(fx, fy, color);
        });
    }
    if constexpr (kHooks) OnMoveDone();
    return flips != 0 ? 1 : 0;
}

std::uint64_t CBoard::CanPutFlips(int x, int y, int color) const {
    if (x < 1 || x > 8 || y < 1 || y > 8 || Get(x, y) != EMPTY) return 0;
    if (color != BLACK && color != WHITE) return 0;
    const auto [mine, theirs] = MoverBits(*this, color);
    return orvalis::engine::Flips(SquareAt(x, y), mine, theirs);
}

int CBoard::Put(int x, int y, int color) {
    return PutImpl<true>(x, y, color);
}
// The same rules and result as Put, but this instantiation contains no hook calls, so a subclass
// is not told of the move.
int CBoard::PutQuiet(int x, int y, int color) {
    return PutImpl<false>(x, y, color);
}

int CBoard::HasMove(int color) const {
    if (color != BLACK && color != WHITE) return 0;
    const auto [mine, theirs] = MoverBits(*this, color);
    return orvalis::engine::LegalMoves(mine, theirs) != 0 ? 1 : 0;
}

int CBoard::Count(int value) const {
    int n = 0;
    // Skips the frame: on the start position EMPTY counts 60, not the 96 of the whole grid.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) n += cells[x * 10 + y] == value;
    return n;
}

int CBoard::IsGameOver() const {
    // A full board needs no move search. Otherwise the game ends only when neither side can move,
    // which also covers a side with no discs left; one side having to pass does not end it.
    if (Count(WHITE) + Count(BLACK) == 64) return 1;
    return !HasMove(BLACK) && !HasMove(WHITE) ? 1 : 0;
}

int CBoard::Equals(const CBoard& other) const {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (cells[x * 10 + y] != other.cells[x * 10 + y]) return 0;
    return 1;
}
