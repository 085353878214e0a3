// Nimbo's static evaluation: the three square tables, the 38-line scan, the corner scan with
// its four walks, the square preparation, mobility and exposure.
#include "plugins/nimbo/core/CNimboEval.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/Bitboard.h"
#include "engine/Square.h"
#include "plugins/nimbo/core/NimboBits.h"

// NIMBO_EVAL_PORTABLE leaves the SSE2 code out, so that the plain code that other
// processors get can be checked on x86-64 as well (nimbo_literal_check_portable).
#if defined(__SSE2__) && !defined(NIMBO_EVAL_PORTABLE)
#define NIMBO_EVAL_SSE2 1
#include <emmintrin.h>
#endif

namespace orvalis::nimbo {

// The corner scan is inlined into its four calls, where its directions are constants.
#if defined(__GNUC__)
#define NIMBO_ALWAYS_INLINE __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define NIMBO_ALWAYS_INLINE __forceinline
#else
#define NIMBO_ALWAYS_INLINE inline
#endif

namespace {
constexpr std::int8_t kBorder = 100;

// The 8 x 8 tables below, spread to square numbers (column + 9 * row); other cells are 0.
using SquareTable = std::array<std::int8_t, 91>;
constexpr SquareTable Spread(const int (&rows)[8][8]) {
    SquareTable table{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            table[(c + 1) + 9 * (r + 1)] = static_cast<std::int8_t>(rows[r][c]);
    return table;
}

constexpr int kExposureBaseRows[8][8] = {{0, 6, 4, 5, 5, 4, 6, 0}, {6, 6, 5, 5, 5, 5, 6, 6},
                                         {4, 5, 5, 4, 4, 5, 5, 4}, {5, 5, 4, 4, 4, 4, 5, 5},
                                         {5, 5, 4, 4, 4, 4, 5, 5}, {4, 5, 5, 4, 4, 5, 5, 4},
                                         {6, 6, 5, 5, 5, 5, 6, 6}, {0, 6, 4, 5, 5, 4, 6, 0}};
constexpr int kMobilityBonusRows[8][8] = {{7, 0, 7, 6, 6, 7, 0, 7}, {0, 0, 5, 6, 6, 5, 0, 0},
                                          {7, 5, 6, 7, 7, 6, 5, 7}, {6, 6, 7, 7, 7, 7, 6, 6},
                                          {6, 6, 7, 7, 7, 7, 6, 6}, {7, 5, 6, 7, 7, 6, 5, 7},
                                          {0, 0, 5, 6, 6, 5, 0, 0}, {7, 0, 7, 6, 6, 7, 0, 7}};
constexpr int kExposurePenaltyRows[8][8] = {
    {0, 18, 14, 16, 16, 14, 18, 0},   {18, 20, 16, 14, 14, 16, 20, 18},
    {14, 16, 16, 14, 14, 16, 16, 14}, {16, 14, 14, 14, 14, 14, 14, 16},
    {16, 14, 14, 14, 14, 14, 14, 16}, {14, 16, 16, 14, 14, 16, 16, 14},
    {18, 20, 16, 14, 14, 16, 20, 18}, {0, 18, 14, 16, 16, 14, 18, 0}};

constexpr SquareTable ExposureBase = Spread(kExposureBaseRows);
constexpr SquareTable MobilityBonus = Spread(kMobilityBonusRows);
constexpr SquareTable ExposurePenalty = Spread(kExposurePenaltyRows);

constexpr int kDiagonalNeighbour[4] = {-10, -8, 8, 10};
constexpr int kOrthogonalNeighbour[4] = {-9, -1, 1, 9};

// The work arrays are 8-bit cells whose additions wrap modulo 256 (C++20 defines the
// narrowing conversion that way).
inline void Add8(std::int8_t& cell, int amount) {
    cell = static_cast<std::int8_t>(cell + amount);
}

// Adds `diagonal` to the four diagonal and `orthogonal` to the four orthogonal neighbours of
// a square; neighbours of a playable square are always inside the 91 cells.
inline void AddAround(std::int8_t* crowd, int square, int diagonal, int orthogonal) {
    for (int step : kDiagonalNeighbour) Add8(crowd[square + step], diagonal);
    for (int step : kOrthogonalNeighbour) Add8(crowd[square + step], orthogonal);
}

// The 64 playable squares in number order, a1, b1, ..., h1, a2, ..., h8.
constexpr std::array<std::int8_t, 64> MakeSquares() {
    std::array<std::int8_t, 64> squares{};
    for (int i = 0; i < 64; ++i) squares[i] = static_cast<std::int8_t>(engine::BookCellOf(i));
    return squares;
}
constexpr std::array<std::int8_t, 64> kSquares = MakeSquares();
// The square number of each bit of a bitboard, a1 = bit 0, h1 = bit 7, h8 = bit 63.
constexpr std::array<std::int8_t, 64> kSquareOfBit = MakeSquares();

void LineScan(const std::int8_t* b, std::int8_t* m_mark1, std::int8_t* m_mark2, int first, int step,
              int d, int e, int f) {
    bool seenEmptyRun = false;
    int pos = first;
    while (b[pos] != kBorder) {
        const int start = pos;
        const int color = b[pos];
        while (b[pos] == color) pos += step;  // a border cell ends every run
        const int before = start - step;
        const int after = pos;
        if (color == 0) {
            Add8(m_mark1[before], f);
            // The closing border cell is credited only by the line's first empty run.
            if (b[after] != kBorder || !seenEmptyRun) Add8(m_mark1[after], f);
            seenEmptyRun = true;
            continue;
        }
        if (b[before] == kBorder || b[after] == kBorder) continue;
        const bool emptyBefore = b[before] == 0;
        const bool emptyAfter = b[after] == 0;
        int bits = 0;
        if (emptyBefore && emptyAfter) {
            bits = 1;
        } else if (emptyBefore) {
            Add8(m_mark2[start], d);
            Add8(color < 0 ? m_mark1[before] : m_mark2[before], e);
            bits = 3;
        } else if (emptyAfter) {
            Add8(m_mark2[after - step], d);
            Add8(color < 0 ? m_mark1[after] : m_mark2[after], e);
            bits = 3;
        }
        if (bits != 0)
            for (int s = start; s != after; s += step)
                m_mark1[s] = static_cast<std::int8_t>(m_mark1[s] | bits);
    }
}

// The 38 lines: the 8 rows and the 8 columns (d 2, e 1, f 8); the 11 diagonals with step +10
// from f1 round to a6 and the 11 with step +8 from c1 round to h6 (d 1, e 2, f 4).
void LineScans(const std::int8_t* b, std::int8_t* mark1, std::int8_t* mark2) {
    for (int row = 1; row <= 8; ++row) LineScan(b, mark1, mark2, 1 + 9 * row, 1, 2, 1, 8);
    for (int column = 1; column <= 8; ++column) LineScan(b, mark1, mark2, column + 9, 9, 2, 1, 8);
    static constexpr int kDownRight[11] = {15, 14, 13, 12, 11, 10, 19, 28, 37, 46, 55};
    static constexpr int kDownLeft[11] = {12, 13, 14, 15, 16, 17, 26, 35, 44, 53, 62};
    for (int first : kDownRight) LineScan(b, mark1, mark2, first, 10, 1, 2, 4);
    for (int first : kDownLeft) LineScan(b, mark1, mark2, first, 8, 1, 2, 4);
}

// The line scan on bitboards. Along a line the scan gives each stone f for every neighbour on
// the line that is empty (the empty run there ends at the stone), and treats each stone run
// by what follows it at its two ends; both come out of shifts of the colour masks, for all
// squares at once, and are counted in bit planes.
template <int kDirection>
constexpr int kOpposite = kDirection == 0   ? 1
                          : kDirection == 1 ? 0
                          : kDirection == 2 ? 3
                          : kDirection == 3 ? 2
                          : kDirection == 4 ? 7
                          : kDirection == 7 ? 4
                          : kDirection == 5 ? 6
                                            : 5;

// The squares s whose neighbour in direction kDirection lies in `set`.
template <int kDirection>
inline std::uint64_t Next(std::uint64_t set) {
    return nimbo_bits::Shift<kOpposite<kDirection>>(set);
}

// Two bitboards shifted and masked together: GCC and Clang keep them in one vector register,
// which saves a part of the fills below; other compilers get a plain pair.
#if defined(__GNUC__)
using CBitPair = std::uint64_t __attribute__((vector_size(16)));
inline CBitPair MakePair(std::uint64_t a, std::uint64_t b) {
    return CBitPair{a, b};
}
#else
struct CBitPair {
    std::uint64_t m_lane[2];
    std::uint64_t operator[](int k) const { return m_lane[k]; }
};
inline CBitPair MakePair(std::uint64_t a, std::uint64_t b) {
    return {{a, b}};
}
inline CBitPair operator&(CBitPair x, std::uint64_t m) {
    return {{x.m_lane[0] & m, x.m_lane[1] & m}};
}
inline CBitPair operator|(CBitPair x, CBitPair y) {
    return {{x.m_lane[0] | y.m_lane[0], x.m_lane[1] | y.m_lane[1]}};
}
inline CBitPair operator<<(CBitPair x, int n) {
    return {{x.m_lane[0] << n, x.m_lane[1] << n}};
}
inline CBitPair operator>>(CBitPair x, int n) {
    return {{x.m_lane[0] >> n, x.m_lane[1] >> n}};
}
#endif

// N squares at once along a direction (one shift, and a mask that drops what would wrap round
// into another row), for a bitboard or a pair of them.
template <int kDirection, int kSquares, typename Bits>
inline Bits ShiftPair(Bits x) {
    constexpr std::uint64_t kAToward = 0x0101010101010101ull * ((0xFFu << kSquares) & 0xFFu);
    constexpr std::uint64_t kHToward = 0x0101010101010101ull * (0xFFu >> kSquares);
    if constexpr (kDirection == 0) return (x << kSquares) & kAToward;
    if constexpr (kDirection == 1) return (x >> kSquares) & kHToward;
    if constexpr (kDirection == 2) return (x << (8 * kSquares)) & ~std::uint64_t{0};
    if constexpr (kDirection == 3) return (x >> (8 * kSquares)) & ~std::uint64_t{0};
    if constexpr (kDirection == 4) return (x << (9 * kSquares)) & kAToward;
    if constexpr (kDirection == 5) return (x << (7 * kSquares)) & kHToward;
    if constexpr (kDirection == 6) return (x >> (7 * kSquares)) & kAToward;
    return (x >> (9 * kSquares)) & kHToward;
}
// The squares s whose neighbour kSquares steps away in direction kDirection lies in `set`.
template <int kDirection, int kSquares, typename Bits>
inline Bits NextBy(Bits set) {
    return ShiftPair<kOpposite<kDirection>, kSquares>(set);
}
// The stones whose run of one colour, followed in direction kDirection, ends next to a cell of
// a set (two sets at once): filled back from the run's last stone one, two and four squares
// at a time. `same` holds the stones followed by a stone of their own colour; m_span[1] and
// m_span[2] those followed by two and by four more.
template <int kDirection>
struct CRunFill {
    std::uint64_t m_span[3];
    explicit CRunFill(std::uint64_t same) {
        m_span[0] = same;
        m_span[1] = same & NextBy<kDirection, 1>(same);
        m_span[2] = m_span[1] & NextBy<kDirection, 2>(m_span[1]);
    }
    // `last`: the stones whose neighbour in direction kDirection lies in each set.
    CBitPair From(CBitPair last) const {
        CBitPair run = last;
        run = run | (NextBy<kDirection, 1>(run) & m_span[0]);
        run = run | (NextBy<kDirection, 2>(run) & m_span[1]);
        run = run | (NextBy<kDirection, 4>(run) & m_span[2]);
        return run;
    }
};

// What the scan of one class of lines gives, as sets of squares: each set adds its weight to
// the squares in it, or sets its bits.
struct CClassMarks {
    std::uint64_t m_front[2];     // stones with an empty neighbour ahead / behind: f
    std::uint64_t m_reach[2][2];  // e in Mark1 (white runs) / Mark2 (black runs)
    std::uint64_t m_ends;         // a run's stone next to its empty end: d in Mark2
    std::uint64_t m_loose;
    std::uint64_t m_open;
};

// One class of lines, with the directions kPlus and kMinus along it and the squares of its
// scanned lines (`scanned`: the diagonals of one or two squares are not scanned; their runs
// touch the edge and so are left alone anyway). The runs of both colours are filled at once.
template <int kPlus, int kMinus>
CClassMarks ScanLinesOnBits(std::uint64_t black, std::uint64_t white, std::uint64_t scanned) {
    CClassMarks marks;
    const std::uint64_t empty = ~(black | white);
    const std::uint64_t stones = black | white;
    const std::uint64_t blackAhead = Next<kPlus>(black);
    const std::uint64_t whiteAhead = Next<kPlus>(white);
    const std::uint64_t emptyAhead = stones & Next<kPlus>(empty);
    const std::uint64_t blackBehind = Next<kMinus>(black);
    const std::uint64_t whiteBehind = Next<kMinus>(white);
    const std::uint64_t emptyBehind = stones & Next<kMinus>(empty);
    const CRunFill<kPlus> ahead((black & blackAhead) | (white & whiteAhead));
    const CRunFill<kMinus> behind((black & blackBehind) | (white & whiteBehind));
    const CBitPair after =
        ahead.From(MakePair(emptyAhead, (black & whiteAhead) | (white & blackAhead)));
    const CBitPair before =
        behind.From(MakePair(emptyBehind, (black & whiteBehind) | (white & blackBehind)));
    const std::uint64_t emptyAfter = after[0];
    const std::uint64_t otherAfter = after[1];
    const std::uint64_t emptyBefore = before[0];
    const std::uint64_t otherBefore = before[1];
    marks.m_front[0] = emptyAhead & scanned;
    marks.m_front[1] = emptyBehind & scanned;
    const std::uint64_t openBefore = emptyBefore & otherAfter;  // empty, run, other stone
    const std::uint64_t openAfter = otherBefore & emptyAfter;   // other stone, run, empty
    marks.m_loose = (emptyBefore & emptyAfter) | openBefore | openAfter;
    marks.m_open = openBefore | openAfter;
    // d on the run's stone next to the empty square, e on that empty square: black's reach
    // (Mark1) when the run is white, white's reach (Mark2) when it is black.
    marks.m_ends = (openBefore & emptyBehind) | (openAfter & emptyAhead);
    marks.m_reach[0][0] = empty & Next<kPlus>(openBefore & white);
    marks.m_reach[0][1] = empty & Next<kMinus>(openAfter & white);
    marks.m_reach[1][0] = empty & Next<kPlus>(openBefore & black);
    marks.m_reach[1][1] = empty & Next<kMinus>(openAfter & black);
    return marks;
}

// Bit planes of small counts: plane k holds bit k of each square's number.
struct CCount {
    std::uint64_t m_plane[4] = {};
};

// How many of four sets hold each square (0 to 4).
inline CCount CountOf(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
    const std::uint64_t s1 = a ^ b;
    const std::uint64_t c1 = a & b;
    const std::uint64_t s2 = c ^ d;
    const std::uint64_t c2 = c & d;
    const std::uint64_t c3 = s1 & s2;
    return {{s1 ^ s2, c1 ^ c2 ^ c3, (c1 & c2) | (c3 & (c1 | c2)), 0}};
}

// x + 2 y for counts below 16.
inline CCount PlusTwice(const CCount& x, const CCount& y) {
    CCount sum;
    sum.m_plane[0] = x.m_plane[0];
    std::uint64_t carry = 0;
    for (int k = 1; k < 4; ++k) {
        const std::uint64_t a = x.m_plane[k];
        const std::uint64_t b = y.m_plane[k - 1];
        sum.m_plane[k] = a ^ b ^ carry;
        carry = (a & b) | (carry & (a ^ b));
    }
    return sum;
}

constexpr std::uint64_t Bit(int column, int row) {
    return engine::SquareBit(engine::SquareAt(column, row));
}
// The squares of the diagonals that are scanned: those of three squares or more.
constexpr std::uint64_t kScannedDownRight =
    ~(Bit(7, 1) | Bit(8, 2) | Bit(8, 1) | Bit(1, 7) | Bit(2, 8) | Bit(1, 8));
constexpr std::uint64_t kScannedDownLeft =
    ~(Bit(2, 1) | Bit(1, 2) | Bit(1, 1) | Bit(8, 7) | Bit(7, 8) | Bit(8, 8));
}  // namespace

namespace {
#if !defined(NIMBO_EVAL_SSE2)
// Bit k set when byte k of x is 0 (exactly, with no borrow between bytes).
inline std::uint64_t ZeroBytes(std::uint64_t x) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t high = ~(((x & kLow7) + kLow7) | x | kLow7);
    return (high * 0x0002040810204081ull) >> 56;
}

constexpr std::array<std::uint8_t, 27> MakeBorderCells() {
    std::array<std::uint8_t, 27> cells{};
    int n = 0;
    for (int cell = 0; cell < 91; ++cell)
        if (!IsBookSquare(cell))
            cells[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(cell);
    return cells;
}
constexpr std::array<std::uint8_t, 27> kBorderCells = MakeBorderCells();
#endif

// The bit of each cell's square (a1 = bit 0 ... h8 = bit 63), 0 for a border cell.
constexpr std::array<std::uint64_t, 91> MakeCellBits() {
    std::array<std::uint64_t, 91> bits{};
    for (int bit = 0; bit < 64; ++bit)
        bits[static_cast<std::size_t>(kSquareOfBit[bit])] = std::uint64_t{1} << bit;
    return bits;
}
constexpr std::array<std::uint64_t, 91> kCellBit = MakeCellBits();

// The bit of each cell's square, -1 for a border cell.
constexpr std::array<std::int8_t, 91> MakeBitOfCell() {
    std::array<std::int8_t, 91> bits{};
    for (std::int8_t& bit : bits) bit = -1;
    for (int bit = 0; bit < 64; ++bit)
        bits[static_cast<std::size_t>(kSquareOfBit[bit])] = static_cast<std::int8_t>(bit);
    return bits;
}
constexpr std::array<std::int8_t, 91> kBitOfCell = MakeBitOfCell();

// Column `column` of a bitboard as a byte, bit r for row r + 1 (the products of the eight
// bits fall on distinct bits, so nothing carries).
inline unsigned ColumnByte(std::uint64_t bits, int column) {
    return static_cast<unsigned>(
        (((bits >> column) & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56);
}

// The literal Mark1 of a border cell (what the empty runs touching it add). The bitboard scan
// keeps no border cells; only one rare case of the corner scan reads one.
int BorderMark1(const std::int8_t* board, int border) {
    std::int8_t mark1[91] = {};
    std::int8_t mark2[91] = {};
    LineScans(board, mark1, mark2);
    return mark1[border];
}

// What the corner scan reads of Mark1 and Mark2, from the work arrays of the cell-by-cell
// path...
struct CArrayMarks {
    const std::int8_t* m_board;
    const std::int8_t* m_mark1;
    const std::int8_t* m_mark2;
    int Cell(int x) const { return m_board[x]; }
    bool Loose(int x) const { return (m_mark1[x] & 1) != 0; }  // bit 0 of Mark1
    bool Open(int x) const { return (m_mark1[x] & 2) != 0; }   // bit 1 of Mark1
    bool Mark1(int x) const { return m_mark1[x] != 0; }
    bool Mark2(int x) const { return m_mark2[x] != 0; }
    // From x on: 2 for every empty square or loose stone, up to the first firm stone or
    // border cell.
    int Tail(int x, int w, int count) const {
        while (m_board[x] != kBorder && (m_board[x] == 0 || Loose(x))) {
            count += 2;
            x += w;
        }
        return count;
    }
};

// ... or from the sets of the bitboard scan. On the squares no Mark1 or Mark2 reaches 256, so
// a set bit is a cell that is not 0; border cells have bit 0 and 1 of Mark1 clear and
// Mark2 0.
struct CSetMarks {
    const std::int8_t* m_board;
    std::uint64_t m_odd;
    std::uint64_t m_open;
    std::uint64_t m_mark1;
    std::uint64_t m_mark2;
    int Cell(int x) const { return m_board[x]; }
    bool Loose(int x) const { return (m_odd & kCellBit[static_cast<std::size_t>(x)]) != 0; }
    bool Open(int x) const { return (m_open & kCellBit[static_cast<std::size_t>(x)]) != 0; }
    bool Mark1(int x) const {
        const std::uint64_t bit = kCellBit[static_cast<std::size_t>(x)];
        return bit != 0 ? (m_mark1 & bit) != 0 : BorderMark1(m_board, x) != 0;
    }
    bool Mark2(int x) const { return (m_mark2 & kCellBit[static_cast<std::size_t>(x)]) != 0; }
    // The same tail, as the run of squares that are empty or hold a loose stone (`m_nonFirm`)
    // along the row or column of x from x on; the walks go along the edges only.
    std::uint64_t m_nonFirm;
    int Tail(int x, int w, int count) const {
        const int bit = kBitOfCell[static_cast<std::size_t>(x)];
        if (bit < 0) return count;
        const int row = bit >> 3;
        const int column = bit & 7;
        const bool alongRow = w == 1 || w == -1;
        const unsigned line = alongRow ? static_cast<unsigned>((m_nonFirm >> (8 * row)) & 0xFF)
                                       : ColumnByte(m_nonFirm, column);
        const int at = alongRow ? column : row;
        const int run = w > 0 ? std::countr_one(line >> at)
                              : std::countl_one(static_cast<std::uint8_t>(line << (7 - at)));
        return count + 2 * run;
    }
};

// The check after a run of the opponent of `owner`, at the cell reached after the step.
template <typename Marks>
int CheckAfterRun(const Marks& m, int x, int owner, int count) {
    const int cell = m.Cell(x);
    if (cell == 0) return count;
    if (cell == kBorder || cell == owner) return 0;
    return m.Loose(x) && !m.Open(x) ? count : 0;  // the opponent's stone: loose, not open
}

// The walks below never step past a border cell: when the next step would, the walk ends
// there with what it has counted (the 4 for the cell already added).
template <typename Marks>
int OwnCornerWalk(const Marks& m, int corner, int w) {
    int x = corner + w;
    int count = 0;
    while (m.Cell(x) == 1) x += w;
    if (m.Cell(x) == -1) {
        if (!m.Loose(x)) return 0;
        while (m.Cell(x) == -1) {
            count += 4;
            x += w;
        }
        if (m.Cell(x) == kBorder) return count;
        x += w;
    }
    return m.Tail(x, w, count);
}

template <typename Marks>
int WhiteCornerWalk(const Marks& m, int corner, int w) {
    int x = corner + w;
    int count = 0;
    while (m.Cell(x) == -1) x += w;
    if (m.Cell(x) == 1) {
        if (!m.Loose(x)) return 0;
        x += w;
        while (m.Cell(x) == 0) {
            count += 4;
            x += w;
        }
        count += 4;
        if (m.Cell(x) == kBorder) return count;
        const bool reached = m.Mark1(x);
        x += w;
        if (reached) count = CheckAfterRun(m, x, -1, count);
    }
    return m.Tail(x, w, count);
}

template <typename Marks>
int BlackTakeWalk(const Marks& m, int corner, int w) {
    int x = corner + w;
    int count = 0;
    if (m.Cell(x) == -1 && m.Open(x)) {
        x += w;
        while (m.Cell(x) == -1) {
            count += 4;
            x += w;
        }
    }
    if (m.Cell(x) == 1 && !m.Loose(x)) {
        while (m.Cell(x) == 1) {
            count += 4;
            x += w;
        }
    }
    if (m.Cell(x) == -1) {
        if (!m.Loose(x)) return 0;
        x += w;
        while (m.Cell(x) == -1) {
            count += 4;
            x += w;
        }
        count += 4;
        if (m.Cell(x) == kBorder) return count;
        const bool reached = m.Mark1(x);
        x += w;
        if (reached) count = CheckAfterRun(m, x, 1, count);
    }
    return m.Tail(x, w, count);
}

template <typename Marks>
int WhiteTakeWalk(const Marks& m, int corner, int w, bool& flag) {
    int x = corner + w;
    int count = 0;
    if (m.Cell(x) == 1 && m.Open(x)) {
        x += w;
        while (m.Cell(x) == 1) {
            count += 4;
            x += w;
        }
        // Whatever the cell holds (empty square, stone or border), only bit 0 is read.
        if (!m.Loose(x)) {
            flag = true;
            return count;
        }
    }
    if (m.Cell(x) == -1 && m.Loose(x)) {
        while (m.Cell(x) == -1) {
            count += 4;
            x += w;
        }
    }
    if (m.Cell(x) == 1) {
        if (!m.Loose(x)) return 0;
        x += w;
        while (m.Cell(x) == 1) {
            count += 4;
            x += w;
        }
        count += 4;
        if (m.Cell(x) == kBorder) return count;
        const bool reached = m.Mark1(x);
        x += w;
        if (reached) count = CheckAfterRun(m, x, -1, count);
    }
    return m.Tail(x, w, count);
}

// What the corner with edge directions u and v adds to EdgeScore.
template <typename Marks>
NIMBO_ALWAYS_INLINE int CornerScan(const Marks& m, int corner, int u, int v) {
    if (m.Cell(corner) == 1) return OwnCornerWalk(m, corner, u) + OwnCornerWalk(m, corner, v) + 10;
    if (m.Cell(corner) == -1)
        return -(WhiteCornerWalk(m, corner, u) + WhiteCornerWalk(m, corner, v) + 10);
    if (m.Mark1(corner)) return BlackTakeWalk(m, corner, u) + BlackTakeWalk(m, corner, v) + 14;
    const int diagonal = corner + u + v;
    if (m.Mark2(corner)) {
        bool flag = m.Cell(diagonal) == 1;
        const int a = WhiteTakeWalk(m, corner, u, flag);
        const int c = WhiteTakeWalk(m, corner, v, flag);
        if (flag) return -(a + c + 14);
    }
    if (m.Cell(diagonal) == -1) return 10;
    if (m.Cell(diagonal) == 1) return -10;
    const auto neighbour = [&](int w) {
        const int n = corner + w;
        const int cell = m.Cell(n);
        if (cell == 0 || !m.Loose(n)) return 0;  // empty or firm: nothing
        if (m.Open(n)) return -10 * cell;
        int x = corner + 2 * w;
        while (m.Cell(x) == cell) x += w;
        const bool reached = cell == 1 ? m.Mark2(x) : m.Mark1(x);
        return -cell * (reached ? 10 : 4);
    };
    return neighbour(u) + neighbour(v);
}

template <typename Marks>
int CornerScans(const Marks& m) {
    return CornerScan(m, 10, 1, 9) + CornerScan(m, 73, 1, -9) + CornerScan(m, 17, -1, 9) +
           CornerScan(m, 80, -1, -9);
}
}  // namespace

int CNimboEval::Evaluate(const BookBoard& board) {
    m_board = board.cells.data();
    // Bitboards need every square black, white or empty and every other cell a border cell.
    std::uint64_t black = 0;
    std::uint64_t white = 0;
    int odd = 0;
#if defined(NIMBO_EVAL_SSE2)
    // Two rows' squares to a register: each square holds 0 to 2 after adding 1.
    for (int row = 0; row < 8; row += 2) {
        const auto squares = [&](int r) {
            return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m_board + 9 * (r + 1) + 1));
        };
        const __m128i cells = _mm_unpacklo_epi64(squares(row), squares(row + 1));
        const __m128i t = _mm_add_epi8(cells, _mm_set1_epi8(1));
        const auto mask = [&](__m128i bytes) {
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(bytes)));
        };
        odd |=
            static_cast<int>(mask(_mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(2)), t)) ^ 0xFFFF);
        black |= mask(_mm_cmpeq_epi8(cells, _mm_set1_epi8(1))) << (8 * row);
        white |= mask(_mm_cmpeq_epi8(cells, _mm_set1_epi8(-1))) << (8 * row);
    }
    // The border cells: 0 to 9, 81 to 90, and those between two rows.
    const __m128i border = _mm_set1_epi8(kBorder);
    const auto borders = [&](int cell) {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_board + cell)), border));
    };
    odd |= ((borders(0) & 0x3FF) ^ 0x3FF) | ((borders(75) & 0xFFC0) ^ 0xFFC0);
    for (int cell = 18; cell <= 72; cell += 9) odd |= m_board[cell] ^ kBorder;
#else
    for (const int cell : kBorderCells) odd |= m_board[cell] ^ kBorder;
    for (int row = 0; row < 8; ++row) {
        std::uint64_t cells;
        std::memcpy(&cells, m_board + 9 * (row + 1) + 1, 8);
        const std::uint64_t b = ZeroBytes(cells ^ 0x0101010101010101ull);
        const std::uint64_t w = ZeroBytes(~cells);
        odd |= static_cast<int>((b | w | ZeroBytes(cells)) ^ 0xFF);
        black |= b << (8 * row);
        white |= w << (8 * row);
    }
#endif
    if (odd != 0) return EvaluateAnyCells();
    return Evaluate(board, black, white);
}

int CNimboEval::EvaluateAnyCells() {
    std::memset(m_mark1, 0, sizeof m_mark1);
    std::memset(m_mark2, 0, sizeof m_mark2);
    LineScans(m_board, m_mark1, m_mark2);
    m_blackMobility = m_whiteMobility = m_blackExposure = m_whiteExposure = 0;
    m_stableDiff = 0;
    m_edgeScore = CornerScans(CArrayMarks{m_board, m_mark1, m_mark2});
    std::memset(m_blackCrowd, 0, sizeof m_blackCrowd);
    std::memset(m_whiteCrowd, 0, sizeof m_whiteCrowd);
    PrepareSquares();
    AddMobility();
    AddExposure();
    return Sum();
}

int CNimboEval::Evaluate(const BookBoard& board, std::uint64_t black, std::uint64_t white) {
    m_board = board.cells.data();
    LineScansOnBits(black, white);
    m_edgeScore = CornerScans(CSetMarks{m_board, m_mark1Odd, m_openStones, m_mark1Set, m_mark2Set,
                                        ~(black | white) | m_looseStones});
    FinishOnBits(black, white);
    return Sum();
}

int CNimboEval::Sum() const {
    return m_blackMobility - m_whiteMobility + m_whiteExposure - m_blackExposure +
           25 * m_edgeScore + 100 * m_stableDiff;
}

void CNimboEval::LineScansOnBits(std::uint64_t black, std::uint64_t white) {
    // The frontier weight of a stone is 4 x (2 x straight fronts + diagonal fronts), at most
    // 48, beside the loose and open bits; a reach counts 1 on straight lines, 2 on diagonals.
    // Each pair of classes is counted as soon as it is scanned.
    constexpr std::uint64_t kAll = ~std::uint64_t{0};
    const CClassMarks rows = ScanLinesOnBits<0, 1>(black, white, kAll);  // d 2, e 1, f 8
    const CClassMarks columns = ScanLinesOnBits<2, 3>(black, white, kAll);
    const CCount straightFronts =
        CountOf(rows.m_front[0], rows.m_front[1], columns.m_front[0], columns.m_front[1]);
    CCount straightReach[2];
    for (int side = 0; side < 2; ++side)
        straightReach[side] = CountOf(rows.m_reach[side][0], rows.m_reach[side][1],
                                      columns.m_reach[side][0], columns.m_reach[side][1]);
    std::uint64_t loose = rows.m_loose | columns.m_loose;
    std::uint64_t open = rows.m_open | columns.m_open;
    std::uint64_t ends = rows.m_ends | columns.m_ends;

    // Step +10 and step +8: d 1, e 2, f 4.
    const CClassMarks downRight = ScanLinesOnBits<4, 7>(black, white, kScannedDownRight);
    const CClassMarks downLeft = ScanLinesOnBits<5, 6>(black, white, kScannedDownLeft);
    const CCount fronts = PlusTwice(CountOf(downRight.m_front[0], downRight.m_front[1],
                                            downLeft.m_front[0], downLeft.m_front[1]),
                                    straightFronts);
    std::uint64_t reached[2];
    for (int side = 0; side < 2; ++side) {
        const CCount reach = PlusTwice(
            straightReach[side], CountOf(downRight.m_reach[side][0], downRight.m_reach[side][1],
                                         downLeft.m_reach[side][0], downLeft.m_reach[side][1]));
        for (int k = 0; k < 4; ++k) m_reachPlanes[4 * side + k] = reach.m_plane[k];
        reached[side] = reach.m_plane[0] | reach.m_plane[1] | reach.m_plane[2] | reach.m_plane[3];
    }
    loose |= downRight.m_loose | downLeft.m_loose;
    open |= downRight.m_open | downLeft.m_open;
    ends |= downRight.m_ends | downLeft.m_ends;
    const std::uint64_t frontier =
        fronts.m_plane[0] | fronts.m_plane[1] | fronts.m_plane[2] | fronts.m_plane[3];

    m_looseStones = loose;
    m_openStones = open;
    m_mark1Odd = loose | m_reachPlanes[0];
    m_mark1Set = loose | frontier | reached[0];
    // Mark2 of a stone: d for each line in which it ends an open run, at most 6.
    m_mark2Set = ends | reached[1];
    // Exposed: loose stones with a frontier weight. Their Mark1 is 1 + 2 x open + the weight.
    const std::uint64_t exposed = loose & frontier;
    m_exposed = exposed;
    m_exposedPlanes[0] = exposed;
    m_exposedPlanes[1] = open & exposed;
    for (int k = 0; k < 4; ++k) m_exposedPlanes[2 + k] = fronts.m_plane[k] & exposed;
    m_exposedPlanes[6] = black & exposed;
    m_exposedPlanes[7] = 0;
}

// Preparation, mobility and exposure of the bitboard path work on grids of 64 bytes, one per
// square, as four 16-byte vectors of two rows each (vector k: rows 2k + 1 and 2k + 2 of the
// board, byte 8 x (row - 1) % 16 + column - 1). The crowd of every square is gathered from its
// eight neighbours by shifting the grids, which gives the same 8-bit sums as adding to the
// neighbours square by square; the sums over squares add up bytes.
namespace {
// A square table by bit (a1 = bit 0 ... h8 = bit 63), `extra` added to every square.
struct alignas(16) CByteGrid {
    std::uint8_t m_byte[64];
};
constexpr CByteGrid ByBit(const SquareTable& table, int extra) {
    CByteGrid grid{};
    for (int bit = 0; bit < 64; ++bit)
        grid.m_byte[bit] =
            static_cast<std::uint8_t>(table[static_cast<std::size_t>(kSquareOfBit[bit])] + extra);
    return grid;
}
constexpr CByteGrid kMobilityBonusGrid = ByBit(MobilityBonus, 0);
constexpr CByteGrid kExposureBaseGrid = ByBit(ExposureBase, 0);
// What an exposed stone costs besides its pressure term: ExposurePenalty + 6.
constexpr CByteGrid kExposureCostGrid = ByBit(ExposurePenalty, 6);

#if defined(NIMBO_EVAL_SSE2)
using CVec = __m128i;
inline CVec Bytes(int byte) {
    return _mm_set1_epi8(static_cast<char>(byte));
}
inline CVec Load(const CByteGrid& grid, int k) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(grid.m_byte + 16 * k));
}
inline CVec Add(CVec a, CVec b) {
    return _mm_add_epi8(a, b);
}
inline CVec Sub(CVec a, CVec b) {
    return _mm_sub_epi8(a, b);
}
// The operations named Small take bytes of 0 to 127 only.
inline CVec AddHeldSmall(CVec a, CVec b) {  // the sum, held at 127
    return _mm_adds_epi8(a, b);
}
inline CVec And(CVec a, CVec b) {
    return _mm_and_si128(a, b);
}
inline CVec AndNot(CVec a, CVec b) {  // ~a & b
    return _mm_andnot_si128(a, b);
}
inline CVec Or(CVec a, CVec b) {
    return _mm_or_si128(a, b);
}
inline CVec Xor(CVec a, CVec b) {
    return _mm_xor_si128(a, b);
}
inline CVec Equal(CVec a, CVec b) {
    return _mm_cmpeq_epi8(a, b);
}
inline CVec GreaterSmall(CVec a, CVec b) {
    return _mm_cmpgt_epi8(a, b);
}
inline CVec MinUnsigned(CVec a, CVec b) {
    return _mm_min_epu8(a, b);
}
inline CVec MinSmall(CVec a, CVec b) {
    return _mm_min_epu8(a, b);
}
inline CVec SubSaturated(CVec a, CVec b) {  // max(0, a - b), unsigned bytes
    return _mm_subs_epu8(a, b);
}
inline CVec Half(CVec a) {  // each byte shifted down one bit
    return _mm_and_si128(_mm_srli_epi16(a, 1), Bytes(0x7F));
}
inline CVec HighNibble(CVec a) {
    return _mm_and_si128(_mm_srli_epi16(a, 4), Bytes(0x0F));
}
// Each square gets the byte of its neighbour in the column before / after (0 on the edge).
inline CVec FromLeft(CVec a) {
    return _mm_and_si128(_mm_slli_si128(a, 1), _mm_set1_epi64x(0xFFFFFFFFFFFFFF00ll));
}
inline CVec FromRight(CVec a) {
    return _mm_and_si128(_mm_srli_si128(a, 1), _mm_set1_epi64x(0x00FFFFFFFFFFFFFFll));
}
// The second row of `upper` and the first of `lower`: the rows between two vectors.
inline CVec RowsBetween(CVec upper, CVec lower) {
    return _mm_castpd_si128(_mm_shuffle_pd(_mm_castsi128_pd(upper), _mm_castsi128_pd(lower), 1));
}
inline CVec RowsBefore(CVec first) {  // nothing, then the first row
    return _mm_slli_si128(first, 8);
}
inline CVec RowsAfter(CVec last) {  // the last row, then nothing
    return _mm_srli_si128(last, 8);
}
// Sums of unsigned bytes.
using CTotal = __m128i;
inline CTotal AddBytes(CTotal total, CVec a) {
    return _mm_add_epi64(total, _mm_sad_epu8(a, _mm_setzero_si128()));
}
inline int Total(CTotal total) {
    return _mm_cvtsi128_si32(total) + _mm_cvtsi128_si32(_mm_srli_si128(total, 8));
}

// Bits k x 8 to k x 8 + 7 of a 64-bit lane as the kth bit of its eight bytes: an 8 x 8 bit
// matrix transposed, in both lanes.
template <int kShift>
inline CVec SwapBits(CVec x, std::uint64_t mask) {
    const CVec t = _mm_and_si128(_mm_xor_si128(x, _mm_srli_epi64(x, kShift)),
                                 _mm_set1_epi64x(static_cast<long long>(mask)));
    return _mm_xor_si128(x, _mm_xor_si128(t, _mm_slli_epi64(t, kShift)));
}
inline CVec TransposeBits(CVec x) {
    x = SwapBits<7>(x, 0x00AA00AA00AA00AAull);
    x = SwapBits<14>(x, 0x0000CCCC0000CCCCull);
    return SwapBits<28>(x, 0x00000000F0F0F0F0ull);
}

// The grid whose byte on each square has bit j from bit plane j.
inline void PlanesToBytes(const std::uint64_t (&plane)[8], CVec (&grid)[4]) {
    auto load = [&](int j) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&plane[j])); };
    // Row by row, the eight planes' bytes of that row, then each row's 8 x 8 bits turned.
    const CVec p01 = _mm_unpacklo_epi8(load(0), load(1));
    const CVec p23 = _mm_unpacklo_epi8(load(2), load(3));
    const CVec p45 = _mm_unpacklo_epi8(load(4), load(5));
    const CVec p67 = _mm_unpacklo_epi8(load(6), load(7));
    const CVec low03 = _mm_unpacklo_epi16(p01, p23);
    const CVec high03 = _mm_unpackhi_epi16(p01, p23);
    const CVec low47 = _mm_unpacklo_epi16(p45, p67);
    const CVec high47 = _mm_unpackhi_epi16(p45, p67);
    grid[0] = TransposeBits(_mm_unpacklo_epi32(low03, low47));
    grid[1] = TransposeBits(_mm_unpackhi_epi32(low03, low47));
    grid[2] = TransposeBits(_mm_unpacklo_epi32(high03, high47));
    grid[3] = TransposeBits(_mm_unpackhi_epi32(high03, high47));
}
#else
// The same operations on two 64-bit words of eight bytes, one row each, for processors
// without SSE2: byte by byte arithmetic with the carries kept inside each byte.
struct CVec {
    std::uint64_t m_row[2];
};
constexpr std::uint64_t kHigh = 0x8080808080808080ull;  // bit 7 of every byte
constexpr std::uint64_t kLow = 0x7F7F7F7F7F7F7F7Full;
template <typename F>
inline CVec Each(CVec a, CVec b, F f) {
    return {{f(a.m_row[0], b.m_row[0]), f(a.m_row[1], b.m_row[1])}};
}
inline std::uint64_t AddWord(std::uint64_t x, std::uint64_t y) {
    return ((x & kLow) + (y & kLow)) ^ ((x ^ y) & kHigh);
}
inline std::uint64_t SubWord(std::uint64_t x, std::uint64_t y) {
    return ((x | kHigh) - (y & kLow)) ^ ((x ^ ~y) & kHigh);
}
// 0xFF in every byte whose bit 7 is set in `high` (which holds nothing else).
inline std::uint64_t Spread(std::uint64_t high) {
    return (high >> 7) * 0xFF;
}
// Bit 7 set in the bytes where x >= y, unsigned: where x - y borrows nothing.
inline std::uint64_t AtLeast(std::uint64_t x, std::uint64_t y) {
    const std::uint64_t borrow = (~x & y) | (~(x ^ y) & SubWord(x, y));
    return ~borrow & kHigh;
}
inline CVec Bytes(int byte) {
    const std::uint64_t word = 0x0101010101010101ull * static_cast<std::uint8_t>(byte);
    return {{word, word}};
}
inline CVec Load(const CByteGrid& grid, int k) {
    CVec r;
    std::memcpy(r.m_row, grid.m_byte + 16 * k, 16);
    return r;
}
inline CVec Add(CVec a, CVec b) {
    return Each(a, b, AddWord);
}
inline CVec Sub(CVec a, CVec b) {
    return Each(a, b, SubWord);
}
// The operations named Small take bytes of 0 to 127 only: their sums and differences stay
// inside each byte.
inline CVec AddHeldSmall(CVec a, CVec b) {
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) {
        const std::uint64_t sum = x + y;
        return (sum | Spread(sum & kHigh)) & kLow;
    });
}
inline CVec And(CVec a, CVec b) {
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) { return x & y; });
}
inline CVec AndNot(CVec a, CVec b) {
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) { return ~x & y; });
}
inline CVec Or(CVec a, CVec b) {
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) { return x | y; });
}
inline CVec Xor(CVec a, CVec b) {
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) { return x ^ y; });
}
inline CVec Equal(CVec a, CVec b) {
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) {
        const std::uint64_t t = x ^ y;
        return Spread(~(((t & kLow) + kLow) | t) & kHigh);
    });
}
inline CVec GreaterSmall(CVec a, CVec b) {  // x > y: (x + 128) - (y + 1) keeps bit 7
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) {
        return Spread(((x | kHigh) - (y + 0x0101010101010101ull)) & kHigh);
    });
}
inline CVec MinUnsigned(CVec a, CVec b) {
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) {
        const std::uint64_t larger = Spread(AtLeast(x, y));
        return (y & larger) | (x & ~larger);
    });
}
inline CVec MinSmall(CVec a, CVec b) {  // x >= y: (x + 128) - y keeps bit 7
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) {
        const std::uint64_t larger = Spread(((x | kHigh) - y) & kHigh);
        return (y & larger) | (x & ~larger);
    });
}
inline CVec SubSaturated(CVec a, CVec b) {
    return Each(a, b, [](std::uint64_t x, std::uint64_t y) {
        return Spread(AtLeast(x, y)) & SubWord(x, y);
    });
}
inline CVec Half(CVec a) {
    return {{(a.m_row[0] >> 1) & kLow, (a.m_row[1] >> 1) & kLow}};
}
inline CVec HighNibble(CVec a) {
    constexpr std::uint64_t kNibbles = 0x0F0F0F0F0F0F0F0Full;
    return {{(a.m_row[0] >> 4) & kNibbles, (a.m_row[1] >> 4) & kNibbles}};
}
inline CVec FromLeft(CVec a) {
    return {{a.m_row[0] << 8, a.m_row[1] << 8}};
}
inline CVec FromRight(CVec a) {
    return {{a.m_row[0] >> 8, a.m_row[1] >> 8}};
}
inline CVec RowsBetween(CVec upper, CVec lower) {
    return {{upper.m_row[1], lower.m_row[0]}};
}
inline CVec RowsBefore(CVec first) {
    return {{0, first.m_row[0]}};
}
inline CVec RowsAfter(CVec last) {
    return {{last.m_row[1], 0}};
}
// Sums in four 16-bit lanes: no grid of bytes gives a lane more than 8 x 510.
using CTotal = std::uint64_t;
inline CTotal AddBytes(CTotal total, CVec a) {
    constexpr std::uint64_t kEven = 0x00FF00FF00FF00FFull;
    for (const std::uint64_t row : a.m_row) total += (row & kEven) + ((row >> 8) & kEven);
    return total;
}
inline int Total(CTotal total) {
    return static_cast<int>((total * 0x0001000100010001ull) >> 48);
}
// The grid whose byte on each square has bit j from bit plane j: row by row, the planes'
// bytes of that row as one word, whose 8 x 8 bits are then turned.
inline void PlanesToBytes(const std::uint64_t (&plane)[8], CVec (&grid)[4]) {
    for (int row = 0; row < 8; ++row) {
        std::uint64_t x = 0;
        for (int j = 0; j < 8; ++j) x |= ((plane[j] >> (8 * row)) & 0xFF) << (8 * j);
        std::uint64_t t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAull;
        x ^= t ^ (t << 7);
        t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCull;
        x ^= t ^ (t << 14);
        t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ull;
        x ^= t ^ (t << 28);
        grid[row / 2].m_row[row % 2] = x;
    }
}
#endif

// The bytes of the squares above and below every square, added.
inline void AboveAndBelow(const CVec (&x)[4], CVec (&sum)[4]) {
    // between[k]: the rows just above the two rows of vector k; between[k + 1] those below.
    const CVec between[5] = {RowsBefore(x[0]), RowsBetween(x[0], x[1]), RowsBetween(x[1], x[2]),
                             RowsBetween(x[2], x[3]), RowsAfter(x[3])};
    for (int k = 0; k < 4; ++k) sum[k] = Add(between[k], between[k + 1]);
}

// The crowd of every square: the `orthogonal` bytes of its four orthogonal neighbours and
// the `diagonal` bytes of its four diagonal ones, added modulo 256. The diagonal neighbours
// are the squares above and below the left and right neighbours.
inline void Crowds(const CVec (&orthogonal)[4], const CVec (&diagonal)[4], CVec (&crowd)[4]) {
    CVec straight[4];
    CVec slanted[4];
    AboveAndBelow(orthogonal, straight);
    AboveAndBelow(diagonal, slanted);
    for (int k = 0; k < 4; ++k) {
        const CVec beside = Add(orthogonal[k], slanted[k]);
        crowd[k] = Add(Add(FromLeft(beside), FromRight(beside)), straight[k]);
    }
}

// One side's mobility from its reach on each empty square (0 to 12; 0 on stones): where
// the reach is not 0, w = 9 - reach below 6, else 3, that is 9 - min(reach, 6); c = w + 6 to
// the diagonal neighbours' crowd, c + c / 2 to the orthogonal ones; then
// max(0, 12 w - crowd) + MobilityBonus. With the crowd read as a signed byte, 128 + 12 w and
// 128 + crowd are both unsigned bytes, and their saturated difference is the maximum.
inline int Mobility(const CVec (&reach)[4]) {
    CVec none[4];
    CVec least[4];
    CVec c[4];
    CVec h[4];
    for (int k = 0; k < 4; ++k) {
        none[k] = Equal(reach[k], Bytes(0));
        least[k] = MinSmall(reach[k], Bytes(6));
        c[k] = AndNot(none[k], Sub(Bytes(15), least[k]));
        h[k] = Add(c[k], Half(c[k]));
    }
    CVec crowd[4];
    Crowds(h, c, crowd);
    CTotal total{};
    for (int k = 0; k < 4; ++k) {
        const CVec three = Add(Add(least[k], least[k]), least[k]);
        const CVec six = Add(three, three);
        const CVec biased12w = Sub(Bytes(128 + 108), Add(six, six));
        const CVec amount = SubSaturated(biased12w, Xor(crowd[k], Bytes(0x80)));
        total = AddBytes(total, AndNot(none[k], Add(amount, Load(kMobilityBonusGrid, k))));
    }
    return Total(total);
}

// Both colours' exposure from the exposed stones' Mark1 (bits 0 to 5) and colour (bit 6,
// black): the exposure value v = ExposureBase + Mark1 (5 to 57), c = v + 4 to the orthogonal
// neighbours' crowd of the stone's colour, c / 2 to the diagonal ones; then
// max(0, 10 v - crowd) + ExposurePenalty + 6. 10 v leaves a byte, so the sum is taken as
// 10 x the sum of v less the sum of min(10 v, crowd) (crowd is below 128, so 10 v held at
// 127 gives the same minimum). White's crowd is that of all exposed stones less black's;
// white's sums are those of all exposed stones less black's.
inline void Exposure(const CVec (&exposed)[4], const int (&count)[2], int (&exposure)[2]) {
    CVec v[4];
    CVec c[4];
    CVec half[4];
    CVec any[4];
    CVec black[4];
    CVec blackC[4];
    CVec blackHalf[4];
    for (int k = 0; k < 4; ++k) {
        const CVec mark1 = And(exposed[k], Bytes(0x3F));
        any[k] = GreaterSmall(mark1, Bytes(0));
        black[k] = GreaterSmall(exposed[k], Bytes(0x3F));
        v[k] = Add(mark1, And(Load(kExposureBaseGrid, k), any[k]));
        c[k] = And(Add(v[k], Bytes(4)), any[k]);
        half[k] = Half(c[k]);
        blackC[k] = And(c[k], black[k]);
        blackHalf[k] = And(half[k], black[k]);
    }
    CVec allCrowd[4];
    CVec blackCrowd[4];
    Crowds(c, half, allCrowd);
    Crowds(blackC, blackHalf, blackCrowd);
    CTotal values{};
    CTotal minima{};  // each + 128
    CTotal costs{};
    CTotal blackValues{};
    CTotal blackMinima{};
    CTotal blackCosts{};
    for (int k = 0; k < 4; ++k) {
        const CVec crowd =
            Or(And(black[k], blackCrowd[k]), AndNot(black[k], Sub(allCrowd[k], blackCrowd[k])));
        const CVec twice = AddHeldSmall(v[k], v[k]);
        const CVec four = AddHeldSmall(twice, twice);
        const CVec ten = AddHeldSmall(AddHeldSmall(four, four), twice);
        const CVec minimum =
            And(MinUnsigned(Xor(ten, Bytes(0x80)), Xor(crowd, Bytes(0x80))), any[k]);
        const CVec cost = And(Load(kExposureCostGrid, k), any[k]);
        values = AddBytes(values, v[k]);
        minima = AddBytes(minima, minimum);
        costs = AddBytes(costs, cost);
        blackValues = AddBytes(blackValues, And(v[k], black[k]));
        blackMinima = AddBytes(blackMinima, And(minimum, black[k]));
        blackCosts = AddBytes(blackCosts, And(cost, black[k]));
    }
    const int sums[2][3] = {{Total(blackValues), Total(blackMinima), Total(blackCosts)},
                            {Total(values) - Total(blackValues), Total(minima) - Total(blackMinima),
                             Total(costs) - Total(blackCosts)}};
    for (int side = 0; side < 2; ++side)
        exposure[side] = 10 * sums[side][0] - (sums[side][1] - 128 * count[side]) + sums[side][2];
}
}  // namespace

void CNimboEval::FinishOnBits(std::uint64_t black, std::uint64_t white) {
    m_stableDiff = std::popcount(black & ~m_looseStones) - std::popcount(white & ~m_looseStones);

    CVec reach[4];
    PlanesToBytes(m_reachPlanes, reach);
    CVec blackReach[4];
    CVec whiteReach[4];
    for (int k = 0; k < 4; ++k) {
        blackReach[k] = And(reach[k], Bytes(0x0F));
        whiteReach[k] = HighNibble(reach[k]);
    }
    m_blackMobility = Mobility(blackReach);
    m_whiteMobility = Mobility(whiteReach);

    CVec exposed[4];
    PlanesToBytes(m_exposedPlanes, exposed);
    const int count[2] = {std::popcount(m_exposed & black), std::popcount(m_exposed & white)};
    int exposure[2];
    Exposure(exposed, count, exposure);
    m_blackExposure = exposure[0];
    m_whiteExposure = exposure[1];
}

void CNimboEval::PrepareSquares() {
    std::int8_t* marks[2] = {m_mark1, m_mark2};
    std::int8_t* crowds[2] = {m_blackCrowd, m_whiteCrowd};
    for (const int s : kSquares) {
        const int cell = m_board[s];
        if (cell == 0) {
            for (int side = 0; side < 2; ++side) {
                std::int8_t& mark = marks[side][s];
                if (mark == 0) continue;
                const int w = mark < 6 ? 9 - mark : 3;
                mark = static_cast<std::int8_t>(w);
                const int c = w + 6;
                AddAround(crowds[side], s, c, c + c / 2);
            }
            continue;
        }
        m_mark2[s] = 0;
        if ((m_mark1[s] & 1) == 0)
            m_stableDiff += cell;
        else if (m_mark1[s] >= 4)
            m_mark2[s] = static_cast<std::int8_t>(ExposureBase[s] + m_mark1[s]);
    }
}

void CNimboEval::AddMobility() {
    for (const int s : kSquares) {
        if (m_board[s] != 0) continue;
        if (m_mark1[s] != 0)
            m_blackMobility += std::max(0, 12 * m_mark1[s] - m_blackCrowd[s]) + MobilityBonus[s];
        if (m_mark2[s] != 0)
            m_whiteMobility += std::max(0, 12 * m_mark2[s] - m_whiteCrowd[s]) + MobilityBonus[s];
    }
}

void CNimboEval::AddExposure() {
    std::memset(m_blackCrowd, 0, sizeof m_blackCrowd);
    std::memset(m_whiteCrowd, 0, sizeof m_whiteCrowd);
    // The exposed stones, gathered once for both passes.
    int exposed[64];
    int count = 0;
    for (const int s : kSquares) {
        const int cell = m_board[s];
        if (cell == 0 || m_mark2[s] == 0) continue;
        exposed[count++] = s;
        const int c = m_mark2[s] + 4;
        AddAround(cell == 1 ? m_blackCrowd : m_whiteCrowd, s, c / 2, c);
    }
    for (int i = 0; i < count; ++i) {
        const int s = exposed[i];
        const int cell = m_board[s];
        const int crowd = cell == 1 ? m_blackCrowd[s] : m_whiteCrowd[s];
        const int amount = std::max(0, 10 * m_mark2[s] - crowd) + ExposurePenalty[s] + 6;
        (cell == 1 ? m_blackExposure : m_whiteExposure) += amount;
    }
}

int Evaluate(const BookBoard& board) {
    CNimboEval eval;
    return eval.Evaluate(board);
}

}  // namespace orvalis::nimbo
