// The direction masks and the static order of Pelko's board.
#include "plugins/pelko/core/PelkoBoard.h"

#include <string_view>

#include "engine/Square.h"

namespace orvalis::pelko {

namespace {

// Two playable cells are needed because a flip takes an opposing stone and one of the mover's own
// behind it. A corner such as a1 keeps three of the eight bits, and b2 keeps the same three.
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

// StaticOrder as square names, two characters each.
constexpr std::string_view kStaticOrderNames =
    "a1a8h1h8d3e3d6e6c4c5f4f5c3c6f3f6d2e2d7e7b4b5g4g5c2f2c7f7b3b6g3g6"
    "c1f1c8f8a3a6h3h6d1e1d8e8a4a5h4h5b1g1b8g8a2a7h2h7b2b7g2g7d4d5e4e5";

// Entry i is read from offset 2 * i, so i = 2 gives "h1". The names must cover each square exactly
// once: EmptyChain::Build walks this order, so a missing square would never be tried as a move.
constexpr std::array<int, 64> MakeStaticOrder() {
    std::array<int, 64> order{};
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = engine::BookCellOfName(kStaticOrderNames.substr(2 * i, 2));
    return order;
}

}  // namespace

const std::array<std::uint8_t, 91> DirectionMask = MakeDirectionMask();

const std::array<int, 64> StaticOrder = MakeStaticOrder();

}  // namespace orvalis::pelko
