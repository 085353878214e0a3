// Tests of Pelko's board operations and evaluation: the in-place move and its undo against
// Nimbo's copying move, the direction masks, the pattern indices and PatternEval's symmetry.
#include <gtest/gtest.h>

#include <random>

#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboPositions.h"
#include "plugins/pelko/core/PelkoBoard.h"
#include "plugins/pelko/core/PelkoEval.h"
#include "plugins/pelko/core/PelkoSearch.h"

using orvalis::pelko::CPelkoTables;
using orvalis::pelko::DirectionMask;
using orvalis::pelko::EmptyChain;
using orvalis::pelko::FlipCount;
using orvalis::pelko::FlipStack;
using orvalis::pelko::kPelkoPatterns;
using orvalis::pelko::kPelkoTables;
using orvalis::pelko::MakeMoveInPlace;
using orvalis::pelko::MergeOrder;
using orvalis::pelko::PatternEval;
using orvalis::pelko::PatternIndex;
using orvalis::pelko::PelkoLine;
using orvalis::pelko::StaticOrder;
using orvalis::pelko::UndoMove;

using orvalis::nimbo::InitBoard;
using orvalis::nimbo::MakeMove;
using orvalis::nimbo::NegateStones;
using orvalis::nimbo::RandomPosition;

namespace {

BookBoard Swapped(BookBoard board) {
    NegateStones(board);
    return board;
}

// Random boards with stones anywhere (not only reachable ones), so edges and corners are full
// of runs that end at the board's rim.
BookBoard ScatteredBoard(std::mt19937& random) {
    BookBoard board;
    InitBoard(board);
    for (int square = 10; square <= 80; ++square)
        if (IsBookSquare(square)) board.cells[square] = static_cast<std::int8_t>(random() % 3) - 1;
    return board;
}

TEST(PelkoBoard, InPlaceMoveAgreesWithNimboAndUndoRestores) {
    std::mt19937 random(7);
    int legal = 0;
    for (int n = 0; n < 400; ++n) {
        BookBoard board;
        if (n % 2 == 0) {
            board = ScatteredBoard(random);
        } else if (!RandomPosition(static_cast<std::uint32_t>(n), 4 + n % 56, board)) {
            continue;
        }
        for (int square = 0; square < 91; ++square) {
            if (!IsBookSquare(square)) continue;
            for (int colour : {BOOK_BLACK, BOOK_WHITE}) {
                BookBoard expected = board;
                const bool ok = MakeMove(board, expected, square, colour);
                const int count = FlipCount(board, square, colour);
                BookBoard work = board;
                FlipStack stack;
                const int flipped = MakeMoveInPlace(work, stack, square, colour);
                ASSERT_EQ(flipped, count) << n << " " << square;
                ASSERT_EQ(flipped > 0, ok) << n << " " << square;
                ASSERT_EQ(stack.m_size, flipped);
                if (!ok) {
                    ASSERT_EQ(work, board);
                    continue;
                }
                ++legal;
                work.cells[square] = static_cast<std::int8_t>(colour);
                ASSERT_EQ(work, expected) << n << " " << square;
                UndoMove(work, stack, flipped, -colour);
                work.cells[square] = BOOK_EMPTY;
                ASSERT_EQ(work, board);
                ASSERT_EQ(stack.m_size, 0);
            }
        }
    }
    EXPECT_GT(legal, 2000);
}

TEST(PelkoBoard, DirectionMaskKeepsOnlyDirectionsWithTwoSquares) {
    const auto at = [](char c, int r) { return DirectionMask[BookSquare(c - 'a' + 1, r)]; };
    // a1: only right (+1), down (+9) and the diagonal (+10).
    EXPECT_EQ(at('a', 1), (1u << 4) | (1u << 6) | (1u << 7));
    EXPECT_EQ(at('h', 8), (1u << 0) | (1u << 1) | (1u << 3));
    // b2: the neighbours towards the corner exist, but not two squares that way.
    EXPECT_EQ(at('b', 2), (1u << 4) | (1u << 6) | (1u << 7));
    EXPECT_EQ(at('d', 4), 0xFFu);
    // g4: not right (+1) nor up-right (-8) nor down-right (+10).
    EXPECT_EQ(at('g', 4), (1u << 0) | (1u << 1) | (1u << 3) | (1u << 5) | (1u << 6));
}

TEST(PelkoBoard, StaticOrderHoldsEverySquareOnce) {
    bool seen[91] = {};
    for (int square : StaticOrder) {
        ASSERT_TRUE(IsBookSquare(square));
        ASSERT_FALSE(seen[square]);
        seen[square] = true;
    }
    EXPECT_EQ(StaticOrder[0], BookSquare(1, 1));
    EXPECT_EQ(StaticOrder[4], BookSquare(4, 3));
    EXPECT_EQ(StaticOrder[63], BookSquare(5, 5));
}

TEST(PelkoEval, PatternIndicesOfTheStartPosition) {
    const BookBoard start = BookStartBoard();
    // Rows 4 and 5, columns d and e; every other pattern is empty.
    const int expected[24] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -54, 54, -54, 54};
    for (int p = 0; p < 24; ++p)
        EXPECT_EQ(PatternIndex(start, kPelkoPatterns[p]), expected[p]) << p;
    EXPECT_EQ(PatternEval(start), 0);
}

TEST(PelkoEval, PatternsReadTheirSquaresInOrder) {
    BookBoard board = EmptyBookBoard();
    board.cells[BookSquare(1, 1)] = BOOK_BLACK;  // a1: first of row 1, column a, two corners
    board.cells[BookSquare(8, 2)] = BOOK_WHITE;  // h2: last of row 2, second of column h
    EXPECT_EQ(PatternIndex(board, kPelkoPatterns[0]), 2187);
    EXPECT_EQ(PatternIndex(board, kPelkoPatterns[2]), 2187);
    EXPECT_EQ(PatternIndex(board, kPelkoPatterns[4]), -1);
    EXPECT_EQ(PatternIndex(board, kPelkoPatterns[3]), -729);
    EXPECT_EQ(PatternIndex(board, kPelkoPatterns[16]), 2187);
    // h1 h2 h3 h4 g1 ...: h2 is the second square.
    EXPECT_EQ(PatternIndex(board, kPelkoPatterns[19]), -729);
    const CPelkoTables& t = kPelkoTables;
    // h2 is the fifth square of h1 g1 f1 e1 h2 ... and the second of h1 h2 h3 h4 g1 ...
    const int corners = 2 * t.m_corner[2187] - t.m_corner[27] - t.m_corner[729];
    EXPECT_EQ(PatternEval(board), 2 * t.m_edge[2187] - t.m_line2[1] - t.m_edge[729] + corners / 2);
}

TEST(PelkoEval, SwappedColoursNegateTheValue) {
    std::mt19937 random(3);
    for (int n = 0; n < 200; ++n) {
        const BookBoard board = ScatteredBoard(random);
        EXPECT_EQ(PatternEval(Swapped(board)), -PatternEval(board));
        EXPECT_LE(std::abs(PatternEval(board)), 1340);
    }
}

TEST(PelkoSearch, MergeOrderPutsTheLineFirst) {
    PelkoLine line{};
    line[0] = static_cast<std::uint8_t>(StaticOrder[10]);
    line[1] = static_cast<std::uint8_t>(StaticOrder[0]);
    line[3] = 77;  // after the first 0: ignored
    const std::array<int, 64> merged = MergeOrder(line, StaticOrder);
    EXPECT_EQ(merged[0], StaticOrder[10]);
    EXPECT_EQ(merged[1], StaticOrder[0]);
    for (int i = 2; i < 11; ++i) EXPECT_EQ(merged[i], StaticOrder[i - 1]);
    for (int i = 11; i < 64; ++i) EXPECT_EQ(merged[i], StaticOrder[i]);
}

TEST(PelkoSearch, ChainIsBuiltFromTheEmptySquaresInOrder) {
    EmptyChain chain;
    const BookBoard start = BookStartBoard();
    chain.Build(start, StaticOrder);
    EXPECT_EQ(chain.m_count, 60);
    int node = chain.First();
    for (int i = 0; i < 60; ++i, node = chain.m_nodes[node].m_next)
        EXPECT_EQ(chain.m_nodes[node].m_square, StaticOrder[i]);
    EXPECT_EQ(node, 0);
    BookBoard full = start;
    for (int square : StaticOrder) full.cells[square] = BOOK_BLACK;
    chain.Build(full, StaticOrder);
    EXPECT_EQ(chain.First(), 0);
}

}  // namespace
