// Tests of BookBoard: square numbers, the start position, conversion from the program's
// board, and PlaceBookStone against the program's own move rules.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "book/BookBoard.h"
#include "model/CBoard.h"
#include "tests/book/BookTestSupport.h"

using booktest::Square;

// Checks the 91-cell book board from its numbering upwards: square 9*y + x, the starting cells,
// conversion from CBoard, and finally placing stones. The tests share no state, since each builds
// its own boards. The earlier ones compare against fixed cells, while the random games play the
// same move on both boards and compare them through ToBookBoard, so they rely on the conversion
// checked before them.
TEST(BookBoardTest, SquareNumbersRunNinePerRow) {
    struct Case {
        const char* name;
        int x, y, square;
    };
    const Case cases[] = {
        {"a1", 1, 1, 10}, {"h1", 8, 1, 17}, {"a8", 1, 8, 73}, {"h8", 8, 8, 80}, {"f5", 6, 5, 51},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BookSquare(c.x, c.y), c.square) << c.name;
        EXPECT_EQ(BookSquareX(c.square), c.x) << c.name;
        EXPECT_EQ(BookSquareY(c.square), c.y) << c.name;
        EXPECT_TRUE(IsBookSquare(c.square)) << c.name;
    }
    // Multiples of 9 are column 0, so 9, 18, 27 and 72 lie between rows yet hold no square; -9, -1
    // and 91 are outside the array altogether.
    for (int off : {-9, -1, 0, 9, 18, 27, 72, 81, 89, 90, 91})
        EXPECT_FALSE(IsBookSquare(off)) << off;
}

TEST(BookBoardTest, StartPositionHasBordersAndFourStones) {
    const BookBoard board = BookStartBoard();
    for (int n = 0; n < 91; ++n) {
        const bool border = n < 10 || n > 80 || n % 9 == 0;
        if (border) {
            EXPECT_EQ(board.cells[n], BOOK_BORDER) << n;
        }
    }
    EXPECT_EQ(board.cells[40], BOOK_WHITE);  // d4
    EXPECT_EQ(board.cells[50], BOOK_WHITE);  // e5
    EXPECT_EQ(board.cells[41], BOOK_BLACK);  // e4
    EXPECT_EQ(board.cells[49], BOOK_BLACK);  // d5
    int empty = 0;
    // The range also crosses border cells such as 18, but these hold BOOK_BORDER and do not count:
    // 64 squares less 4 stones leave 60.
    for (int n = 10; n <= 80; ++n) empty += board.cells[n] == BOOK_EMPTY;
    EXPECT_EQ(empty, 60);
}

TEST(BookBoardTest, ConvertsTheProgramBoardByColumnAndRow) {
    CBoard program;
    EXPECT_EQ(ToBookBoard(program), BookStartBoard());

    // Corners tell a swapped column and row apart.
    program.Set(1, 8, BLACK);  // a8
    program.Set(8, 1, WHITE);  // h1
    const BookBoard book = ToBookBoard(program);
    EXPECT_EQ(book.cells[73], BOOK_BLACK);
    EXPECT_EQ(book.cells[17], BOOK_WHITE);
    EXPECT_EQ(book.cells[10], BOOK_EMPTY);
    EXPECT_EQ(book.cells[9], BOOK_BORDER);
    EXPECT_EQ(ToBookSide(BLACK), BOOK_BLACK);
    EXPECT_EQ(ToBookSide(WHITE), BOOK_WHITE);
}

TEST(BookBoardTest, RefusedMovesLeaveTheBoardUntouched) {
    struct Case {
        const char* what;
        int square;
        int side;
    };
    // From f4, black meets its own stone on e4, and the white run through e5 ends at empty d6.
    // Black may play f5 here, so the last two cases can fail only because of the side.
    const Case cases[] = {
        {"occupied d4", 40, BOOK_BLACK},     {"no flank f4 for black", Square("f4"), BOOK_BLACK},
        {"border 18", 18, BOOK_BLACK},       {"border 0", 0, BOOK_BLACK},
        {"border 90", 90, BOOK_BLACK},       {"below the board", -1, BOOK_BLACK},
        {"above the board", 91, BOOK_BLACK}, {"far outside", 1000, BOOK_BLACK},
        {"side 0", Square("f5"), 0},         {"side 2", Square("f5"), 2},
    };
    for (const Case& c : cases) {
        BookBoard board = BookStartBoard();
        EXPECT_FALSE(PlaceBookStone(board, c.square, c.side)) << c.what;
        EXPECT_EQ(board, BookStartBoard()) << c.what;
    }
}

TEST(BookBoardTest, TurnsARunOfSixAlongTheDiagonal) {
    BookBoard board = EmptyBookBoard();
    // Squares on this diagonal are 10 apart: the white stones fill 20 to 70 between a1 (10) and h8
    // (80), the longest run two end stones can enclose.
    for (int k = 1; k <= 6; ++k) board.cells[BookSquare(1 + k, 1 + k)] = BOOK_WHITE;  // b2..g7
    board.cells[Square("h8")] = BOOK_BLACK;
    ASSERT_TRUE(PlaceBookStone(board, Square("a1"), BOOK_BLACK));
    for (int k = 0; k <= 7; ++k) EXPECT_EQ(board.cells[BookSquare(1 + k, 1 + k)], BOOK_BLACK) << k;
}

TEST(BookBoardTest, StaysInsideABoardWithoutBorders) {
    // Border cells overwritten with opponent stones must not lead the runs off the array.
    BookBoard board;
    // With no border to stop it, a run upwards from a1 goes 19, 28, ... 82 and would next read
    // cell 91, one past the end.
    board.cells.fill(BOOK_WHITE);
    board.cells[Square("a1")] = BOOK_EMPTY;
    board.cells[Square("h8")] = BOOK_EMPTY;
    EXPECT_FALSE(PlaceBookStone(board, Square("a1"), BOOK_BLACK));
    EXPECT_FALSE(PlaceBookStone(board, Square("h8"), BOOK_BLACK));
}

// The program's board is the reference: on random games every square must be legal for
// the same sides, and the boards must stay equal move after move.
TEST(BookBoardTest, AgreesWithTheProgramRulesOnRandomGames) {
    std::mt19937 random(20240601u);
    for (int game = 0; game < 300; ++game) {
        CBoard program;
        BookBoard book = BookStartBoard();
        int color = BLACK;
        // Sixty moves fill the board, and a pass also uses up a ply, so 64 leaves room for four
        // passes.
        for (int ply = 0; ply < 64; ++ply) {
            std::vector<int> legal;
            for (int y = 1; y <= 8; ++y) {
                for (int x = 1; x <= 8; ++x) {
                    // A successful placement changes the board, so each square is tried on a copy.
                    BookBoard trial = book;
                    const bool placed = PlaceBookStone(trial, BookSquare(x, y), ToBookSide(color));
                    ASSERT_EQ(placed, program.CanPut(x, y, color) != 0)
                        << "game " << game << " ply " << ply << " square " << x << "," << y;
                    if (placed) legal.push_back(BookSquare(x, y));
                }
            }
            if (legal.empty()) {
                // Neither side can move, so the game is over; otherwise only the turn changes.
                if (!program.HasMove(Opponent(color))) break;
                color = Opponent(color);
                continue;
            }
            const int square = legal[random() % legal.size()];
            ASSERT_TRUE(PlaceBookStone(book, square, ToBookSide(color)));
            program.PutQuiet(BookSquareX(square), BookSquareY(square), color);
            // Equal legality does not prove equal flips, so all cells are compared after each
            // move.
            ASSERT_EQ(book, ToBookBoard(program)) << "game " << game << " ply " << ply;
            color = Opponent(color);
        }
    }
}
