// The literal oracles: Nimbo's evaluation and searches as they were written first, kept
// unchanged apart from their names so that every faster version can be checked against them.
#include "plugins/nimbo/literal/NimboLiteral.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "model/SquareText.h"

namespace nimbo_literal {
namespace {
// The stop value in the cells around the 64 squares. It differs from 0, 1 and -1, so the line and
// corner walks below need no index checks: the first border cell ends them.
constexpr std::int8_t kBorder = 100;

// The 8 x 8 tables below, spread to square numbers (column + 9 * row); other cells are 0.
using SquareTable = std::array<std::int8_t, 91>;
// rows[0][0] lands on 10 (a1) and rows[7][7] on 80 (h8). The size of 91 matches the board
// numbering, whose highest neighbour cell is 80 + 10.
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

// With nine cells to a row, a step of 9 goes one row down and a step of 1 one column right, so 10
// and 8 are the two downward diagonals.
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
}  // namespace

// The order of the stages matters. LineScan fills the marks for all lines, CornerScan reads them
// raw, PrepareSquares overwrites them with weights, AddMobility uses the crowd sums, and
// AddExposure clears those sums to reuse the arrays. Run after PrepareSquares, CornerScan would
// take weights for flags.
int CLiteralEval::Evaluate(const BookBoard& board) {
    m_board = board.cells.data();
    std::memset(m_mark1, 0, sizeof m_mark1);
    std::memset(m_mark2, 0, sizeof m_mark2);
    std::memset(m_blackCrowd, 0, sizeof m_blackCrowd);
    std::memset(m_whiteCrowd, 0, sizeof m_whiteCrowd);
    // Later stages only add to these parts, so without the reset a second call on the same object
    // would carry over the last position.
    m_blackMobility = m_whiteMobility = m_blackExposure = m_whiteExposure = 0;
    m_edgeScore = m_stableDiff = 0;

    // Rows a1..a8 and columns a1..h1; then the +10 diagonals from f1 round to a6 and the
    // +8 diagonals from c1 round to h6.
    for (int row = 1; row <= 8; ++row) LineScan(1 + 9 * row, 1, 2, 1, 8);
    for (int column = 1; column <= 8; ++column) LineScan(column + 9, 9, 2, 1, 8);
    // Each diagonal listed has at least three squares, the fewest in which a stone can be flanked.
    // The shorter ones near the corners are left out and so give no f credit either.
    static constexpr int kDownRight[11] = {15, 14, 13, 12, 11, 10, 19, 28, 37, 46, 55};
    static constexpr int kDownLeft[11] = {12, 13, 14, 15, 16, 17, 26, 35, 44, 53, 62};
    for (int first : kDownRight) LineScan(first, 10, 1, 2, 4);
    for (int first : kDownLeft) LineScan(first, 8, 1, 2, 4);

    CornerScan(10, 1, 9);
    CornerScan(73, 1, -9);
    CornerScan(17, -1, 9);
    CornerScan(80, -1, -9);

    PrepareSquares();
    AddMobility();
    AddExposure();
    return m_blackMobility - m_whiteMobility + m_whiteExposure - m_blackExposure +
           25 * m_edgeScore + 100 * m_stableDiff;
}

// Splits one line into runs of equal cells. An empty run credits f to the cells at its ends. A
// stone run with an empty square at one end and the other colour at the other can be flipped: d
// goes to its stone beside the empty square, e to that empty square. On empty squares m_mark1
// therefore sums black's moves and m_mark2 white's; on stones m_mark1 holds f credits and flag
// bits.
void CLiteralEval::LineScan(int first, int step, int d, int e, int f) {
    const std::int8_t* b = m_board;
    bool seenEmptyRun = false;
    int pos = first;
    // Row 1 with white b1 and c1, black d1 and the rest empty: a1 gives b1 8, and the white run
    // gives m_mark2[b1] 2, m_mark1[a1] 1 and the bits 3, so b1 ends at 11 and c1 at 3. Black d1
    // gives m_mark2[e1] 1 and also ends at 11, its 8 coming from the run e1 to h1.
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
        // A run that touches the border cannot be flanked along this line, so it gets no flags
        // from it.
        if (b[before] == kBorder || b[after] == kBorder) continue;
        const bool emptyBefore = b[before] == 0;
        const bool emptyAfter = b[after] == 0;
        int bits = 0;
        if (emptyBefore && emptyAfter) {
            // Bit 0 alone means loose: both ends are empty, so a flip needs a further stone first.
            // Bit 1 is added below when the run can be flipped at once.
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
        // f is 4 or 8, so the credits leave bits 0 and 1 alone and may be added before or after
        // the flags. A run closed in by the other colour at both ends has bits 0 and is skipped.
        if (bits != 0)
            for (int s = start; s != after; s += step)
                m_mark1[s] = static_cast<std::int8_t>(m_mark1[s] | bits);
    }
}

// From x on: 2 for every empty square or loose stone, up to the first firm stone or border.
int CLiteralEval::Tail(int x, int w, int count) const {
    // On an empty square m_mark1 holds a sum of moves, not flags, which is why emptiness is tested
    // first.
    while (m_board[x] != kBorder && (m_board[x] == 0 || (m_mark1[x] & 1) != 0)) {
        count += 2;
        x += w;
    }
    return count;
}

// The check after a run of the opponent of `owner`, at the cell reached after the step.
int CLiteralEval::CheckAfterRun(int x, int owner, int count) const {
    const int cell = m_board[x];
    if (cell == 0) return count;
    if (cell == kBorder || cell == owner) return 0;
    return (m_mark1[x] & 3) == 1 ? count : 0;  // the opponent's stone must be loose, not open
}

// The walks below never step past a border cell: when the next step would, the walk ends
// there with what it has counted (the 4 for the cell already added).
int CLiteralEval::OwnCornerWalk(int corner, int w) const {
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

int CLiteralEval::WhiteCornerWalk(int corner, int w) const {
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

int CLiteralEval::BlackTakeWalk(int corner, int w) const {
    const std::int8_t* b = m_board;
    int x = corner + w;
    int count = 0;
    if (b[x] == -1 && (m_mark1[x] & 2) != 0) {
        // The stone beside the corner is passed before the loop, so an open white run of three
        // adds 8, not 12.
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
        // t must be read before x moves on, as it belongs to the cell right behind the run. With
        // the 4 added next, a run of three stones counts 2 * 4 + 4 = 12 although its first stone
        // was stepped past before the loop.
        const int t = m_mark1[x];
        count += 4;
        if (b[x] == kBorder) return count;
        x += w;
        if (t != 0) count = CheckAfterRun(x, 1, count);
    }
    return Tail(x, w, count);
}

// A walk can set flag but not clear it, so after both walks CornerScan sees true if the diagonal
// or either edge gave a reason. The returned count is used only in that case.
int CLiteralEval::WhiteTakeWalk(int corner, int w, bool& flag) const {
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

// Scores one corner through the first case that fits; u and v are the steps along its two edges,
// and positive is good for black. An empty corner that both sides can take is scored as black's,
// because m_mark1 is tested before m_mark2.
void CLiteralEval::CornerScan(int corner, int u, int v) {
    const std::int8_t* b = m_board;
    if (b[corner] == 1) {
        // A lone black corner whose edges are otherwise empty has seven empty squares on each: 14
        // + 14 + 10 = 38, which Evaluate multiplies by 25 to 950.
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
        // If flag is still false, a and c are dropped and the tests below decide.
        if (flag) {
            m_edgeScore -= a + c + 14;
            return;
        }
    }
    // The corner is still empty here, so a stone on the diagonal square counts 10 against its
    // owner.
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
            // cell is 1 or -1 here, so the product charges the owner of the stone.
            m_edgeScore -= 10 * cell;
            continue;
        }
        // Only bit 0 is set here. An edge stone gets flags only from the scan along its edge, its
        // other lines ending at the border, so the run has an empty square at each end and x stops
        // on the far one. A nonzero reach means the other side can move there: 10 points against
        // the run's owner, otherwise 4.
        int x = corner + 2 * w;
        while (b[x] == cell) x += w;
        const std::int8_t reach = cell == 1 ? m_mark2[x] : m_mark1[x];
        m_edgeScore -= cell * (reach != 0 ? 10 : 4);
    }
}

// Rewrites the marks in place, so it may run only once for each set of line scans.
void CLiteralEval::PrepareSquares() {
    std::int8_t* marks[2] = {m_mark1, m_mark2};
    std::int8_t* crowds[2] = {m_blackCrowd, m_whiteCrowd};
    for (const int s : kSquares) {
        const int cell = m_board[s];
        if (cell == 0) {
            for (int side = 0; side < 2; ++side) {
                std::int8_t& mark = marks[side][s];
                if (mark == 0) continue;
                // Straight flips add 1 and diagonal ones 2, so more lines give a smaller weight: 1
                // becomes 8, 5 becomes 4, and 6 or more become 3. The weight is never 0, which
                // lets AddMobility use it to tell moves from other squares.
                const int w = mark < 6 ? 9 - mark : 3;
                mark = static_cast<std::int8_t>(w);
                // A mark of 2 gives w = 7 and c = 13: diagonal neighbours get 13, orthogonal ones
                // 13 + 6 = 19.
                const int c = w + 6;
                AddAround(crowds[side], s, c, c + c / 2);
            }
            continue;
        }
        // On stones m_mark2 changes its meaning: the d sums are discarded and the exposure weight
        // takes their place, with 0 for a stone that AddExposure must skip.
        m_mark2[s] = 0;
        if ((m_mark1[s] & 1) == 0)
            m_stableDiff += cell;
        else if (m_mark1[s] >= 4)
            m_mark2[s] = static_cast<std::int8_t>(ExposureBase[s] + m_mark1[s]);
    }
}

// Moves of one side close together lower each other through that side's crowd sums, but not below
// 0. Weight 8 beside one orthogonal move of weight 8 gives 96 - 21 = 75 before the square's bonus.
void CLiteralEval::AddMobility() {
    for (const int s : kSquares) {
        if (m_board[s] != 0) continue;
        if (m_mark1[s] != 0)
            m_blackMobility += std::max(0, 12 * m_mark1[s] - m_blackCrowd[s]) + MobilityBonus[s];
        if (m_mark2[s] != 0)
            m_whiteMobility += std::max(0, 12 * m_mark2[s] - m_whiteCrowd[s]) + MobilityBonus[s];
    }
}

// Two passes are needed, because the crowd at a stone is complete only after all exposed stones
// have spread theirs. Stones are crowded only by their own colour.
void CLiteralEval::AddExposure() {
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
        // The cell is read back signed: a sum of 130 arrives as -126 and raises the amount. A
        // wider cell type would change the values.
        const int crowd = cell == 1 ? m_blackCrowd[s] : m_whiteCrowd[s];
        // A lone stone on c3 has empty ends on four lines: m_mark1 is 4 * 8 + 4 * 4 + 1 = 49, the
        // weight 49 + 5 = 54, and without crowd the amount is 540 + 16 + 6 = 562.
        const int amount = std::max(0, 10 * m_mark2[s] - crowd) + ExposurePenalty[s] + 6;
        (cell == 1 ? m_blackExposure : m_whiteExposure) += amount;
    }
}

int Evaluate(const BookBoard& board) {
    CLiteralEval eval;
    return eval.Evaluate(board);
}

namespace {
constexpr int kDirection[8] = {-10, -9, -8, -1, 1, 8, 9, 10};

// Returns 0 when the run does not end on a stone of the mover. Six is the longest run that fits
// between two stones on a line of eight.
inline int FlankedRun(const std::int8_t* cells, int square, int step, int color) {
    int count = 0;
    int cell = square + step;
    while (count < 6 && cells[cell] == -color) {
        ++count;
        cell += step;
    }
    return count > 0 && cells[cell] == color ? count : 0;
}

// The copying move of the engine board.
bool MakeMove(const BookBoard& source, BookBoard& destination, int square, int color) {
    if (!IsBookSquare(square) || source.cells[square] != 0) return false;
    const std::int8_t* cells = source.cells.data();
    int runs[8];
    bool flips = false;
    // All eight runs are measured on source before destination is written, so a refused move
    // leaves destination as it was.
    for (int d = 0; d < 8; ++d) {
        runs[d] = FlankedRun(cells, square, kDirection[d], color);
        flips = flips || runs[d] > 0;
    }
    if (!flips) return false;
    destination = source;
    std::int8_t* out = destination.cells.data();
    const auto stone = static_cast<std::int8_t>(color);
    out[square] = stone;
    for (int d = 0; d < 8; ++d)
        for (int k = 1; k <= runs[d]; ++k) out[square + k * kDirection[d]] = stone;
    return true;
}

// Empty squares go to nobody: 40 black and 20 white stones give 20. The range also crosses the
// border cells between the rows, and the test for 1 and -1 keeps them out of the sum.
int DiscSum(const BookBoard& board) {
    int sum = 0;
    for (int square = 10; square <= 80; ++square) {
        const int cell = board.cells[square];
        if (cell == 1 || cell == -1) sum += cell;
    }
    return sum;
}
constexpr int kNoBest = 10000;  // the starting best of a midgame node, and "no bound"
// One below kNoBest, so a finished game, even a lost one, still improves on a node's starting
// best.
constexpr int kGameWon = 9999;

// The list of the child that played entry j: the last entry takes j's place.
inline void ChildList(const EmptyList& parent, int j, EmptyList& child) {
    const int count = parent.m_count - 1;
    std::memcpy(child.m_squares, parent.m_squares, static_cast<std::size_t>(count));
    child.m_squares[j] = parent.m_squares[count];
    child.m_count = count;
}

// WldSearch and ExactSearch differ only in the starting best of a node.
template <int kStart>
int EndgameSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed) {
    BookBoard child;
    // The last empty square needs no recursion: side tries it first, then the other side, and if
    // neither can flip, the board is final.
    if (list.m_count == 1) {
        const int square = list.m_squares[0];
        if (nimbo_literal::MakeMove(board, child, square, side) ||
            nimbo_literal::MakeMove(board, child, square, -side))
            return nimbo_literal::DiscSum(child);
        return nimbo_literal::DiscSum(board);
    }
    EmptyList childList;
    bool moved = false;
    // A start of 64 leaves the exact difference. With 1, a black node that finds only losses
    // returns -1 whatever the margin, so the sign is what counts.
    int best = side == 1 ? -kStart : kStart;
    for (int j = 0; j < list.m_count; ++j) {
        if (!nimbo_literal::MakeMove(board, child, list.m_squares[j], side)) continue;
        moved = true;
        ChildList(list, j, childList);
        const int v = EndgameSearch<kStart>(child, childList, -side, best, 0);
        if (side == 1 ? v > best : v < best) {
            // The parent replaces its best only by a strictly better value, so once this node
            // reaches bound it can no longer be chosen and the remaining moves are skipped.
            if (side == 1 ? v >= bound : v <= bound) return v;
            best = v;
        }
    }
    if (moved) return best;
    if (passed == 1) return nimbo_literal::DiscSum(board);
    // best still has its start value, so the other side is searched against that and not against
    // bound. With passed = 1 a second pass in a row ends the game.
    return EndgameSearch<kStart>(board, list, -side, best, 1);
}

void Show(const NimboProgress& progress, const char* text) {
    if (progress) progress(text);
}

}  // namespace
int MidgameSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int depth,
                  int passed) {
    // A negative depth never comes from the settings (the depth is at least 3), but would
    // otherwise search on to the end of the game; it is treated as a leaf like 0.
    if (depth <= 0) return nimbo_literal::Evaluate(board);
    BookBoard child;
    EmptyList childList;
    bool moved = false;
    int best = side == 1 ? -kNoBest : kNoBest;
    for (int j = 0; j < list.m_count; ++j) {
        if (!nimbo_literal::MakeMove(board, child, list.m_squares[j], side)) continue;
        moved = true;
        ChildList(list, j, childList);
        const int v = nimbo_literal::MidgameSearch(child, childList, -side, best, depth - 1, 0);
        if (side == 1 ? v > best : v < best) {
            if (side == 1 ? v >= bound : v <= bound) return v;
            best = v;
        }
    }
    if (moved) return best;
    // The pass costs a ply and is searched without a cut-off (best is still untouched).
    if (passed == 0) return nimbo_literal::MidgameSearch(board, list, -side, best, depth - 1, 1);
    // Neither side can move, so the game is over and only the winner counts, not the margin.
    const int sum = nimbo_literal::DiscSum(board);
    return sum > 0 ? kGameWon : sum < 0 ? -kGameWon : 0;
}

int WldSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed) {
    return EndgameSearch<1>(board, list, side, bound, passed);
}

int ExactSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed) {
    return EndgameSearch<64>(board, list, side, bound, passed);
}

// The deeper search applies to the same range of empties in which ThinkMove chooses its Wld phase.
static int LiteralKmhDepth(int empties, const CNimboSearchSettings& settings) {
    if (empties > settings.m_kansakiDepth && empties <= settings.m_hisshoDepth)
        return settings.m_depth + 1;
    return 3;
}

void KmhOrder(const BookBoard& board, EmptyList& list, const CNimboSearchSettings& settings,
              const NimboProgress& progress) {
    const int depth = LiteralKmhDepth(list.m_count, settings);
    char text[64];
    std::snprintf(text, sizeof text, "KMH(depth = %d) を実行中...", depth);
    Show(progress, text);

    int score[64];
    BookBoard child;
    EmptyList childList;
    for (int j = 0; j < list.m_count; ++j) {
        if (nimbo_literal::MakeMove(board, child, list.m_squares[j], 1)) {
            ChildList(list, j, childList);
            // The bound is the same for every move, so no earlier result cuts a later search short
            // and the scores can be compared.
            score[j] = nimbo_literal::MidgameSearch(child, childList, -1, -kNoBest, depth, 0);
        } else {
            score[j] = -kNoBest;
        }
    }
    // Selection sort, highest first; the first of equal scores is taken. Once an illegal
    // move (-10000) reaches position k only illegal moves remain.
    for (int k = 0; k + 1 < list.m_count; ++k) {
        int top = k;
        for (int i = k + 1; i < list.m_count; ++i)
            if (score[i] > score[top]) top = i;
        // The swap can reorder equal scores: 5a, 5b, 9 becomes 9, 5b, 5a. A stable sort would give
        // a different list.
        std::swap(score[k], score[top]);
        std::swap(list.m_squares[k], list.m_squares[top]);
        if (score[k] == -kNoBest) break;
    }
}

CNimboMove ThinkMove(const BookBoard& board, const EmptyList& list,
                     const CNimboSearchSettings& settings, const NimboProgress& progress) {
    enum class CPhase { Exact, Wld, Midgame };
    const int n = list.m_count;
    // Tested from the fewest empties upward, so a count within both limits is solved exactly.
    const CPhase phase = n <= settings.m_kansakiDepth  ? CPhase::Exact
                         : n <= settings.m_hisshoDepth ? CPhase::Wld
                                                       : CPhase::Midgame;
    const int depth = settings.m_depth + (n <= settings.m_hisshoDepth + 14 ? 1 : 0);

    CNimboMove move;
    bool chosen = false;
    int best = -kNoBest;
    BookBoard child;
    EmptyList childList;
    char text[128];
    for (int j = 0; j < n; ++j) {
        const int square = list.m_squares[j];
        if (!nimbo_literal::MakeMove(board, child, square, 1)) continue;
        // The limit counts places in the list, illegal moves included, so the order of the list
        // decides which moves are searched.
        if (phase == CPhase::Midgame && settings.m_maemukiCut && j >= 5) continue;
        const char letter = ColumnLetter(BookSquareX(square));
        const int row = BookSquareY(square);
        if (!chosen) {
            if (phase == CPhase::Exact)
                std::snprintf(text, sizeof text, "%c%d から読み切りを開始します. ", letter, row);
            else if (phase == CPhase::Wld)
                std::snprintf(text, sizeof text, "%c%d から必勝先読みを開始します. ", letter, row);
            else
                std::snprintf(text, sizeof text, "%c%d から探索を開始します. (depth = %d)", letter,
                              row, depth);
        } else {
            std::snprintf(text, sizeof text, "%c%d を調べています. [%+d %c%d]", letter, row, best,
                          ColumnLetter(BookSquareX(move.m_square)), BookSquareY(move.m_square));
        }
        Show(progress, text);

        ChildList(list, j, childList);
        // best is black's value so far and serves as the bound: a reply that brings a move down to
        // it ends that search, and the move cannot replace the chosen one.
        const int v = phase == CPhase::Exact
                          ? nimbo_literal::ExactSearch(child, childList, -1, best, 0)
                      : phase == CPhase::Wld
                          ? nimbo_literal::WldSearch(child, childList, -1, best, 0)
                          : nimbo_literal::MidgameSearch(child, childList, -1, best, depth, 0);
        // The first move searched is taken whatever its value, so best and move belong together
        // from then on.
        if (!chosen || v > best) {
            chosen = true;
            move.m_square = square;
            best = v;
            // Any win is enough in this phase, so the remaining moves are not searched.
            if (phase == CPhase::Wld && v > 0) break;
        }
    }
    if (!chosen) return move;
    // An exact result of 12 discs is reported as 1200; a draw stays 0 in either endgame phase.
    move.m_value = phase == CPhase::Exact ? best * 100 : phase == CPhase::Wld ? best * 9999 : best;
    return move;
}

}  // namespace nimbo_literal
