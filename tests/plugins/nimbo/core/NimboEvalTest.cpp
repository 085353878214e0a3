// Tests of Nimbo's evaluation: the known values of the opening, and the corner walks on
// edges that run into the border.
#include <gtest/gtest.h>

#include "plugins/nimbo/core/CNimboEval.h"
#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboPositions.h"

using orvalis::nimbo::BoardFromRows;
using orvalis::nimbo::CNimboEval;
using orvalis::nimbo::Evaluate;
using orvalis::nimbo::NegateStones;
using orvalis::nimbo::PlayMoves;

namespace {

TEST(NimboEval, OpeningValues) {
    EXPECT_EQ(Evaluate(BookStartBoard()), 0);
    BookBoard afterF5 = PlayMoves("f5");
    EXPECT_EQ(Evaluate(afterF5), -871);
    NegateStones(afterF5);
    EXPECT_EQ(Evaluate(afterF5), 871);
}

TEST(NimboEval, WorkStorageDoesNotCarryOver) {
    CNimboEval eval;
    const BookBoard a = PlayMoves("f5d6c3d3c4");
    const BookBoard b = PlayMoves("f5f6e6f4");
    const int first = eval.Evaluate(a);
    eval.Evaluate(b);
    EXPECT_EQ(eval.Evaluate(a), first);
}

struct EdgeCase {
    const char* name;
    std::vector<std::string_view> rows;
    int edgeScore;
};

// Walks along an edge stop at the border cell behind the far corner: they never go on into
// the next row. The three other corners contribute nothing in these positions.
class NimboCornerWalk : public testing::TestWithParam<EdgeCase> {};

TEST_P(NimboCornerWalk, EdgeScore) {
    CNimboEval eval;
    eval.Evaluate(BoardFromRows(GetParam().rows));
    EXPECT_EQ(eval.EdgeScore(), GetParam().edgeScore);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, NimboCornerWalk,
    testing::Values(
        // a1 and h1 black: along row 1 nothing but black up to the border (0), down the
        // a and h columns seven empty squares (14), plus 10 per corner.
        EdgeCase{"BlackRowToBorder", {"XXXXXXXX"}, 48},
        EdgeCase{"WhiteRowToBorder", {"OOOOOOOO"}, -48},
        // a1 white, b1 a loose open black stone, then six empty squares: 4 each, and 4
        // for the border cell the walk stops at; the a column adds 14; h1 is quiet.
        EdgeCase{"WhiteCornerRunsIntoBorder", {"OX......"}, -(28 + 14 + 10)}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace
