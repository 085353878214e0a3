// Test helpers of the think libraries: their 64-byte column-order boards written as rows.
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

}  // namespace btltest
