// Tests of Nimbo's searches against plain minimax references over the same evaluation and
// disc counts: bounds, tie rules, passes, game ends, KMH ordering and the ThinkMove phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "model/SquareText.h"
#include "plugins/nimbo/core/CNimboEval.h"
#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboPositions.h"
#include "plugins/nimbo/core/NimboSearch.h"

using orvalis::nimbo::BoardFromRows;
using orvalis::nimbo::BuildEmptyList;
using orvalis::nimbo::CanMakeMove;
using orvalis::nimbo::CNimboEval;
using orvalis::nimbo::CNimboMove;
using orvalis::nimbo::CNimboSearchSettings;
using orvalis::nimbo::DiscSum;
using orvalis::nimbo::EmptyList;
using orvalis::nimbo::Evaluate;
using orvalis::nimbo::ExactSearch;
using orvalis::nimbo::KmhDepth;
using orvalis::nimbo::KmhOrder;
using orvalis::nimbo::MakeMove;
using orvalis::nimbo::MidgameSearch;
using orvalis::nimbo::NimboProgress;
using orvalis::nimbo::PlayMoves;
using orvalis::nimbo::RandomPosition;
using orvalis::nimbo::ThinkMove;
using orvalis::nimbo::WldSearch;

namespace {

// The empty squares of a board, in no particular order: the plain searches below try every
// one of them at each node, which is all a move can be played on.
struct Empties {
    int squares[64];
    int count = 0;
};

Empties EmptiesOf(const BookBoard& board) {
    Empties empties;
    for (int square = 10; square <= 80; ++square)
        if (IsBookSquare(square) && board.cells[static_cast<std::size_t>(square)] == 0)
            empties.squares[empties.count++] = square;
    return empties;
}

Empties Without(const Empties& empties, int j) {
    Empties rest = empties;
    rest.squares[j] = rest.squares[--rest.count];
    return rest;
}

// Minimax without bounds or list order: depth 0 is a leaf, a pass costs a ply, the end of
// the game is +-9999 or 0.
int PlainMidgame(const BookBoard& board, const Empties& empties, int side, int depth, bool passed) {
    if (depth <= 0) return Evaluate(board);
    int best = side == 1 ? INT_MIN : INT_MAX;
    bool moved = false;
    for (int j = 0; j < empties.count; ++j) {
        BookBoard child;
        if (!MakeMove(board, child, empties.squares[j], side)) continue;
        moved = true;
        const int v = PlainMidgame(child, Without(empties, j), -side, depth - 1, false);
        best = side == 1 ? std::max(best, v) : std::min(best, v);
    }
    if (moved) return best;
    if (!passed) return PlainMidgame(board, empties, -side, depth - 1, true);
    const int sum = DiscSum(board);
    return sum > 0 ? 9999 : sum < 0 ? -9999 : 0;
}

int PlainMidgame(const BookBoard& board, int side, int depth, bool passed) {
    return PlainMidgame(board, EmptiesOf(board), side, depth, passed);
}

// The disc difference at the end of the game with best play of both sides.
int PlainExact(const BookBoard& board, const Empties& empties, int side, bool passed) {
    int best = side == 1 ? INT_MIN : INT_MAX;
    bool moved = false;
    for (int j = 0; j < empties.count; ++j) {
        BookBoard child;
        if (!MakeMove(board, child, empties.squares[j], side)) continue;
        moved = true;
        const int v = PlainExact(child, Without(empties, j), -side, false);
        best = side == 1 ? std::max(best, v) : std::min(best, v);
    }
    if (moved) return best;
    return passed ? DiscSum(board) : PlainExact(board, empties, -side, true);
}

int PlainExact(const BookBoard& board, int side, bool passed) {
    return PlainExact(board, EmptiesOf(board), side, passed);
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

std::string SquareText(int square) {
    return {static_cast<char>('a' + BookSquareX(square) - 1),
            static_cast<char>('0' + BookSquareY(square))};
}

// The value of every legal move of black on a board by square, kIllegal for the others: the
// reference choices below pick from it, so that each child is searched once however many
// choices look at it.
constexpr int kIllegal = INT_MIN;
using SquareValues = std::array<int, 91>;

template <typename Value>
SquareValues ChildValues(const BookBoard& board, Value value) {
    SquareValues values;
    values.fill(kIllegal);
    for (int square = 10; square <= 80; ++square) {
        BookBoard child;
        if (MakeMove(board, child, square, 1))
            values[static_cast<std::size_t>(square)] = value(child);
    }
    return values;
}

// The reference choice of ThinkMove: every legal entry in list order (the first `limit`
// entries only), valued by `values`; the first of the highest values wins.
struct Choice {
    int square = 0;
    int value = INT_MIN;
    int searched = 0;
};
Choice FirstBest(const EmptyList& list, int limit, const SquareValues& values) {
    Choice choice;
    for (int j = 0; j < list.m_count && j < limit; ++j) {
        const int v = values[static_cast<std::size_t>(list.m_squares[j])];
        if (v == kIllegal) continue;
        ++choice.searched;
        if (v > choice.value) {
            choice.value = v;
            choice.square = list.m_squares[j];
        }
    }
    return choice;
}

template <typename Value>
Choice FirstBest(const BookBoard& board, const EmptyList& list, int limit, Value value) {
    return FirstBest(list, limit, ChildValues(board, value));
}

// Collects the progress texts of one call.
struct ProgressLog {
    std::vector<std::string> lines;
    NimboProgress Sink() {
        return [this](const char* text) { lines.emplace_back(text); };
    }
};

// Random positions with black to move, `perCount` of them for every number of empty
// squares in [low, high].
std::vector<BookBoard> Positions(int low, int high, int perCount, std::uint32_t seed) {
    std::vector<BookBoard> positions;
    for (int empties = low; empties <= high; ++empties) {
        int found = 0;
        for (std::uint32_t s = seed; found < perCount && s < seed + 1000; ++s) {
            BookBoard board;
            if (RandomPosition(s * 131 + static_cast<std::uint32_t>(empties), empties, board)) {
                positions.push_back(board);
                ++found;
            }
        }
    }
    return positions;
}

// ---------------------------------------------------------------------------------------
// Game ends, passes and depth 0.

struct EndCase {
    const char* name;
    std::vector<std::string_view> rows;
    int side;
    int depth;
    int expected;  // INT_MIN: the evaluation of the position itself
};

class NimboMidgameEnd : public testing::TestWithParam<EndCase> {};

TEST_P(NimboMidgameEnd, Value) {
    const EndCase& c = GetParam();
    const BookBoard board = BoardFromRows(c.rows);
    const int expected = c.expected == INT_MIN ? Evaluate(board) : c.expected;
    for (int bound : {-10000, 10000})
        EXPECT_EQ(MidgameSearch(board, BuildEmptyList(board), c.side, bound, c.depth, 0), expected)
            << "bound " << bound;
}

const std::vector<std::string_view> kEvenFull = {"XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                                 "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO"};

INSTANTIATE_TEST_SUITE_P(
    Cases, NimboMidgameEnd,
    testing::Values(
        // Neither side can move: the result of the game, however many plies are left.
        EndCase{"FullBoardDrawn", kEvenFull, 1, 3, 0},
        EndCase{"BlackOnlyWins", {"XXXX"}, -1, 5, 9999},
        EndCase{"WhiteOnlyWins", {"", "", "", "...O"}, 1, 5, -9999},
        // Depth 0 is a leaf even when the game is over.
        EndCase{"DepthZeroOverFinishedGame", kEvenFull, 1, 0, INT_MIN},
        EndCase{"DepthZeroOverWonGame", {"XXXX"}, 1, 0, INT_MIN},
        // Black cannot move on a1 white, b1 black; the pass uses the only ply left.
        EndCase{"PassCostsThePly", {"OX"}, 1, 1, INT_MIN}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(NimboMidgame, PassThenMove) {
    // After black's pass white's only move c1 takes b1; with two plies that is the leaf.
    const BookBoard board = BoardFromRows({"OX"});
    EXPECT_EQ(MidgameSearch(board, BuildEmptyList(board), 1, 10000, 2, 0),
              Evaluate(BoardFromRows({"OOO"})));
}

TEST(NimboEndgame, PassAndGameEnd) {
    // Black passes, white takes b1 with c1, and nobody can move: white wins by three.
    const BookBoard board = BoardFromRows({"OX"});
    const EmptyList list = BuildEmptyList(board);
    EXPECT_EQ(ExactSearch(board, list, 1, 10000, 0), -3);
    EXPECT_EQ(WldSearch(board, list, 1, 10000, 0), -3);
    EXPECT_EQ(ExactSearch(board, list, 1, 10000, 1), 0) << "a second pass ends the game at once";
    EXPECT_EQ(ExactSearch(BoardFromRows(kEvenFull), EmptyList{}, 1, 10000, 0), 0);
}

// ---------------------------------------------------------------------------------------
// The searches against the references.

// A node's result equals the true value when that lies on the node's side of the bound;
// otherwise it is some value beyond the bound (the child that caused the cut).
TEST(NimboSearchBounds, ExactInsideTheBoundBeyondOtherwise) {
    for (const BookBoard& root : Positions(6, 9, 3, 11)) {
        const EmptyList list = BuildEmptyList(root);
        for (int side : {1, -1}) {
            const int exact = PlainExact(root, side, false);
            const int midgame = PlainMidgame(root, side, 2, false);
            for (int offset = -3; offset <= 3; ++offset) {
                for (auto [value, result] :
                     {std::pair{exact, ExactSearch(root, list, side, exact + offset, 0)},
                      std::pair{midgame,
                                MidgameSearch(root, list, side, midgame + offset, 2, 0)}}) {
                    const int bound = value + offset;
                    if (side == 1 ? value < bound : value > bound)
                        EXPECT_EQ(result, value) << "side " << side << " bound " << bound;
                    else if (side == 1)
                        EXPECT_GE(result, bound);
                    else
                        EXPECT_LE(result, bound);
                }
            }
        }
    }
}

TEST(NimboSearchBounds, ExactAndWldAgainstThePlainSolver) {
    for (const BookBoard& root : Positions(1, 10, 3, 23)) {
        const EmptyList list = BuildEmptyList(root);
        for (int side : {1, -1}) {
            const int open = side == 1 ? 10000 : -10000;
            const int exact = PlainExact(root, side, false);
            EXPECT_EQ(ExactSearch(root, list, side, open, 0), exact);
            EXPECT_EQ(Sign(WldSearch(root, list, side, open, 0)), Sign(exact));
        }
    }
}

// ---------------------------------------------------------------------------------------
// ThinkMove: phases, tie rule, the win/loss/draw stop, MaemukiCut, progress texts.

TEST(NimboThinkMove, ExactPhaseChoosesTheFirstBestMove) {
    const CNimboSearchSettings settings;  // exact from 12 empty squares down
    for (const BookBoard& root : Positions(2, 10, 3, 37)) {
        EmptyList list = BuildEmptyList(root);
        const SquareValues exact =
            ChildValues(root, [](const BookBoard& child) { return PlainExact(child, -1, false); });
        for (int ordered = 0; ordered < 2; ++ordered) {
            if (ordered == 1) KmhOrder(root, list, settings);
            const Choice expected = FirstBest(list, 64, exact);
            const CNimboMove move = ThinkMove(root, list, settings);
            EXPECT_EQ(move.m_square, expected.square);
            EXPECT_EQ(move.m_value, expected.value * 100);
        }
    }
}

TEST(NimboThinkMove, WldPhaseStopsAtTheFirstWin) {
    CNimboSearchSettings settings;
    settings.m_kansakiDepth = 0;
    settings.m_hisshoDepth = 12;
    int laterWinsByMore = 0;
    for (const BookBoard& root : Positions(2, 10, 4, 41)) {
        const EmptyList list = BuildEmptyList(root);
        ProgressLog log;
        const CNimboMove move = ThinkMove(root, list, settings, log.Sink());
        const SquareValues exact =
            ChildValues(root, [](const BookBoard& child) { return PlainExact(child, -1, false); });
        const Choice best = FirstBest(list, 64, exact);
        const int chosen = exact[static_cast<std::size_t>(move.m_square)];
        ASSERT_NE(chosen, kIllegal) << SquareText(move.m_square);
        EXPECT_EQ(Sign(chosen), Sign(best.value));
        EXPECT_EQ(Sign(move.m_value), Sign(best.value));
        EXPECT_EQ(move.m_value % 9999, 0);
        if (best.value > 0) {
            // The first winning entry in list order, and nothing after it is searched.
            SquareValues wins = exact;
            for (int& v : wins)
                if (v != kIllegal) v = v > 0 ? 1 : 0;
            const Choice firstWin = FirstBest(list, 64, wins);
            EXPECT_EQ(move.m_square, firstWin.square);
            EXPECT_EQ(log.lines.back().substr(0, 2), SquareText(firstWin.square));
            laterWinsByMore += chosen < best.value ? 1 : 0;
        }
    }
    EXPECT_GT(laterWinsByMore, 0) << "the sample should hold a later, bigger win";
}

TEST(NimboThinkMove, MidgamePhaseAgainstPlainMinimax) {
    CNimboSearchSettings settings;
    settings.m_depth = 2;
    settings.m_kansakiDepth = 0;
    settings.m_hisshoDepth = 10;  // one ply more from 24 empty squares down
    for (const BookBoard& root : Positions(20, 44, 1, 53)) {
        // The ordering does not depend on MaemukiCut; the cut then searches its first five.
        EmptyList list = BuildEmptyList(root);
        KmhOrder(root, list, settings);
        const int depth = list.m_count <= 24 ? 3 : 2;
        const SquareValues plain = ChildValues(root, [depth](const BookBoard& child) {
            return PlainMidgame(child, -1, depth, false);
        });
        for (bool maemuki : {false, true}) {
            settings.m_maemukiCut = maemuki;
            const Choice expected = FirstBest(list, maemuki ? 5 : 64, plain);
            ProgressLog log;
            const CNimboMove move = ThinkMove(root, list, settings, log.Sink());
            EXPECT_EQ(move.m_square, expected.square);
            EXPECT_EQ(move.m_value, expected.value);
            EXPECT_EQ(static_cast<int>(log.lines.size()), expected.searched);
        }
    }
}

TEST(NimboThinkMove, MaemukiCutSearchesOnlyTheFirstFive) {
    // Eight legal moves for black after f5 d6 c3 d3 c4.
    const BookBoard root = PlayMoves("f5d6c3d3c4f4");
    CNimboSearchSettings settings;
    settings.m_depth = 1;
    // The legal moves first, in reverse column order, so that the five searched are not
    // simply the first five of the column order.
    const EmptyList columns = BuildEmptyList(root);
    EmptyList list;
    for (int pass = 0; pass < 2; ++pass)
        for (int j = columns.m_count - 1; j >= 0; --j)
            if (CanMakeMove(root, columns.m_squares[j], 1) == (pass == 0))
                list.m_squares[list.m_count++] = columns.m_squares[j];
    ASSERT_GE(FirstBest(root, list, 64, [](const BookBoard&) { return 0; }).searched, 8);
    settings.m_maemukiCut = true;
    ProgressLog log;
    const CNimboMove move = ThinkMove(root, list, settings, log.Sink());
    EXPECT_EQ(log.lines.size(), 5u);
    const Choice firstFive = FirstBest(
        root, list, 5, [](const BookBoard& child) { return PlainMidgame(child, -1, 1, false); });
    EXPECT_EQ(move.m_square, firstFive.square);
}

TEST(NimboThinkMove, ProgressTexts) {
    // From the start in column order: c4, d3, e6, f5; depth 1 at 60 empty squares.
    const BookBoard root = BookStartBoard();
    CNimboSearchSettings settings;
    settings.m_depth = 1;
    ProgressLog log;
    const CNimboMove move = ThinkMove(root, BuildEmptyList(root), settings, log.Sink());
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], "c4 から探索を開始します. (depth = 1)");
    BookBoard child;
    MakeMove(root, child, BookSquare(3, 4), 1);
    char expected[96];
    std::snprintf(expected, sizeof expected, "d3 を調べています. [%+d c4]",
                  PlainMidgame(child, -1, 1, false));
    EXPECT_EQ(log.lines[1], expected);
    EXPECT_EQ(log.lines[3].substr(0, 2), "f5");
    EXPECT_NE(move.m_square, 0);
}

struct PhaseCase {
    int empties;
    const char* firstText;  // after the square
};

// Settings 1 / 4 / 6: exact up to 4 empty squares, win/loss/draw up to 6, and the midgame
// depth one more up to 20.
class NimboThinkMovePhase : public testing::TestWithParam<PhaseCase> {};

TEST_P(NimboThinkMovePhase, FirstProgressLine) {
    CNimboSearchSettings settings;
    settings.m_depth = 1;
    settings.m_kansakiDepth = 4;
    settings.m_hisshoDepth = 6;
    BookBoard root;
    std::uint32_t seed = 99;
    while (!RandomPosition(seed, GetParam().empties, root)) ++seed;
    const EmptyList list = BuildEmptyList(root);
    int first = 0;
    for (int j = 0; j < list.m_count && first == 0; ++j)
        if (CanMakeMove(root, list.m_squares[j], 1)) first = list.m_squares[j];
    ProgressLog log;
    ThinkMove(root, list, settings, log.Sink());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0], SquareText(first) + GetParam().firstText);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, NimboThinkMovePhase,
                         testing::Values(PhaseCase{4, " から読み切りを開始します. "},
                                         PhaseCase{5, " から必勝先読みを開始します. "},
                                         PhaseCase{6, " から必勝先読みを開始します. "},
                                         PhaseCase{7, " から探索を開始します. (depth = 2)"},
                                         PhaseCase{20, " から探索を開始します. (depth = 2)"},
                                         PhaseCase{21, " から探索を開始します. (depth = 1)"}));

// ---------------------------------------------------------------------------------------
// KMH ordering.

struct KmhCase {
    int empties;
    int depth;
};

class NimboKmhDepth : public testing::TestWithParam<KmhCase> {};

TEST_P(NimboKmhDepth, ByEmptySquares) {
    const CNimboSearchSettings settings;  // 5 / 12 / 14
    EXPECT_EQ(KmhDepth(GetParam().empties, settings), GetParam().depth);
}

INSTANTIATE_TEST_SUITE_P(Defaults, NimboKmhDepth,
                         testing::Values(KmhCase{60, 3}, KmhCase{15, 3}, KmhCase{14, 6},
                                         KmhCase{13, 6}, KmhCase{12, 3}, KmhCase{2, 3}));

TEST(NimboKmhOrder, BestFirstIllegalLast) {
    CNimboSearchSettings settings;
    settings.m_kansakiDepth = 0;
    settings.m_hisshoDepth = 0;
    for (const BookBoard& root : Positions(30, 50, 1, 67)) {
        EmptyList list = BuildEmptyList(root);
        const EmptyList before = list;
        ProgressLog log;
        KmhOrder(root, list, settings, log.Sink());
        ASSERT_EQ(log.lines, std::vector<std::string>{"KMH(depth = 3) を実行中..."});
        ASSERT_EQ(list.m_count, before.m_count);
        EXPECT_TRUE(
            std::is_permutation(list.m_squares, list.m_squares + list.m_count, before.m_squares));
        // A white node searched against -10000 is never cut, so the plain value is its score.
        int previous = INT_MAX;
        bool illegalSeen = false;
        for (int j = 0; j < list.m_count; ++j) {
            BookBoard child;
            if (!MakeMove(root, child, list.m_squares[j], 1)) {
                illegalSeen = true;
                continue;
            }
            EXPECT_FALSE(illegalSeen) << "legal move after an illegal one";
            const int score = PlainMidgame(child, -1, 3, false);
            EXPECT_LE(score, previous);
            previous = score;
        }
    }
}

TEST(NimboKmhOrder, EqualScoresKeepTheirOrder) {
    // From the start the four first moves score alike at depth 3; the sort takes the first
    // of equal scores, so the column order c4, d3, e6, f5 stays.
    const BookBoard root = BookStartBoard();
    const EmptyList before = BuildEmptyList(root);
    std::vector<int> legal;
    for (int j = 0; j < before.m_count; ++j) {
        BookBoard child;
        if (!MakeMove(root, child, before.m_squares[j], 1)) continue;
        legal.push_back(before.m_squares[j]);
        ASSERT_EQ(PlainMidgame(child, -1, 3, false), 133) << "the tie this case relies on";
    }
    EmptyList list = before;
    KmhOrder(root, list, CNimboSearchSettings{});
    EXPECT_EQ(std::vector<int>(list.m_squares, list.m_squares + 4), legal);
}

}  // namespace
