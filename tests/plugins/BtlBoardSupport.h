// Test helpers of the think libraries: their 64-byte column-order boards written as rows, the
// start position, and a move rule of the tests' own to judge the libraries' answers.
#pragma once

#include <array>
#include <cstddef>

namespace btltest {

using Board = std::array<unsigned char, 64>;

constexpr int kBlack = 1;
constexpr int kWhite = 2;

// Eight row strings, row 1 first: '*' black, 'O' white, '.' empty.
inline Board FromRows(const std::array<const char*, 8>& rows) {
    Board b{};
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            const char c = rows[static_cast<std::size_t>(row)][column];
            b[static_cast<std::size_t>(column * 8 + row)] = c == '*'   ? kBlack
                                                            : c == 'O' ? kWhite
                                                                       : 0;
        }
    return b;
}

inline const Board kStart = FromRows({
    "........",
    "........",
    "........",
    "...O*...",
    "...*O...",
    "........",
    "........",
    "........",
});

// Whether `own` (kBlack or kWhite) may play square = column * 8 + row (0 ... 63) on `b`.
inline bool Legal(const Board& b, int square, int own) {
    if (square < 0 || square > 63 || b[static_cast<std::size_t>(square)] != 0) return false;
    const int c0 = square / 8, r0 = square % 8;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) continue;
            int c = c0 + dc, r = r0 + dr, n = 0;
            while (c >= 0 && c < 8 && r >= 0 && r < 8 &&
                   b[static_cast<std::size_t>(c * 8 + r)] == 3 - own) {
                c += dc;
                r += dr;
                ++n;
            }
            if (n > 0 && c >= 0 && c < 8 && r >= 0 && r < 8 &&
                b[static_cast<std::size_t>(c * 8 + r)] == own)
                return true;
        }
    return false;
}

}  // namespace btltest
