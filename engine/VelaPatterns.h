// Vela's pattern windows: the board read through 46 overlapping windows of eleven kinds, each
// kind one list of squares moved over the board's eight symmetries, all windows of a kind
// sharing one table. A window's squares, in their order, give a base-3 index (digit 0: empty,
// 1: the side to move's disc, 2: the other side's), computed from the bitboards by shifts,
// masks and one small lookup, with no loop over squares.
//
// The kinds (squares in reading order; a1 = 0, as in engine/Square.h):
//   edge + 2 X-squares  a1..h1, b2, g2        4 windows   3^10 entries
//   corner 3x3          a1 b1 c1 a2 b2 c2 ..  4 windows   3^9
//   corner 2x5          a1..e1, a2..e2        8 windows   3^10
//   second line         a2..h2                4 windows   3^8
//   third line          a3..h3                4 windows   3^8
//   fourth line         a4..h4                4 windows   3^8
//   diagonal of 8       a1 b2 .. h8           2 windows   3^8
//   diagonals of 7..4   b1 c2 .. h7, ...      4 each      3^7 .. 3^4
//
// Symmetry: symmetry g (0..7) maps square (x, y) to (x', y') by first swapping x and y when
// g & 4, then x -> 7 - x when g & 1 and y -> 7 - y when g & 2. A kind's windows are the distinct
// square sets g(S) of its base list S, read in the order g(S_0), g(S_1), ... When two symmetries
// give one set (the edge read left to right and right to left), the two readings must value
// alike: CanonicalIndex maps every index to the least of its readings, and tables filled
// through it make the evaluation of a position equal that of each of its eight images.
//
// Threads: constant tables and plain functions; CanonicalIndex builds its table once, safely
// from any thread.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Bitboard.h"

namespace orvalis::engine::vela {

inline constexpr int kKinds = 11;
inline constexpr int kMaxWindowSquares = 10;

struct CKind {
    const char* name;
    int size;
    std::array<int, kMaxWindowSquares> squares;
};

inline constexpr std::array<CKind, kKinds> kKindList{{
    {"edge+2x", 10, {0, 1, 2, 3, 4, 5, 6, 7, 9, 14}},
    {"corner3x3", 9, {0, 1, 2, 8, 9, 10, 16, 17, 18}},
    {"corner2x5", 10, {0, 1, 2, 3, 4, 8, 9, 10, 11, 12}},
    {"line2", 8, {8, 9, 10, 11, 12, 13, 14, 15}},
    {"line3", 8, {16, 17, 18, 19, 20, 21, 22, 23}},
    {"line4", 8, {24, 25, 26, 27, 28, 29, 30, 31}},
    {"diagonal8", 8, {0, 9, 18, 27, 36, 45, 54, 63}},
    {"diagonal7", 7, {1, 10, 19, 28, 37, 46, 55}},
    {"diagonal6", 6, {2, 11, 20, 29, 38, 47}},
    {"diagonal5", 5, {3, 12, 21, 30, 39}},
    {"diagonal4", 4, {4, 13, 22, 31}},
}};

constexpr int Power3(int n) {
    int p = 1;
    for (int i = 0; i < n; ++i) p *= 3;
    return p;
}

// The square that symmetry g sends `square` to.
constexpr int SymmetricSquare(int square, int g) {
    int x = square % 8;
    int y = square / 8;
    if (g & 4) std::swap(x, y);
    if (g & 1) x = 7 - x;
    if (g & 2) y = 7 - y;
    return x + 8 * y;
}

// The board as symmetry g reads it: bit s of the image is bit SymmetricSquare(s, g) of b.
constexpr Bits MirrorColumns(Bits b) {  // x -> 7 - x
    b = ((b >> 1) & 0x5555555555555555ULL) | ((b & 0x5555555555555555ULL) << 1);
    b = ((b >> 2) & 0x3333333333333333ULL) | ((b & 0x3333333333333333ULL) << 2);
    return ((b >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((b & 0x0F0F0F0F0F0F0F0FULL) << 4);
}
constexpr Bits MirrorRows(Bits b) {  // y -> 7 - y
    return __builtin_bswap64(b);
}
constexpr Bits Transpose(Bits b) {  // (x, y) -> (y, x)
    Bits t = 0x0F0F0F0F00000000ULL & (b ^ (b << 28));
    b ^= t ^ (t >> 28);
    t = 0x3333000033330000ULL & (b ^ (b << 14));
    b ^= t ^ (t >> 14);
    t = 0x5500550055005500ULL & (b ^ (b << 7));
    b ^= t ^ (t >> 7);
    return b;
}
constexpr Bits SymmetricImage(Bits b, int g) {
    if (g & 1) b = MirrorColumns(b);
    if (g & 2) b = MirrorRows(b);
    if (g & 4) b = Transpose(b);
    return b;
}

// The bits of a kind's base squares, square i of the list as bit i.
template <int kKind>
constexpr unsigned ExtractBase(Bits b) {
    constexpr Bits kFileA = 0x0101010101010101ULL;
    if constexpr (kKind == 0) {
        return static_cast<unsigned>((b & 0xFF) | ((b >> 1) & 0x100) | ((b >> 5) & 0x200));
    } else if constexpr (kKind == 1) {
        return static_cast<unsigned>((b & 7) | ((b >> 5) & 0x38) | ((b >> 10) & 0x1C0));
    } else if constexpr (kKind == 2) {
        return static_cast<unsigned>((b & 0x1F) | ((b >> 3) & 0x3E0));
    } else if constexpr (kKind >= 3 && kKind <= 5) {
        return static_cast<unsigned>((b >> (8 * (kKind - 2))) & 0xFF);
    } else {
        // Diagonal of length n = 14 - kKind starting at column 8 - n of the first row: each
        // square lies in its own column, so one multiplication gathers them, by column, into
        // the top byte without carries.
        constexpr int n = 14 - kKind;
        constexpr Bits mask = [] {
            Bits m = 0;
            for (int i = 0; i < 14 - kKind; ++i) m |= Bits{1} << ((8 - (14 - kKind) + i) + 8 * i);
            return m;
        }();
        return static_cast<unsigned>(((b & mask) * kFileA) >> (56 + 8 - n));
    }
}

// The windows: each kind's distinct images, kind by kind.
struct CWindowList {
    int count = 0;
    std::array<int, 64> kind{};
    std::array<int, 64> symmetry{};
};

constexpr CWindowList MakeWindowList() {
    CWindowList list;
    for (int k = 0; k < kKinds; ++k) {
        std::array<Bits, 8> seen{};
        int seenCount = 0;
        for (int g = 0; g < 8; ++g) {
            Bits set = 0;
            for (int i = 0; i < kKindList[k].size; ++i)
                set |= Bits{1} << SymmetricSquare(kKindList[k].squares[i], g);
            bool again = false;
            for (int j = 0; j < seenCount; ++j) again = again || seen[j] == set;
            if (again) continue;
            seen[seenCount++] = set;
            list.kind[list.count] = k;
            list.symmetry[list.count] = g;
            ++list.count;
        }
    }
    return list;
}

inline constexpr CWindowList kWindows = MakeWindowList();
inline constexpr int kWindowCount = kWindows.count;
static_assert(kWindowCount == 46);

// Where each kind's table starts in one phase's pattern values, and their total.
inline constexpr std::array<int, kKinds + 1> kKindOffset = [] {
    std::array<int, kKinds + 1> offset{};
    for (int k = 0; k < kKinds; ++k) offset[k + 1] = offset[k] + Power3(kKindList[k].size);
    return offset;
}();
inline constexpr int kPatternValues = kKindOffset[kKinds];

namespace detail {

// Bits i of x as the base-3 digits 3^i: the index of a window is Ternary(mine) + 2 Ternary(theirs).
inline constexpr std::array<std::uint16_t, 1024> kTernary = [] {
    std::array<std::uint16_t, 1024> t{};
    for (int x = 0; x < 1024; ++x) {
        int v = 0;
        for (int i = 0; i < 10; ++i)
            if (x >> i & 1) v += Power3(i);
        t[x] = static_cast<std::uint16_t>(v);
    }
    return t;
}();

}  // namespace detail

// The board's eight images (SymmetricImage's steps, shared).
inline void SymmetricImages(Bits b, Bits* image) {
    image[0] = b;
    image[1] = MirrorColumns(b);
    image[2] = MirrorRows(b);
    image[3] = MirrorRows(image[1]);
    for (int g = 0; g < 4; ++g) image[g + 4] = Transpose(image[g]);
}

// The index of window kW within its kind's table, from the images of both sides.
template <std::size_t kW>
inline int WindowIndex(const Bits* mine, const Bits* theirs) {
    constexpr int kind = kWindows.kind[kW];
    constexpr int g = kWindows.symmetry[kW];
    return detail::kTernary[ExtractBase<kind>(mine[g])] +
           2 * detail::kTernary[ExtractBase<kind>(theirs[g])];
}

template <std::size_t... kW>
inline void WindowIndices(const Bits* mine, const Bits* theirs, std::uint16_t* out,
                          std::index_sequence<kW...>) {
    ((out[kW] = static_cast<std::uint16_t>(WindowIndex<kW>(mine, theirs))), ...);
}

// The index of every window (in kWindows' order, each within its kind's table) for the side
// to move `player` against `opponent`.
inline void WindowIndices(Bits player, Bits opponent, std::uint16_t* out) {
    Bits mine[8];
    Bits theirs[8];
    SymmetricImages(player, mine);
    SymmetricImages(opponent, theirs);
    WindowIndices(mine, theirs, out, std::make_index_sequence<kWindowCount>{});
}

// The least index among the readings of one window's squares that give the same set (see
// above), for each index of kind `kind`: a table of 3^size entries, built once.
const std::vector<std::uint16_t>& CanonicalIndex(int kind);

}  // namespace orvalis::engine::vela
