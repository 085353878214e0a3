// Nimbo's static evaluation: the three square tables, the 38-line scan, the corner scan with
// its four walks, the square preparation, mobility and exposure.
#include "plugins/nimbo/core/CNimboEval.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "plugins/nimbo/core/NimboBits.h"

// NIMBO_EVAL_PORTABLE leaves the SSE2 code out, so that the plain code that other
// processors get can be checked on x86-64 as well (nimbo_literal_check_portable).
#if defined(__SSE2__) && !defined(NIMBO_EVAL_PORTABLE)
#define NIMBO_EVAL_SSE2 1
#include <emmintrin.h>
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
    for (int i = 0; i < 64; ++i) squares[i] = static_cast<std::int8_t>(i % 8 + 1 + 9 * (i / 8 + 1));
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
// squares at once, and are summed byte by byte into the rows of the two arrays.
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
// The runs of `own` stones in direction kDirection: m_span[0] holds the stones followed by
// one more `own` stone, m_span[1] those followed by three more.
template <int kDirection>
struct CRuns {
    std::uint64_t m_span[2];
    explicit CRuns(std::uint64_t own) {
        m_span[0] = own & NextBy<kDirection, 1>(own);
        m_span[1] = m_span[0] & NextBy<kDirection, 2>(m_span[0]);
    }
    // The stones of `own` whose run is followed in direction kDirection by a cell of the
    // first and of the second set of `ends` (a run that reaches the edge of the board is
    // followed by a border cell): filled back from the run's last stone one, two and four
    // squares at a time.
    CBitPair EndingIn(std::uint64_t own, CBitPair ends) const {
        CBitPair run = NextBy<kDirection, 1>(ends) & own;
        run = run | (NextBy<kDirection, 1>(run) & own);
        run = run | (NextBy<kDirection, 2>(run) & m_span[0]);
        run = run | (NextBy<kDirection, 4>(run) & m_span[1]);
        return run;
    }
};

// Byte sums over the 8 rows of the board (byte k of row r: the square in column k + 1).
struct CRowSums {
    std::uint64_t m_row[8] = {};
    void Add(std::uint64_t bits, std::uint64_t weight) {
        for (int r = 0; r < 8; ++r)
            m_row[r] += nimbo_bits::kRowCells.m_black[(bits >> (8 * r)) & 0xFF] * weight;
    }
};

// What the scan of one class of lines gives, as sets of squares: each set adds its weight to
// the squares in it. Classes 0 and 1 are the rows and columns, 2 and 3 the diagonals.
struct CBitMarks {
    std::uint64_t m_front[4][2] = {};     // stones with an empty neighbour ahead / behind: f
    std::uint64_t m_end[4] = {};          // a run's stone next to its empty end: d in Mark2
    std::uint64_t m_reach[2][4][2] = {};  // e in Mark1 (white runs) / Mark2 (black runs)
    std::uint64_t m_loose = 0;
    std::uint64_t m_open = 0;
};

// One class of lines, with the directions kPlus and kMinus along it and the squares of its
// scanned lines (`scanned`: the diagonals of one or two squares are not scanned).
template <int kClass, int kPlus, int kMinus>
void ScanLinesOnBits(std::uint64_t black, std::uint64_t white, std::uint64_t scanned,
                     CBitMarks& marks) {
    const std::uint64_t empty = ~(black | white);
    const std::uint64_t stones = (black | white) & scanned;
    marks.m_front[kClass][0] = stones & Next<kPlus>(empty);
    marks.m_front[kClass][1] = stones & Next<kMinus>(empty);
    for (int colour = 0; colour < 2; ++colour) {
        const std::uint64_t own = colour == 0 ? black : white;
        const std::uint64_t other = colour == 0 ? white : black;
        const CRuns<kPlus> ahead(own);
        const CRuns<kMinus> behind(own);
        const CBitPair ends = MakePair(empty, other);
        const CBitPair after = ahead.EndingIn(own, ends);
        const CBitPair before = behind.EndingIn(own, ends);
        const std::uint64_t emptyAfter = after[0];
        const std::uint64_t otherAfter = after[1];
        const std::uint64_t emptyBefore = before[0];
        const std::uint64_t otherBefore = before[1];
        const std::uint64_t openBefore = emptyBefore & otherAfter;  // empty, run, other stone
        const std::uint64_t openAfter = otherBefore & emptyAfter;   // other stone, run, empty
        marks.m_loose |= (emptyBefore & emptyAfter) | openBefore | openAfter;
        marks.m_open |= openBefore | openAfter;
        // d on the run's stone next to the empty square (a run is open at one end only, so
        // both ends and both colours fit in one set), e on that empty square: black's reach
        // (Mark1) when the run is white, white's reach (Mark2) when it is black.
        marks.m_end[kClass] |=
            (openBefore & Next<kMinus>(empty)) | (openAfter & Next<kPlus>(empty));
        const int reach = colour == 0 ? 1 : 0;
        marks.m_reach[reach][kClass][0] = empty & Next<kPlus>(openBefore);
        marks.m_reach[reach][kClass][1] = empty & Next<kMinus>(openAfter);
    }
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
    return std::uint64_t{1} << ((row - 1) * 8 + column - 1);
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
#endif

constexpr std::array<std::uint8_t, 27> MakeBorderCells() {
    std::array<std::uint8_t, 27> cells{};
    int n = 0;
    for (int cell = 0; cell < 91; ++cell)
        if (!IsBookSquare(cell))
            cells[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(cell);
    return cells;
}
constexpr std::array<std::uint8_t, 27> kBorderCells = MakeBorderCells();
}  // namespace

int CNimboEval::Evaluate(const BookBoard& board) {
    m_board = board.cells.data();
    // Bitboards need every square black, white or empty and every other cell a border cell.
    int odd = 0;
    for (const int cell : kBorderCells) odd |= m_board[cell] ^ kBorder;
    std::uint64_t black = 0;
    std::uint64_t white = 0;
    for (int row = 0; row < 8; ++row) {
#if defined(NIMBO_EVAL_SSE2)
        const __m128i cells =
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(m_board + 9 * (row + 1) + 1));
        const auto mask = [&](int value) {
            return static_cast<std::uint64_t>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(cells, _mm_set1_epi8(static_cast<char>(value)))) &
                0xFF);
        };
        const std::uint64_t b = mask(1);
        const std::uint64_t w = mask(-1);
        odd |= static_cast<int>((b | w | mask(0)) ^ 0xFF);
#else
        std::uint64_t cells;
        std::memcpy(&cells, m_board + 9 * (row + 1) + 1, 8);
        const std::uint64_t b = ZeroBytes(cells ^ 0x0101010101010101ull);
        const std::uint64_t w = ZeroBytes(~cells);
        odd |= static_cast<int>((b | w | ZeroBytes(cells)) ^ 0xFF);
#endif
        black |= b << (8 * row);
        white |= w << (8 * row);
    }
    if (odd != 0) return EvaluateAnyCells();
    return Evaluate(board, black, white);
}

int CNimboEval::EvaluateAnyCells() {
    std::memset(m_mark1, 0, sizeof m_mark1);
    std::memset(m_mark2, 0, sizeof m_mark2);
    LineScans(m_board, m_mark1, m_mark2);
    m_borderMarksKept = true;
    return Finish();
}

int CNimboEval::Evaluate(const BookBoard& board, std::uint64_t black, std::uint64_t white) {
    m_board = board.cells.data();
    LineScansOnBits(black, white);
    m_borderMarksKept = false;
    m_blackMobility = m_whiteMobility = m_blackExposure = m_whiteExposure = 0;
    m_edgeScore = m_stableDiff = 0;
    CornerScans();
    FinishOnBits(black, white);
    return Sum();
}

int CNimboEval::Finish() {
    m_blackMobility = m_whiteMobility = m_blackExposure = m_whiteExposure = 0;
    m_edgeScore = m_stableDiff = 0;
    CornerScans();
    std::memset(m_blackCrowd, 0, sizeof m_blackCrowd);
    std::memset(m_whiteCrowd, 0, sizeof m_whiteCrowd);
    PrepareSquares();
    AddMobility();
    AddExposure();
    return Sum();
}

void CNimboEval::CornerScans() {
    CornerScan(10, 1, 9);
    CornerScan(73, 1, -9);
    CornerScan(17, -1, 9);
    CornerScan(80, -1, -9);
}

int CNimboEval::Sum() const {
    return m_blackMobility - m_whiteMobility + m_whiteExposure - m_blackExposure +
           25 * m_edgeScore + 100 * m_stableDiff;
}

void CNimboEval::LineScansOnBits(std::uint64_t black, std::uint64_t white) {
    CBitMarks marks;
    constexpr std::uint64_t kAll = ~std::uint64_t{0};
    ScanLinesOnBits<0, 0, 1>(black, white, kAll, marks);               // rows: d 2, e 1, f 8
    ScanLinesOnBits<1, 2, 3>(black, white, kAll, marks);               // columns: the same
    ScanLinesOnBits<2, 4, 7>(black, white, kScannedDownRight, marks);  // step +10: d 1, e 2, f 4
    ScanLinesOnBits<3, 5, 6>(black, white, kScannedDownLeft, marks);   // step +8: the same

    // Mark1: on stones 4 x (2 x straight fronts + diagonal fronts), plus the loose and open
    // bits; on empty squares black's reach, straight lines 1 and diagonals 2. Stones and
    // empty squares never share a square, so their planes combine bit by bit.
    const CCount fronts = PlusTwice(
        CountOf(marks.m_front[2][0], marks.m_front[2][1], marks.m_front[3][0], marks.m_front[3][1]),
        CountOf(marks.m_front[0][0], marks.m_front[0][1], marks.m_front[1][0],
                marks.m_front[1][1]));
    CCount reach[2];
    for (int side = 0; side < 2; ++side) {
        const auto& r = marks.m_reach[side];
        reach[side] = PlusTwice(CountOf(r[0][0], r[0][1], r[1][0], r[1][1]),
                                CountOf(r[2][0], r[2][1], r[3][0], r[3][1]));
    }
    // Mark2: on stones 2 x straight ends + diagonal ends (at most 6); on empty squares
    // white's reach.
    const CCount straightEnds = CountOf(marks.m_end[0], marks.m_end[1], 0, 0);
    const CCount ends = PlusTwice(CountOf(marks.m_end[2], marks.m_end[3], 0, 0), straightEnds);

    CRowSums mark1;
    mark1.Add(marks.m_loose | reach[0].m_plane[0], 1);
    mark1.Add(marks.m_open | reach[0].m_plane[1], 2);
    mark1.Add(fronts.m_plane[0] | reach[0].m_plane[2], 4);
    mark1.Add(fronts.m_plane[1] | reach[0].m_plane[3], 8);
    mark1.Add(fronts.m_plane[2], 16);
    mark1.Add(fronts.m_plane[3], 32);
    CRowSums mark2;
    for (int k = 0; k < 4; ++k)
        mark2.Add(ends.m_plane[k] | reach[1].m_plane[k], std::uint64_t{1} << k);

    m_looseStones = marks.m_loose;
    m_frontier = 0;
    for (const auto& front : marks.m_front) m_frontier |= front[0] | front[1];
    for (int side = 0; side < 2; ++side) {
        m_reach[side] = 0;
        for (const auto& r : marks.m_reach[side]) m_reach[side] |= r[0] | r[1];
    }
    std::memset(m_mark1, 0, sizeof m_mark1);
    std::memset(m_mark2, 0, sizeof m_mark2);
    static_assert(std::endian::native == std::endian::little, "rows are written as bytes");
    for (int r = 0; r < 8; ++r) {
        std::memcpy(m_mark1 + 9 * (r + 1) + 1, &mark1.m_row[r], 8);
        std::memcpy(m_mark2 + 9 * (r + 1) + 1, &mark2.m_row[r], 8);
    }
}

// The literal value of a border cell's Mark1 (what the empty runs touching it add), for the
// bitboard scan, which leaves border cells at 0: only the corner scan reads it, and rarely.
int CNimboEval::BorderMark1(int border) const {
    std::int8_t mark1[91] = {};
    std::int8_t mark2[91] = {};
    LineScans(m_board, mark1, mark2);
    return mark1[border];
}

// From x on: 2 for every empty square or loose stone, up to the first firm stone or border.
int CNimboEval::Tail(int x, int w, int count) const {
    while (m_board[x] != kBorder && (m_board[x] == 0 || (m_mark1[x] & 1) != 0)) {
        count += 2;
        x += w;
    }
    return count;
}

// The check after a run of the opponent of `owner`, at the cell reached after the step.
int CNimboEval::CheckAfterRun(int x, int owner, int count) const {
    const int cell = m_board[x];
    if (cell == 0) return count;
    if (cell == kBorder || cell == owner) return 0;
    return (m_mark1[x] & 3) == 1 ? count : 0;  // the opponent's stone must be loose, not open
}

// The walks below never step past a border cell: when the next step would, the walk ends
// there with what it has counted (the 4 for the cell already added).
int CNimboEval::OwnCornerWalk(int corner, int w) const {
    const std::int8_t* b = m_board;
    int x = corner + w;
    int count = 0;
    while (b[x] == 1) x += w;
    if (b[x] == -1) {
        if ((m_mark1[x] & 1) == 0) return 0;
        while (b[x] == -1) {
            count += 4;
            x += w;
        }
        if (b[x] == kBorder) return count;
        x += w;
    }
    return Tail(x, w, count);
}

int CNimboEval::WhiteCornerWalk(int corner, int w) const {
    const std::int8_t* b = m_board;
    int x = corner + w;
    int count = 0;
    while (b[x] == -1) x += w;
    if (b[x] == 1) {
        if ((m_mark1[x] & 1) == 0) return 0;
        x += w;
        while (b[x] == 0) {
            count += 4;
            x += w;
        }
        const int t = m_mark1[x];
        count += 4;
        if (b[x] == kBorder) return count;
        x += w;
        if (t != 0) count = CheckAfterRun(x, -1, count);
    }
    return Tail(x, w, count);
}

int CNimboEval::BlackTakeWalk(int corner, int w) const {
    const std::int8_t* b = m_board;
    int x = corner + w;
    int count = 0;
    if (b[x] == -1 && (m_mark1[x] & 2) != 0) {
        x += w;
        while (b[x] == -1) {
            count += 4;
            x += w;
        }
    }
    if (b[x] == 1 && (m_mark1[x] & 1) == 0) {
        while (b[x] == 1) {
            count += 4;
            x += w;
        }
    }
    if (b[x] == -1) {
        if ((m_mark1[x] & 1) == 0) return 0;
        x += w;
        while (b[x] == -1) {
            count += 4;
            x += w;
        }
        const int t = m_mark1[x];
        count += 4;
        if (b[x] == kBorder) return count;
        x += w;
        if (t != 0) count = CheckAfterRun(x, 1, count);
    }
    return Tail(x, w, count);
}

int CNimboEval::WhiteTakeWalk(int corner, int w, bool& flag) const {
    const std::int8_t* b = m_board;
    int x = corner + w;
    int count = 0;
    if (b[x] == 1 && (m_mark1[x] & 2) != 0) {
        x += w;
        while (b[x] == 1) {
            count += 4;
            x += w;
        }
        // Whatever the cell holds (empty square, stone or border), only bit 0 is read.
        if ((m_mark1[x] & 1) == 0) {
            flag = true;
            return count;
        }
    }
    if (b[x] == -1 && (m_mark1[x] & 1) != 0) {
        while (b[x] == -1) {
            count += 4;
            x += w;
        }
    }
    if (b[x] == 1) {
        if ((m_mark1[x] & 1) == 0) return 0;
        x += w;
        while (b[x] == 1) {
            count += 4;
            x += w;
        }
        const int t = m_mark1[x];
        count += 4;
        if (b[x] == kBorder) return count;
        x += w;
        if (t != 0) count = CheckAfterRun(x, -1, count);
    }
    return Tail(x, w, count);
}

void CNimboEval::CornerScan(int corner, int u, int v) {
    const std::int8_t* b = m_board;
    if (b[corner] == 1) {
        m_edgeScore += OwnCornerWalk(corner, u) + OwnCornerWalk(corner, v) + 10;
        return;
    }
    if (b[corner] == -1) {
        m_edgeScore -= WhiteCornerWalk(corner, u) + WhiteCornerWalk(corner, v) + 10;
        return;
    }
    if (m_mark1[corner] != 0) {
        m_edgeScore += BlackTakeWalk(corner, u) + BlackTakeWalk(corner, v) + 14;
        return;
    }
    const int diagonal = corner + u + v;
    if (m_mark2[corner] != 0) {
        bool flag = b[diagonal] == 1;
        const int a = WhiteTakeWalk(corner, u, flag);
        const int c = WhiteTakeWalk(corner, v, flag);
        if (flag) {
            m_edgeScore -= a + c + 14;
            return;
        }
    }
    if (b[diagonal] == -1) {
        m_edgeScore += 10;
        return;
    }
    if (b[diagonal] == 1) {
        m_edgeScore -= 10;
        return;
    }
    for (int w : {u, v}) {
        const int n = corner + w;
        const int cell = b[n];
        if (cell == 0 || (m_mark1[n] & 1) == 0) continue;  // empty or firm: nothing
        if ((m_mark1[n] & 2) != 0) {
            m_edgeScore -= 10 * cell;
            continue;
        }
        int x = corner + 2 * w;
        while (b[x] == cell) x += w;
        const int reach = cell == 1                               ? m_mark2[x]
                          : b[x] == kBorder && !m_borderMarksKept ? BorderMark1(x)
                                                                  : m_mark1[x];
        m_edgeScore -= cell * (reach != 0 ? 10 : 4);
    }
}

// The preparation, mobility and exposure of the bitboard path work on the rows of the two
// arrays as 64-bit words, byte k of a row being column k + 1: the crowd of every square is
// gathered from its eight neighbours by shifting rows, which gives the same 8-bit sums as
// adding to the neighbours square by square. Only the sums over squares go square by square,
// over the squares that take part.
namespace {
constexpr std::uint64_t kBytes(std::uint64_t byte) {
    return byte * 0x0101010101010101ull;
}

// 0xFF in every byte whose bit is set in the row's 8 bits.
inline std::uint64_t ByteMask(std::uint64_t bits, int row) {
    return nimbo_bits::kRowCells.m_white[(bits >> (8 * row)) & 0xFF];
}

// The crowd of every square: `diagonal` from its four diagonal neighbours, `orthogonal` from
// its four orthogonal ones, bytes added modulo 256. Kind kNarrow is for sums below 256, which
// need no care for carries between bytes; the other kind adds in 16-bit lanes, even and odd
// bytes apart, and keeps the low byte of each sum.
enum class CSums { kNarrow, kWide };

template <CSums kSums>
inline void GatherRows(const std::uint64_t* diagonal, const std::uint64_t* orthogonal,
                       std::uint64_t* crowd) {
    auto neighbours = [&](int r, std::uint64_t mask, int shift) {
        auto lane = [&](std::uint64_t x) { return (x >> shift) & mask; };
        std::uint64_t sum = lane(orthogonal[r] << 8) + lane(orthogonal[r] >> 8);
        if (r > 0)
            sum +=
                lane(orthogonal[r - 1]) + lane(diagonal[r - 1] << 8) + lane(diagonal[r - 1] >> 8);
        if (r < 7)
            sum +=
                lane(orthogonal[r + 1]) + lane(diagonal[r + 1] << 8) + lane(diagonal[r + 1] >> 8);
        return sum;
    };
    for (int r = 0; r < 8; ++r) {
        if constexpr (kSums == CSums::kNarrow) {
            crowd[r] = neighbours(r, ~std::uint64_t{0}, 0);
        } else {
            constexpr std::uint64_t kEven = 0x00FF00FF00FF00FFull;
            crowd[r] = (neighbours(r, kEven, 0) & kEven) | ((neighbours(r, kEven, 8) & kEven) << 8);
        }
    }
}

constexpr std::array<std::uint64_t, 8> MakeBaseRows() {
    std::array<std::uint64_t, 8> rows{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            rows[static_cast<std::size_t>(r)] |= static_cast<std::uint64_t>(kExposureBaseRows[r][c])
                                                 << (8 * c);
    return rows;
}
constexpr std::array<std::uint64_t, 8> kExposureBaseRowWords = MakeBaseRows();

// A square table by bit (a1 = bit 0 ... h8 = bit 63).
constexpr std::array<std::int16_t, 64> ByBit(const SquareTable& table) {
    std::array<std::int16_t, 64> bits{};
    for (int bit = 0; bit < 64; ++bit)
        bits[static_cast<std::size_t>(bit)] = table[static_cast<std::size_t>(kSquareOfBit[bit])];
    return bits;
}
constexpr std::array<std::int16_t, 64> kMobilityBonusByBit = ByBit(MobilityBonus);
// What an exposed stone costs besides its pressure term: ExposurePenalty + 6.
constexpr std::array<std::int16_t, 64> ExposureCost() {
    std::array<std::int16_t, 64> cost = ByBit(ExposurePenalty);
    for (std::int16_t& c : cost) c = static_cast<std::int16_t>(c + 6);
    return cost;
}
constexpr std::array<std::int16_t, 64> kExposureCostByBit = ExposureCost();

// The sum over the squares whose `weight` byte is not 0 of
// max(0, factor x weight - crowd) + extra, the crowd of each square gathered as in GatherRows
// from `diagonal` and `orthogonal` and read as a signed byte; `small` tells that no crowd can
// reach 256. Mobility and exposure are both this sum.
#if defined(NIMBO_EVAL_SSE2)
// In 16-bit lanes, one row of eight squares to a register: the left and right neighbours by
// shifting a row one lane, the crowd's low byte sign-extended in place; no sum leaves 16 bits
// (8 rows of at most 10 x 57 + 128 + 26 in a lane).
inline int PressureSum(const std::uint64_t* weight, const std::uint64_t* diagonal,
                       const std::uint64_t* orthogonal, int factor,
                       const std::array<std::int16_t, 64>& extra, bool /*small*/) {
    const __m128i zero = _mm_setzero_si128();
    auto wide = [&](std::uint64_t row) {
        return _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(row)), zero);
    };
    auto sides = [](__m128i x) {
        return _mm_add_epi16(_mm_slli_si128(x, 2), _mm_srli_si128(x, 2));
    };
    __m128i straight[8];
    __m128i straightSides[8];
    __m128i diagonalSides[8];
    for (int r = 0; r < 8; ++r) {
        straight[r] = wide(orthogonal[r]);
        straightSides[r] = sides(straight[r]);
        diagonalSides[r] = sides(wide(diagonal[r]));
    }
    const __m128i times = _mm_set1_epi16(static_cast<short>(factor));
    __m128i total = zero;
    for (int r = 0; r < 8; ++r) {
        __m128i around = straightSides[r];
        if (r > 0)
            around = _mm_add_epi16(around, _mm_add_epi16(straight[r - 1], diagonalSides[r - 1]));
        if (r < 7)
            around = _mm_add_epi16(around, _mm_add_epi16(straight[r + 1], diagonalSides[r + 1]));
        const __m128i crowd = _mm_srai_epi16(_mm_slli_epi16(around, 8), 8);
        const __m128i w = wide(weight[r]);
        __m128i amount = _mm_max_epi16(_mm_sub_epi16(_mm_mullo_epi16(w, times), crowd), zero);
        amount = _mm_add_epi16(
            amount, _mm_loadu_si128(reinterpret_cast<const __m128i*>(extra.data() + 8 * r)));
        total = _mm_add_epi16(total, _mm_and_si128(amount, _mm_cmpgt_epi16(w, zero)));
    }
    __m128i sum = _mm_madd_epi16(total, _mm_set1_epi16(1));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0x4E));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1));
    return _mm_cvtsi128_si32(sum);
}
#else
inline int PressureSum(const std::uint64_t* weight, const std::uint64_t* diagonal,
                       const std::uint64_t* orthogonal, int factor,
                       const std::array<std::int16_t, 64>& extra, bool small) {
    std::uint64_t crowd[8];
    if (small)
        GatherRows<CSums::kNarrow>(diagonal, orthogonal, crowd);
    else
        GatherRows<CSums::kWide>(diagonal, orthogonal, crowd);
    std::uint8_t w[64];
    std::uint8_t around[64];
    std::memcpy(w, weight, 64);
    std::memcpy(around, crowd, 64);
    int sum = 0;
    for (int bit = 0; bit < 64; ++bit)
        if (w[bit] != 0)
            sum += std::max(0, factor * w[bit] - static_cast<std::int8_t>(around[bit])) +
                   extra[static_cast<std::size_t>(bit)];
    return sum;
}
#endif
}  // namespace

void CNimboEval::FinishOnBits(std::uint64_t black, std::uint64_t white) {
    std::uint64_t mark1[8];
    std::uint64_t mark2[8];
    for (int r = 0; r < 8; ++r) {
        std::memcpy(&mark1[r], m_mark1 + 9 * (r + 1) + 1, 8);
        std::memcpy(&mark2[r], m_mark2 + 9 * (r + 1) + 1, 8);
    }
    m_stableDiff += std::popcount(black & ~m_looseStones) - std::popcount(white & ~m_looseStones);

    // Empty squares with a reach: w = 9 - mark below 6, else 3; c = w + 6 to the diagonal
    // neighbours' crowd, c + c / 2 to the orthogonal ones; then mobility.
    for (int side = 0; side < 2; ++side) {
        const std::uint64_t* marks = side == 0 ? mark1 : mark2;
        std::uint64_t reach[8];
        std::uint64_t diagonal[8];
        std::uint64_t orthogonal[8];
        for (int r = 0; r < 8; ++r) {
            const std::uint64_t mask = ByteMask(m_reach[side], r);
            const std::uint64_t m = marks[r] & mask;  // 1 to 12 on those squares
            const std::uint64_t six = (((m + kBytes(0x7A)) & kBytes(0x80)) >> 7) * 0xFF;
            const std::uint64_t w =
                mask & ((six & kBytes(3)) | (~six & ((kBytes(0x89) - m) & kBytes(0x7F))));
            const std::uint64_t c = mask & (w + kBytes(6));
            reach[r] = w;
            diagonal[r] = c;
            orthogonal[r] = c + ((c >> 1) & kBytes(0x7F));
        }
        // At most 4 x 14 + 4 x 21 around a square.
        (side == 0 ? m_blackMobility : m_whiteMobility) +=
            PressureSum(reach, diagonal, orthogonal, 12, kMobilityBonusByBit, true);
    }

    // Loose stones with a frontier weight: exposure value ExposureBase + Mark1, c = value + 4
    // to the orthogonal neighbours' crowd of the stone's colour, c / 2 to the diagonal ones.
    const std::uint64_t exposed = m_looseStones & m_frontier;
    std::uint64_t value[8];
    std::uint64_t diagonal[2][8];
    std::uint64_t orthogonal[2][8];
    for (int r = 0; r < 8; ++r) {
        const std::uint64_t mask = ByteMask(exposed, r);
        value[r] = mask & (kExposureBaseRowWords[static_cast<std::size_t>(r)] + mark1[r]);
        const std::uint64_t c = mask & (value[r] + kBytes(4));
        const std::uint64_t blackMask = ByteMask(black, r);
        orthogonal[0][r] = c & blackMask;
        orthogonal[1][r] = c & ~blackMask;
        diagonal[0][r] = (orthogonal[0][r] >> 1) & kBytes(0x7F);
        diagonal[1][r] = (orthogonal[1][r] >> 1) & kBytes(0x7F);
    }
    // With every c below 43 no crowd reaches 256 (4 x 42 + 4 x 21), and bytes add plainly.
    std::uint64_t large = 0;
    for (int r = 0; r < 8; ++r) large |= (orthogonal[0][r] | orthogonal[1][r]) + kBytes(128 - 43);
    const bool small = (large & kBytes(0x80)) == 0;
    // The exposed stones of each colour, against the crowd of their own colour.
    std::uint64_t blackValue[8];
    std::uint64_t whiteValue[8];
    for (int r = 0; r < 8; ++r) {
        const std::uint64_t blackMask = ByteMask(black, r);
        blackValue[r] = value[r] & blackMask;
        whiteValue[r] = value[r] & ~blackMask;
    }
    const int blackSum =
        PressureSum(blackValue, diagonal[0], orthogonal[0], 10, kExposureCostByBit, small);
    const int whiteSum =
        PressureSum(whiteValue, diagonal[1], orthogonal[1], 10, kExposureCostByBit, small);
    m_blackExposure += blackSum;
    m_whiteExposure += whiteSum;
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
