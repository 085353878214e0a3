// The one-square shifts of Nimbo's bitboard evaluation along the eight directions, on the
// position layer's bitboards (engine/Bitboard.h: a1 = bit 0, h1 = bit 7, h8 = bit 63). The
// searches take their moves, flips and conversions from the position layer itself.
//
// Threads: Plain functions on values: any thread may call them.
// No state is kept between calls.
#pragma once

#include <cstdint>

namespace orvalis::nimbo {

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
}  // namespace nimbo_bits

}  // namespace orvalis::nimbo
