// Conversions between bitboards and the cell layouts of the boards that store one value a
// square: the program's 10 x 10 grid (model/CBoard.h), the book's 91 cells (book/BookBoard.h)
// and the think library's 64 bytes (players/contract/BtlInterface.h); and the order in which
// the program's board turns the discs of a move. The boards' own headers wrap these for their
// types, so that every conversion in the tree is this one.
//
// Threads: plain functions on values; any thread may call them at any time.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/Position.h"
#include "engine/Square.h"

namespace orvalis::engine {

// --- The program's grid: cell x * 10 + y, values given by the caller (model/Colors.h). ---

inline CBlackWhite FromGridCells(const std::int32_t* cells, int black, int white) {
    CBlackWhite discs;
    for (int s = 0; s < 64; ++s) {
        const std::int32_t v = cells[GridCellOf(s)];
        if (v == black) discs.black |= SquareBit(s);
        if (v == white) discs.white |= SquareBit(s);
    }
    return discs;
}
// Writes the 64 squares (the frame is left alone).
inline void ToGridCells(std::int32_t* cells, const CBlackWhite& discs, int black, int white,
                        int empty) {
    for (int s = 0; s < 64; ++s) {
        const Bits bit = SquareBit(s);
        cells[GridCellOf(s)] = discs.black & bit ? black : discs.white & bit ? white : empty;
    }
}

// --- The book's cells: x + 9 * y, 1 black, -1 white, 0 empty (anything else counts as
// neither side). ---

inline CBlackWhite FromBookCells(const std::int8_t* cells) {
    CBlackWhite discs;
    for (int s = 0; s < 64; ++s) {
        const std::int8_t v = cells[BookCellOf(s)];
        if (v == 1) discs.black |= SquareBit(s);
        if (v == -1) discs.white |= SquareBit(s);
    }
    return discs;
}

namespace detail {
// The eight cells of one row from its eight bits: byte k is 1 for black, -1 (0xFF) for white.
struct CRowBytes {
    std::uint64_t black[256]{};
    std::uint64_t white[256]{};
    constexpr CRowBytes() {
        for (int mask = 0; mask < 256; ++mask)
            for (int k = 0; k < 8; ++k)
                if (mask & (1 << k)) {
                    black[mask] |= std::uint64_t{0x01} << (8 * k);
                    white[mask] |= std::uint64_t{0xFF} << (8 * k);
                }
    }
};
inline constexpr CRowBytes kRowBytes{};
}  // namespace detail

// Writes the 64 squares of a book board (its border cells are left alone), a row of eight
// cells at a time: the path every evaluation on book cells takes at each leaf.
inline void ToBookCells(std::int8_t* cells, const CBlackWhite& discs) {
    static_assert(std::endian::native == std::endian::little, "rows are written as bytes");
    for (int row = 0; row < 8; ++row) {
        const std::uint64_t bytes = detail::kRowBytes.black[(discs.black >> (8 * row)) & 0xFF] |
                                    detail::kRowBytes.white[(discs.white >> (8 * row)) & 0xFF];
        std::memcpy(cells + BookCellOf(8 * row), &bytes, 8);
    }
}

// --- The think library's bytes: column-major, 0 empty, 1 black, 2 white. ---

inline CBlackWhite FromThinkBytes(const unsigned char* bytes) {
    CBlackWhite discs;
    for (int s = 0; s < 64; ++s) {
        const unsigned char v = bytes[ThinkByteOf(s)];
        if (v == 1) discs.black |= SquareBit(s);
        if (v == 2) discs.white |= SquareBit(s);
    }
    return discs;
}
inline void ToThinkBytes(unsigned char* bytes, const CBlackWhite& discs) {
    for (int s = 0; s < 64; ++s) {
        const Bits bit = SquareBit(s);
        bytes[ThinkByteOf(s)] = discs.black & bit ? 1 : discs.white & bit ? 2 : 0;
    }
}

// --- The turning order. ---

// Calls `turn(square)` for every square of `flips` (the discs a move on `square` turns) in the
// order the program's board turns them and shows them turning: direction by direction (up-left,
// up, up-right, left, right, down-left, down, down-right; "up" is towards row 1), each from the
// move outwards.
template <class Turn>
void ForEachTurned(int square, Bits flips, Turn&& turn) {
    constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    for (int d = 0; d < 8; ++d) {
        int x = SquareX(square) + kDx[d];
        int y = SquareY(square) + kDy[d];
        while (x >= 1 && x <= 8 && y >= 1 && y <= 8 && (flips & SquareBit(SquareAt(x, y)))) {
            turn(SquareAt(x, y));
            x += kDx[d];
            y += kDy[d];
        }
    }
}

}  // namespace orvalis::engine
