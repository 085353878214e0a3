// A position of our own code: the side to move's discs and the other side's, as bitboards
// (engine/Bitboard.h), the moves between positions and the position's hash.
//
// Threads: plain values and functions; any thread may use them at any time.
#pragma once

#include <cstdint>

#include "engine/Bitboard.h"

namespace orvalis::engine {

struct CPosition {
    Bits player = 0;    // the side to move
    Bits opponent = 0;  // the other side
    bool operator==(const CPosition&) const = default;
};

// Both sides by colour, for conversions from and to the boards that store colours.
struct CBlackWhite {
    Bits black = 0;
    Bits white = 0;
    bool operator==(const CBlackWhite&) const = default;
};

// The start position: white on d4 and e5, black on d5 and e4.
inline constexpr CBlackWhite kStartDiscs{0x0000000810000000ULL, 0x0000001008000000ULL};

// The position with `blackToMove`'s side to move, and back to colours.
constexpr CPosition ToMover(const CBlackWhite& discs, bool blackToMove) {
    return blackToMove ? CPosition{discs.black, discs.white} : CPosition{discs.white, discs.black};
}
constexpr CBlackWhite ToColours(const CPosition& position, bool playerIsBlack) {
    return playerIsBlack ? CBlackWhite{position.player, position.opponent}
                         : CBlackWhite{position.opponent, position.player};
}

inline Bits Empties(const CPosition& p) {
    return ~(p.player | p.opponent);
}
inline Bits LegalMoves(const CPosition& p) {
    return LegalMoves(p.player, p.opponent);
}

// The position after the side to move plays `square`, with the other side to move. The move
// must be legal (Flips non-zero); the caller checks.
inline CPosition Play(const CPosition& p, int square) {
    const Bits f = Flips(square, p.player, p.opponent);
    return {p.opponent & ~f, p.player | f | SquareBit(square)};
}
// The same position with the other side to move (a pass).
constexpr CPosition Pass(const CPosition& p) {
    return {p.opponent, p.player};
}
// Neither side has a move.
inline bool IsGameOver(const CPosition& p) {
    return LegalMoves(p.player, p.opponent) == 0 && LegalMoves(p.opponent, p.player) == 0;
}

// The 64-bit hash of a position that our transposition tables index by: a multiply-xorshift
// mix of both sets, different for a position and its passed twin.
constexpr Bits HashPosition(Bits player, Bits opponent) {
    Bits h =
        player * 0x9E3779B97F4A7C15ULL ^ (opponent + 0x632BE59BD9B4E019ULL) * 0xC2B2AE3D27D4EB4FULL;
    h ^= h >> 31;
    return h * 0xBF58476D1CE4E5B9ULL;
}
constexpr Bits HashPosition(const CPosition& p) {
    return HashPosition(p.player, p.opponent);
}

// The count of the leaves `depth` moves ahead, a pass counting as a move and an ended game as
// a leaf: the standard check of a move generator (4, 12, 56, 244, 1396, 8200, 55092, ... from
// the start).
inline std::uint64_t Perft(const CPosition& p, int depth, bool passed = false) {
    if (depth == 0) return 1;
    Bits moves = LegalMoves(p.player, p.opponent);
    if (moves == 0) return passed ? 1 : Perft(Pass(p), depth - 1, true);
    if (depth == 1) return static_cast<std::uint64_t>(Count(moves));
    std::uint64_t n = 0;
    for (; moves; moves &= moves - 1) n += Perft(Play(p, std::countr_zero(moves)), depth - 1);
    return n;
}

}  // namespace orvalis::engine
