// The direction masks and the static order of Pelko's board.
#include "plugins/pelko/core/PelkoBoard.h"

namespace orvalis::pelko {

namespace {

std::array<std::uint8_t, 91> MakeDirectionMask() {
    std::array<std::uint8_t, 91> mask{};
    for (int square = 0; square < 91; ++square) {
        if (!IsBookSquare(square)) continue;
        for (int i = 0; i < 8; ++i) {
            const int d = kPelkoDirections[i];
            if (IsBookSquare(square + d) && IsBookSquare(square + 2 * d))
                mask[square] = static_cast<std::uint8_t>(mask[square] | (1u << i));
        }
    }
    return mask;
}

constexpr int S(char column, int row) {
    return BookSquare(column - 'a' + 1, row);
}

}  // namespace

const std::array<std::uint8_t, 91> DirectionMask = MakeDirectionMask();

const std::array<int, 64> StaticOrder = {
    S('a', 1), S('a', 8), S('h', 1), S('h', 8), S('d', 3), S('e', 3), S('d', 6), S('e', 6),
    S('c', 4), S('c', 5), S('f', 4), S('f', 5), S('c', 3), S('c', 6), S('f', 3), S('f', 6),
    S('d', 2), S('e', 2), S('d', 7), S('e', 7), S('b', 4), S('b', 5), S('g', 4), S('g', 5),
    S('c', 2), S('f', 2), S('c', 7), S('f', 7), S('b', 3), S('b', 6), S('g', 3), S('g', 6),
    S('c', 1), S('f', 1), S('c', 8), S('f', 8), S('a', 3), S('a', 6), S('h', 3), S('h', 6),
    S('d', 1), S('e', 1), S('d', 8), S('e', 8), S('a', 4), S('a', 5), S('h', 4), S('h', 5),
    S('b', 1), S('g', 1), S('b', 8), S('g', 8), S('a', 2), S('a', 7), S('h', 2), S('h', 7),
    S('b', 2), S('b', 7), S('g', 2), S('g', 7), S('d', 4), S('d', 5), S('e', 4), S('e', 5),
};

}  // namespace orvalis::pelko
