// Bitboard helpers of the endgame solver: one 64-bit set per colour, square a1 = bit 0, b1 = bit
// 1, ..., h8 = bit 63 (column + 8 * row); legal moves and the discs a move flips.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace bitboard {

using Bits = std::uint64_t;

inline int Count(Bits b) {
    return std::popcount(b);
}

// Every empty square where `player` may move against `opponent`: runs of opponent discs next to
// a player disc, grown six steps in each of the eight directions at once.
inline Bits LegalMoves(Bits player, Bits opponent) {
    const Bits empty = ~(player | opponent);
    const Bits inner = opponent & 0x7E7E7E7E7E7E7E7EULL;  // no wrap across the A and H files
    Bits moves = 0;
    const auto grow = [&](int d, Bits mask) {
        Bits t = mask & (player << d);
        t |= mask & (t << d);
        t |= mask & (t << d);
        t |= mask & (t << d);
        t |= mask & (t << d);
        t |= mask & (t << d);
        moves |= empty & (t << d);
        t = mask & (player >> d);
        t |= mask & (t >> d);
        t |= mask & (t >> d);
        t |= mask & (t >> d);
        t |= mask & (t >> d);
        t |= mask & (t >> d);
        moves |= empty & (t >> d);
    };
    grow(1, inner);
    grow(8, opponent);
    grow(7, inner);
    grow(9, inner);
    return moves;
}

namespace detail {

// The squares from `square` outwards in each direction, the square itself excluded: the first
// four go towards higher bits, the last four towards lower bits.
struct CRays {
    std::array<std::array<Bits, 8>, 64> ray{};
    constexpr CRays() {
        constexpr int dx[8] = {1, 0, 1, -1, -1, 0, -1, 1};
        constexpr int dy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
        for (int s = 0; s < 64; ++s)
            for (int d = 0; d < 8; ++d) {
                int x = s % 8 + dx[d];
                int y = s / 8 + dy[d];
                while (x >= 0 && x < 8 && y >= 0 && y < 8) {
                    ray[s][d] |= Bits{1} << (x + 8 * y);
                    x += dx[d];
                    y += dy[d];
                }
            }
    }
};

inline constexpr CRays kRays{};

}  // namespace detail

// The opponent discs that `player` turns by playing `square` (0 when the move is illegal). Along
// each ray the first square that is not an opponent disc closes the run if it holds a player disc.
inline Bits Flips(int square, Bits player, Bits opponent) {
    const auto& rays = detail::kRays.ray[square];
    Bits flips = 0;
    for (int d = 0; d < 4; ++d) {
        const Bits ray = rays[d];
        Bits end = ray & ~opponent;
        end &= ~end + 1;  // nearest one, towards higher bits
        if (end & player) flips |= ray & (end - 1);
    }
    for (int d = 4; d < 8; ++d) {
        const Bits ray = rays[d];
        const Bits end = std::bit_floor(ray & ~opponent);  // nearest one, towards lower bits
        if (end & player) flips |= ray & ~((end << 1) - 1);
    }
    return flips;
}

}  // namespace bitboard
