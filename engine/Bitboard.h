// The move rule on bitboards, the one our own code uses: one 64-bit set per colour, square a1 =
// bit 0, b1 = bit 1, ..., h8 = bit 63 (engine/Square.h); legal moves, the discs a move flips,
// mobility and the flip count of the last empty square.
//
// Threads: Plain functions on values: any thread may call them at any time.
// No state is kept between calls.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace orvalis::engine {

using Bits = std::uint64_t;

inline int Count(Bits b) {
    return std::popcount(b);
}

// The bit of square `square` (0..63).
constexpr Bits SquareBit(int square) {
    return Bits{1} << square;
}

// Every empty square where `player` may move against `opponent`: in each of the eight directions
// the runs of opponent discs next to a player disc are grown by doubling (one step, then two at
// a time twice covers the six opponent discs a run can hold).
inline Bits LegalMoves(Bits player, Bits opponent) {
    const Bits empty = ~(player | opponent);
    const Bits inner = opponent & 0x7E7E7E7E7E7E7E7EULL;  // no wrap across the A and H files
    Bits moves = 0;
    const auto grow = [&](int d, Bits mask) {
        Bits t = mask & (player << d);
        t |= mask & (t << d);
        Bits pair = mask & (mask << d);
        t |= pair & (t << (2 * d));
        t |= pair & (t << (2 * d));
        moves |= t << d;
        t = mask & (player >> d);
        t |= mask & (t >> d);
        pair = mask & (mask >> d);
        t |= pair & (t >> (2 * d));
        t |= pair & (t >> (2 * d));
        moves |= t >> d;
    };
    grow(1, inner);
    grow(8, opponent);
    grow(7, inner);
    grow(9, inner);
    return moves & empty;
}

// How many moves `player` has.
inline int Mobility(Bits player, Bits opponent) {
    return Count(LegalMoves(player, opponent));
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
// each ray the first square that is not an opponent disc closes the run if it holds a player disc;
// the run is then the ray's squares before it. Branch-free: a ray that does not close adds 0.
inline Bits Flips(int square, Bits player, Bits opponent) {
    const auto& rays = detail::kRays.ray[square];
    Bits flips = 0;
    for (int d = 0; d < 4; ++d) {
        const Bits ray = rays[d];
        const Bits stop = ray & ~opponent;
        const Bits end = stop & (0 - stop) & player;  // nearest one, towards higher bits
        flips |= ray & (end - (end != 0));
    }
    for (int d = 4; d < 8; ++d) {
        const Bits ray = rays[d];
        const Bits end = std::bit_floor(ray & ~opponent) & player;  // nearest, towards lower bits
        flips |= ray & (0 - (end << 1));
    }
    return flips;
}

namespace detail {

// For the last empty square: the discs turned along one line of eight, by the square's place on
// the line and the line's squares as 8 bits (1: the mover's disc, 0: the other side's; the bit of
// the square itself is ignored). Every square but the last is filled, so a run closes at the
// mover's first disc and a ray without one turns nothing.
struct CLastFlips {
    std::array<std::array<std::uint8_t, 256>, 8> count{};
    constexpr CLastFlips() {
        for (int place = 0; place < 8; ++place)
            for (int line = 0; line < 256; ++line) {
                int n = 0;
                for (const int step : {-1, 1}) {
                    int run = 0;
                    int i = place + step;
                    while (i >= 0 && i < 8 && !(line >> i & 1)) {
                        ++run;
                        i += step;
                    }
                    if (i >= 0 && i < 8) n += run;
                }
                count[place][line] = static_cast<std::uint8_t>(n);
            }
    }
};
inline constexpr CLastFlips kLastFlips{};

// The two diagonals through each square.
struct CDiagonalMasks {
    std::array<Bits, 64> rising{};   // a1-h8 direction
    std::array<Bits, 64> falling{};  // h1-a8 direction
    constexpr CDiagonalMasks() {
        for (int s = 0; s < 64; ++s)
            for (int t = 0; t < 64; ++t) {
                if (s % 8 - s / 8 == t % 8 - t / 8) rising[s] |= Bits{1} << t;
                if (s % 8 + s / 8 == t % 8 + t / 8) falling[s] |= Bits{1} << t;
            }
    }
};
inline constexpr CDiagonalMasks kDiagonalMasks{};

}  // namespace detail

// How many discs the move on `square` turns when it fills the board's last empty square (0 when
// `mover` may not play there). Each of the four lines through the square is gathered into 8 bits
// (a diagonal by its columns, a column by a multiplication that moves its bits into one byte)
// and looked up.
inline int LastFlipCount(int square, Bits mover) {
    constexpr Bits kFileA = 0x0101010101010101ULL;
    const int x = square % 8;
    const int y = square / 8;
    const auto& count = detail::kLastFlips.count;
    const unsigned row = static_cast<unsigned>(mover >> (8 * y)) & 0xFF;
    const unsigned column =
        static_cast<unsigned>((((mover >> x) & kFileA) * 0x0102040810204080ULL) >> 56);
    const unsigned rising =
        static_cast<unsigned>(((mover & detail::kDiagonalMasks.rising[square]) * kFileA) >> 56);
    const unsigned falling =
        static_cast<unsigned>(((mover & detail::kDiagonalMasks.falling[square]) * kFileA) >> 56);
    return count[x][row] + count[y][column] + count[x][rising] + count[x][falling];
}

}  // namespace orvalis::engine
