// The engine against its literal oracles (NimboLiteral.cpp): Evaluate value for value on
// positions from random play and on random boards; MidgameSearch and ExactSearch wherever the
// one-bound search's value is exact; KmhOrder and ThinkMove move for move, value for value and
// progress text for progress text at small depths with the presets' endgame thresholds.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "plugins/nimbo/core/CNimboEval.h"
#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboPositions.h"
#include "plugins/nimbo/core/NimboSearch.h"
#include "plugins/nimbo/literal/NimboLiteral.h"

using orvalis::nimbo::BoardFromRows;
using orvalis::nimbo::BuildEmptyList;
using orvalis::nimbo::CanMakeMove;
using orvalis::nimbo::CNimboEval;
using orvalis::nimbo::CNimboMove;
using orvalis::nimbo::CNimboSearchSettings;
using orvalis::nimbo::EmptyList;
using orvalis::nimbo::Evaluate;
using orvalis::nimbo::ExactSearch;
using orvalis::nimbo::InitBoard;
using orvalis::nimbo::KmhOrder;
using orvalis::nimbo::MakeMove;
using orvalis::nimbo::MidgameSearch;
using orvalis::nimbo::NegateStones;
using orvalis::nimbo::NimboProgress;
using orvalis::nimbo::RandomPosition;
using orvalis::nimbo::ThinkMove;

namespace {

// Every position of one random game from the start, black to move or not.
std::vector<BookBoard> GamePositions(std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<BookBoard> positions;
    BookBoard board = BookStartBoard();
    int side = 1;
    for (int passes = 0; passes < 2;) {
        positions.push_back(board);
        int moves[64];
        int count = 0;
        for (int s = 10; s <= 80; ++s)
            if (CanMakeMove(board, s, side)) moves[count++] = s;
        side = -side;
        if (count == 0) {
            ++passes;
            continue;
        }
        passes = 0;
        BookBoard next;
        MakeMove(board, next, moves[random() % static_cast<std::uint32_t>(count)], -side);
        board = next;
    }
    return positions;
}

// Every square black, white or empty at random, with a chosen share of stones.
BookBoard RandomBoard(std::mt19937& random, int stonesPercent) {
    BookBoard board;
    InitBoard(board);
    for (int s = 10; s <= 80; ++s) {
        if (!IsBookSquare(s)) continue;
        if (static_cast<int>(random() % 100) < stonesPercent)
            board.cells[static_cast<std::size_t>(s)] = random() % 2 ? 1 : -1;
    }
    return board;
}

TEST(NimboLiteral, EvaluateOnGamesAndRandomBoards) {
    CNimboEval eval;
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed)
        for (BookBoard board : GamePositions(seed)) {
            ASSERT_EQ(eval.Evaluate(board), nimbo_literal::Evaluate(board)) << "game " << seed;
            NegateStones(board);
            ASSERT_EQ(eval.Evaluate(board), nimbo_literal::Evaluate(board)) << "game " << seed;
            checked += 2;
        }
    std::mt19937 random(7);
    for (int i = 0; i < 50000; ++i) {
        const BookBoard board = RandomBoard(random, static_cast<int>(random() % 101));
        ASSERT_EQ(eval.Evaluate(board), nimbo_literal::Evaluate(board)) << "random board " << i;
        ++checked;
    }
    EXPECT_GT(checked, 90000);
}

// Boards the bitboard path cannot hold (a square that holds neither an empty cell nor a
// stone, even a border value) take the general path, with the same value as the oracle.
TEST(NimboLiteral, EvaluateOnUnusualSquares) {
    CNimboEval eval;
    std::mt19937 random(5);
    for (int i = 0; i < 2000; ++i) {
        BookBoard board = RandomBoard(random, 60);
        const int square =
            BookSquare(static_cast<int>(random() % 8) + 1, static_cast<int>(random() % 8) + 1);
        static constexpr std::int8_t kOdd[] = {2, -2, 3, -3, 100};
        board.cells[static_cast<std::size_t>(square)] = kOdd[random() % 5];
        ASSERT_EQ(eval.Evaluate(board), nimbo_literal::Evaluate(board)) << "board " << i;
    }
}

// The same for a border cell that holds something else. Only the cells between two rows are
// changed: every walk of the oracle along a row, a column or a diagonal still ends at a
// border cell inside the board.
TEST(NimboLiteral, EvaluateOnUnusualBorderCells) {
    CNimboEval eval;
    std::mt19937 random(6);
    for (int i = 0; i < 2000; ++i) {
        BookBoard board = RandomBoard(random, 60);
        const int cell = 9 * (static_cast<int>(random() % 7) + 2);  // 18, 27, ..., 72
        static constexpr std::int8_t kOdd[] = {0, 1, -1, 99, -100};
        board.cells[static_cast<std::size_t>(cell)] = kOdd[random() % 5];
        ASSERT_EQ(eval.Evaluate(board), nimbo_literal::Evaluate(board)) << "board " << i;
    }
}

// A search result agrees with the oracle's when the oracle's is exact, that is, when it lies
// on the node's side of the bound; otherwise both lie beyond the bound.
void ExpectSameSide(int fast, int literal, int side, int bound, const char* what) {
    const bool exact = side == 1 ? literal < bound : literal > bound;
    if (exact) {
        EXPECT_EQ(fast, literal) << what << " side " << side << " bound " << bound;
    } else if (side == 1) {
        EXPECT_GE(fast, bound) << what;
    } else {
        EXPECT_LE(fast, bound) << what;
    }
}

TEST(NimboLiteral, SearchesAgainstTheOneBoundSearch) {
    std::mt19937 random(3);
    for (int i = 0; i < 120; ++i) {
        BookBoard board;
        const int empties = 8 + static_cast<int>(random() % 44);
        if (!RandomPosition(static_cast<std::uint32_t>(1000 + i), empties, board)) continue;
        const EmptyList list = BuildEmptyList(board);
        for (int side : {1, -1}) {
            const int open = side == 1 ? 10000 : -10000;
            const int depth = 1 + i % 3;
            const int value = nimbo_literal::MidgameSearch(board, list, side, open, depth, 0);
            EXPECT_EQ(MidgameSearch(board, list, side, open, depth, 0), value) << "position " << i;
            for (int offset : {-40, -1, 0, 1, 40}) {
                const int bound = value + offset;
                ExpectSameSide(MidgameSearch(board, list, side, bound, depth, 0),
                               nimbo_literal::MidgameSearch(board, list, side, bound, depth, 0),
                               side, bound, "midgame");
            }
            if (empties <= 10) {
                const int exact = nimbo_literal::ExactSearch(board, list, side, open, 0);
                EXPECT_EQ(ExactSearch(board, list, side, open, 0), exact) << "position " << i;
                for (int offset : {-2, 0, 2})
                    ExpectSameSide(ExactSearch(board, list, side, exact + offset, 0),
                                   nimbo_literal::ExactSearch(board, list, side, exact + offset, 0),
                                   side, exact + offset, "exact");
            }
        }
    }
}

// A board (not from play) whose evaluations pass 10000 either way: a node whose value goes
// beyond +-10000 reports whatever the one-bound search's cuts give, so the engine hands such
// nodes to it. Open bounds, as KmhOrder, ThinkMove's first move and NimboPosState use them,
// must give exactly the oracle's value; the others the same side of the bound.
TEST(NimboLiteral, ValuesBeyondTenThousand) {
    BookBoard board = BoardFromRows({"XOOO.OXX", "..O..O.O", ".O..O.OO", "O.O.OOOO", ".O.O....",
                                     "O..O...O", "..O....O", ".OX.OOOX"});
    int beyond = 0;
    for (int colours = 0; colours < 2; ++colours) {
        if (colours == 1) NegateStones(board);
        const EmptyList list = BuildEmptyList(board);
        for (int side : {1, -1})
            for (int depth = 1; depth <= 3; ++depth)
                for (int bound : {-10000, 10000}) {
                    const int literal =
                        nimbo_literal::MidgameSearch(board, list, side, bound, depth, 0);
                    const int fast = MidgameSearch(board, list, side, bound, depth, 0);
                    beyond += literal <= -10000 || literal >= 10000 ? 1 : 0;
                    if (bound == 10000 * side)
                        EXPECT_EQ(fast, literal) << "side " << side << " depth " << depth;
                    else
                        ExpectSameSide(fast, literal, side, bound, "beyond 10000");
                }
    }
    EXPECT_GT(beyond, 0) << "the board should take values beyond 10000";
}

// The progress texts of one call.
struct Log {
    std::vector<std::string> lines;
    NimboProgress Sink() {
        return [this](const char* text) { lines.emplace_back(text); };
    }
};

struct Preset {
    const char* name;
    int kansaki;
    int hissho;
};

// The routine's order of work, KmhOrder then ThinkMove, compared whole at midgame depths and
// endgame thresholds small enough for the literal searches to stay quick (the presets at
// their own depths are compared by nimbo_literal_check).
class NimboLiteralThink : public testing::TestWithParam<Preset> {};

TEST_P(NimboLiteralThink, SameOrderMoveValueAndTexts) {
    const Preset& preset = GetParam();
    int compared = 0;
    for (std::uint32_t seed = 1; compared < 10; ++seed) {
        BookBoard board;
        const int empties = 6 + static_cast<int>(seed * 7 % 50);
        if (empties > preset.hissho && empties <= preset.hissho + 2) continue;
        if (!RandomPosition(seed * 977, empties, board)) continue;
        for (int depth : {1, 2}) {
            for (bool maemuki : {false, true}) {
                CNimboSearchSettings settings;
                settings.m_depth = depth;
                settings.m_kansakiDepth = preset.kansaki;
                settings.m_hisshoDepth = preset.hissho;
                settings.m_maemukiCut = maemuki;
                EmptyList fastList = BuildEmptyList(board);
                EmptyList literalList = fastList;
                Log fastLog;
                Log literalLog;
                KmhOrder(board, fastList, settings, fastLog.Sink());
                nimbo_literal::KmhOrder(board, literalList, settings, literalLog.Sink());
                ASSERT_EQ(
                    std::string(fastList.m_squares, fastList.m_squares + fastList.m_count),
                    std::string(literalList.m_squares, literalList.m_squares + literalList.m_count))
                    << "seed " << seed;
                const CNimboMove fast = ThinkMove(board, fastList, settings, fastLog.Sink());
                const CNimboMove literal =
                    nimbo_literal::ThinkMove(board, literalList, settings, literalLog.Sink());
                EXPECT_EQ(fast.m_square, literal.m_square) << "seed " << seed;
                EXPECT_EQ(fast.m_value, literal.m_value) << "seed " << seed;
                EXPECT_EQ(fastLog.lines, literalLog.lines) << "seed " << seed;
            }
        }
        ++compared;
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, NimboLiteralThink,
                         testing::Values(Preset{"Exact4Wld6", 4, 6}, Preset{"Exact8Wld10", 8, 10},
                                         Preset{"Exact10Wld11", 10, 11}),
                         [](const testing::TestParamInfo<Preset>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
