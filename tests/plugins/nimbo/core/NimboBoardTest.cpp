// Tests of Nimbo's board operations: MakeMove's limits, and MakeMove against the book's
// move rule over random games.
#include <gtest/gtest.h>

#include <random>

#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboPositions.h"

using orvalis::nimbo::BoardFromRows;
using orvalis::nimbo::CanMakeMove;
using orvalis::nimbo::DiscSum;
using orvalis::nimbo::InitBoard;
using orvalis::nimbo::MakeMove;
using orvalis::nimbo::NegateStones;

namespace {

// The square is a plain index into cells, so a case can also name a border cell or an index
// outside the array; color is 1 for black and -1 for white.
struct RejectedMove {
    const char* name;
    int square;
    int color;
};

// Every refused move leaves the destination exactly as it was.
class NimboRejectedMove : public testing::TestWithParam<RejectedMove> {};

TEST_P(NimboRejectedMove, LeavesDestinationUntouched) {
    const BookBoard start = BookStartBoard();
    // The filled row differs from the start position, so both a stray write and a copy of the
    // source would show up in the comparison below.
    BookBoard destination = BoardFromRows({"XOXOXOXO"});
    const BookBoard before = destination;
    EXPECT_FALSE(MakeMove(start, destination, GetParam().square, GetParam().color));
    EXPECT_EQ(destination, before);
    EXPECT_FALSE(CanMakeMove(start, GetParam().square, GetParam().color));
}

// Each case aims at one reason for refusal. Black may play f5, BookSquare(6, 5), from the start,
// so the three cases on that square fail through their color alone. On f6 black meets white e5 and
// d4, but the run ends on empty c3, so nothing flips. The array has indices 0 to 90, which makes
// -1 and 91 the nearest ones outside.
INSTANTIATE_TEST_SUITE_P(
    Limits, NimboRejectedMove,
    testing::Values(RejectedMove{"OccupiedSquare", BookSquare(4, 4), 1},
                    RejectedMove{"FlipsNothing", BookSquare(1, 1), 1},
                    RejectedMove{"FlipsNothingNextToStones", BookSquare(6, 6), 1},
                    RejectedMove{"WrongColorForSquare", BookSquare(6, 5), -1},
                    RejectedMove{"BorderCell", BookSquare(0, 4), 1},
                    RejectedMove{"BelowTheArray", -1, 1}, RejectedMove{"AboveTheArray", 91, 1},
                    RejectedMove{"ColorZero", BookSquare(6, 5), 0},
                    RejectedMove{"ColorTwo", BookSquare(6, 5), 2}),
    [](const testing::TestParamInfo<RejectedMove>& info) { return std::string(info.param.name); });

// Black on h1 closes the run b1 to g1 against a1. The white stones of row 2 stay, because the runs
// through h2 and g2 end on empty squares in row 3.
TEST(NimboMakeMove, FlipsSixInARowAndOnlyThose) {
    const BookBoard source = BoardFromRows({"XOOOOOO.", "OOOOOOOO"});
    BookBoard destination;
    InitBoard(destination);
    ASSERT_TRUE(MakeMove(source, destination, BookSquare(8, 1), 1));
    EXPECT_EQ(destination, BoardFromRows({"XXXXXXXX", "OOOOOOOO"}));
    EXPECT_EQ(source, BoardFromRows({"XOOOOOO.", "OOOOOOOO"})) << "the source is not changed";
}

TEST(NimboMakeMove, FlipsEveryFlankingDirection) {
    // Black on d4 flanks left (two stones), up, up-right and down-right; the run down the d
    // column ends on an empty square and stays white.
    const BookBoard source = BoardFromRows({"", "...X.X", "...OO", "XOO", "...OO", ".....X"});
    // InitBoard is left out here: the stones that do not flip can reach the destination only
    // through MakeMove itself.
    BookBoard destination;
    ASSERT_TRUE(MakeMove(source, destination, BookSquare(4, 4), 1));
    EXPECT_EQ(destination, BoardFromRows({"", "...X.X", "...XX", "XXXX", "...OX", ".....X"}));
}

// MakeMove must agree with PlaceBookStone on every square and both colors along random
// games, which covers all directions and run lengths that occur in play.
TEST(NimboMakeMove, AgreesWithTheBookMoveRule) {
    // The fixed seed repeats the same games on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int game = 0; game < 200; ++game) {
        BookBoard board = BookStartBoard();
        int side = 1;
        // A game has at most 60 moves, so 70 plies leave room for passes. Once neither side can
        // move, the remaining plies only switch sides and check the same board again.
        for (int ply = 0; ply < 70; ++ply) {
            int legal[64];
            int count = 0;
            for (int square = 0; square < 91; ++square)
                for (int color : {1, -1}) {
                    BookBoard expected = board;
                    const bool placed = PlaceBookStone(expected, square, color);
                    BookBoard actual;
                    InitBoard(actual);
                    ASSERT_EQ(MakeMove(board, actual, square, color), placed) << square;
                    ASSERT_EQ(CanMakeMove(board, square, color), placed) << square;
                    // The boards are compared only after a legal move: on refusal actual is still
                    // the empty board, while expected holds the position.
                    if (placed) {
                        ASSERT_EQ(actual, expected) << square;
                        // Both colors are checked on each square, but only moves of the side to
                        // move may continue the game.
                        if (color == side) legal[count++] = square;
                    }
                }
            if (count == 0) {
                side = -side;
                continue;
            }
            BookBoard next;
            MakeMove(board, next, legal[random() % static_cast<unsigned>(count)], side);
            board = next;
            side = -side;
        }
    }
}

TEST(NimboBoard, DiscSumAndNegation) {
    BookBoard board = BoardFromRows({"XXO", "", "", "", "", "", "", ".......O"});
    board.cells[0] = BOOK_BORDER;
    // Two black stones less two white ones give 0, which holds only if the border cells are not
    // counted.
    EXPECT_EQ(DiscSum(board), 0);
    board.cells[BookSquare(4, 4)] = 1;
    EXPECT_EQ(DiscSum(board), 1);
    NegateStones(board);
    EXPECT_EQ(DiscSum(board), -1);
    EXPECT_EQ(board.cells[0], BOOK_BORDER) << "borders stay borders";
    EXPECT_EQ(board.cells[BookSquare(5, 5)], 0) << "empty squares stay empty";
}

}  // namespace
