// Nimbo's evaluation behind the host's evaluation interface: the bitboards written into the book
// board a row at a time give Nimbo's value of the board read cell by cell, scaled, for the side
// to move; and several threads may evaluate at once.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "plugins/nimbo/core/CNimboEval.h"
#include "plugins/nimbo/core/CNimboEvaluator.h"
#include "plugins/nimbo/core/NimboPositions.h"

using orvalis::nimbo::CNimboEval;
using orvalis::nimbo::CNimboEvaluator;
using orvalis::nimbo::RandomPosition;

namespace {

// Random positions of 8 to 56 empty squares (black to move in the file, either side here).
std::vector<BookBoard> Positions() {
    std::vector<BookBoard> boards;
    for (int empties = 8; empties <= 56; empties += 4)
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            BookBoard board;
            if (RandomPosition(seed * 31 + static_cast<std::uint32_t>(empties), empties, board))
                boards.push_back(board);
        }
    return boards;
}

// Nimbo's value for black, by the cell-by-cell path, in hundredths of a disc for the side to move.
int Reference(const BookBoard& board, bool blackToMove) {
    CNimboEval eval;
    const int black = eval.Evaluate(board) * CNimboEvaluator::kScaleNumerator /
                      CNimboEvaluator::kScaleDenominator;
    return blackToMove ? black : -black;
}

TEST(NimboEvaluator, IsNimbosScaledValueForTheSideToMove) {
    const std::vector<BookBoard> boards = Positions();
    ASSERT_GT(boards.size(), 30u);
    const CNimboEvaluator nimbo;
    const orvalis::engine::IEvaluator& evaluator = nimbo;
    for (const BookBoard& board : boards) {
        const orvalis::engine::CBlackWhite discs = DiscsOf(board);
        EXPECT_EQ(evaluator.Evaluate(discs.black, discs.white, true), Reference(board, true));
        EXPECT_EQ(evaluator.Evaluate(discs.white, discs.black, false), Reference(board, false));
    }
}

// Each thread evaluates on storage of its own: the values on four threads at once are those
// of one thread.
TEST(NimboEvaluator, ThreadsEvaluateAtOnce) {
    const std::vector<BookBoard> boards = Positions();
    const CNimboEvaluator evaluator;
    std::vector<int> expected;
    for (const BookBoard& board : boards) expected.push_back(Reference(board, true));
    std::vector<std::vector<int>> got(4);
    std::vector<std::thread> threads;
    for (std::vector<int>& values : got)
        threads.emplace_back([&] {
            for (int round = 0; round < 20; ++round)
                for (const BookBoard& board : boards) {
                    const orvalis::engine::CBlackWhite discs = DiscsOf(board);
                    values.push_back(evaluator.Evaluate(discs.black, discs.white, true));
                }
        });
    for (std::thread& t : threads) t.join();
    for (const std::vector<int>& values : got)
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(values[i], expected[i % expected.size()]) << i;
}

}  // namespace
