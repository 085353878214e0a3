// Bitboards for Nimbo's fast searches: one 64-bit mask per colour, bit r * 8 + c for the
// square in column c + 1 and row r + 1 (a1 = bit 0, h1 = bit 7, h8 = bit 63). The legal moves
// and the flipped stones come from shifts along the eight directions; the conversions to and
// from the 91-cell BookBoard are exact, so a search may switch between the two at any node.
//
// Threads: Plain functions on values and on boards the caller owns: any thread may call them.
// No state is kept between calls.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "book/BookBoard.h"

namespace orvalis::nimbo {

struct CNimboBits {
    std::uint64_t m_black = 0;
    std::uint64_t m_white = 0;
};

// The bit of a playable square number, and the square number of a bit.
constexpr int BitOfSquare(int square) {
    return (BookSquareY(square) - 1) * 8 + BookSquareX(square) - 1;
}
constexpr int SquareOfBit(int bit) {
    return BookSquare(bit % 8 + 1, bit / 8 + 1);
}

namespace nimbo_bits {
constexpr std::uint64_t kNotA = 0xFEFEFEFEFEFEFEFEull;  // every column but a
constexpr std::uint64_t kNotH = 0x7F7F7F7F7F7F7F7Full;  // every column but h

// The eight one-square shifts, each dropping what would wrap round into the next row.
template <int kDirection>
constexpr std::uint64_t Shift(std::uint64_t x) {
    if constexpr (kDirection == 0) return (x << 1) & kNotA;  // east
    if constexpr (kDirection == 1) return (x >> 1) & kNotH;  // west
    if constexpr (kDirection == 2) return x << 8;            // south (next row)
    if constexpr (kDirection == 3) return x >> 8;            // north
    if constexpr (kDirection == 4) return (x << 9) & kNotA;  // south-east
    if constexpr (kDirection == 5) return (x << 7) & kNotH;  // south-west
    if constexpr (kDirection == 6) return (x >> 7) & kNotA;  // north-east
    return (x >> 9) & kNotH;                                 // north-west
}

template <int kDirection>
inline std::uint64_t MovesAlong(std::uint64_t own, std::uint64_t other) {
    std::uint64_t run = Shift<kDirection>(own) & other;
    for (int k = 0; k < 5; ++k) run |= Shift<kDirection>(run) & other;
    return Shift<kDirection>(run);
}

template <int kDirection>
inline std::uint64_t FlipsAlong(std::uint64_t own, std::uint64_t other, std::uint64_t move) {
    std::uint64_t flips = 0;
    std::uint64_t x = Shift<kDirection>(move);
    while (x & other) {
        flips |= x;
        x = Shift<kDirection>(x);
    }
    return (x & own) ? flips : 0;
}
}  // namespace nimbo_bits

// The squares `own` may play on against `other`.
inline std::uint64_t LegalMoves(std::uint64_t own, std::uint64_t other) {
    using namespace nimbo_bits;
    const std::uint64_t moves = MovesAlong<0>(own, other) | MovesAlong<1>(own, other) |
                                MovesAlong<2>(own, other) | MovesAlong<3>(own, other) |
                                MovesAlong<4>(own, other) | MovesAlong<5>(own, other) |
                                MovesAlong<6>(own, other) | MovesAlong<7>(own, other);
    return moves & ~(own | other);
}

// The stones of `other` that a move of `own` on the bit `move` turns (0 when it is illegal).
inline std::uint64_t FlippedStones(std::uint64_t own, std::uint64_t other, std::uint64_t move) {
    using namespace nimbo_bits;
    return FlipsAlong<0>(own, other, move) | FlipsAlong<1>(own, other, move) |
           FlipsAlong<2>(own, other, move) | FlipsAlong<3>(own, other, move) |
           FlipsAlong<4>(own, other, move) | FlipsAlong<5>(own, other, move) |
           FlipsAlong<6>(own, other, move) | FlipsAlong<7>(own, other, move);
}

// The stones of a BookBoard whose cells are 1, -1 or 0 on every square.
inline CNimboBits BitsOf(const BookBoard& board) {
    CNimboBits bits;
    for (int bit = 0; bit < 64; ++bit) {
        const int cell = board.cells[static_cast<std::size_t>(SquareOfBit(bit))];
        if (cell == 1) bits.m_black |= std::uint64_t{1} << bit;
        if (cell == -1) bits.m_white |= std::uint64_t{1} << bit;
    }
    return bits;
}

namespace nimbo_bits {
// The eight cells of one row: byte k is 1 for black, -1 for white (0xFF) or 0.
struct RowCells {
    std::uint64_t m_black[256];
    std::uint64_t m_white[256];
};
constexpr RowCells MakeRowCells() {
    RowCells table{};
    for (int mask = 0; mask < 256; ++mask)
        for (int k = 0; k < 8; ++k)
            if (mask & (1 << k)) {
                table.m_black[mask] |= std::uint64_t{0x01} << (8 * k);
                table.m_white[mask] |= std::uint64_t{0xFF} << (8 * k);
            }
    return table;
}
inline constexpr RowCells kRowCells = MakeRowCells();
}  // namespace nimbo_bits

// Writes the stones into the 64 squares of a board whose border cells are already set.
inline void FillSquares(BookBoard& board, const CNimboBits& bits) {
    static_assert(std::endian::native == std::endian::little, "rows are written as bytes");
    for (int row = 0; row < 8; ++row) {
        const std::uint64_t cells =
            nimbo_bits::kRowCells.m_black[(bits.m_black >> (8 * row)) & 0xFF] |
            nimbo_bits::kRowCells.m_white[(bits.m_white >> (8 * row)) & 0xFF];
        std::memcpy(board.cells.data() + BookSquare(1, row + 1), &cells, 8);
    }
}

}  // namespace orvalis::nimbo
