// Pelko's built-in opening lines: 2460 lines of 16 moves ("f5d6c3..."), each in a fixed
// 36-byte slot (the 32 characters, zero-filled), in the order they are put into the tree.
#pragma once

namespace orvalis::pelko {

inline constexpr int kPelkoOpeningCount = 2460;
inline constexpr int kPelkoOpeningSlot = 36;
inline constexpr int kPelkoOpeningMoves = 16;

extern const char kPelkoOpenings[kPelkoOpeningCount][kPelkoOpeningSlot];

}  // namespace orvalis::pelko
