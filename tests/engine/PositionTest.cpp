// The position layer: the move rule counted against the published perft figures, every board
// implementation that stays in the tree walked against it (leaf counts and the leaves
// themselves), the square numberings and names, and the cell layouts both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "book/BookBoard.h"
#include "engine/Layouts.h"
#include "engine/Position.h"
#include "engine/PositionLine.h"
#include "engine/Square.h"
#include "model/CBoard.h"
#include "tests/engine/MoveRules.h"

namespace {

using orvalis::engine::Bits;
using orvalis::engine::CBlackWhite;
using orvalis::engine::CPosition;
using orvalis::engine::kStartDiscs;
using orvalis::engine::Perft;
using orvalis::engine::ToMover;
using orvalis::test::CLeafSum;
using orvalis::test::CMoveRule;
using orvalis::test::WalkLeaves;

// The published leaf counts from the start, a pass taking one ply and an ended game one leaf.
constexpr std::uint64_t kStartCounts[] = {1,    4,    12,    56,     244,
                                          1396, 8200, 55092, 390216, 3005288};

TEST(Position, PerftFromTheStartGivesThePublishedCounts) {
    const CPosition start = ToMover(kStartDiscs, true);
    for (int depth = 0; depth < 10; ++depth)
        EXPECT_EQ(Perft(start, depth), kStartCounts[depth]) << "depth " << depth;
}

TEST(Position, EveryBoardOfTheTreeGivesThePublishedCountsFromTheStart) {
    for (const CMoveRule& rule : orvalis::test::MoveRules()) {
        // Every depth up to 6, then the rule's deepest (the walks between add little).
        std::vector<int> depths;
        for (int depth = 0; depth <= std::min(rule.startDepth, 6); ++depth) depths.push_back(depth);
        if (rule.startDepth > 6) depths.push_back(rule.startDepth);
        for (const int depth : depths)
            EXPECT_EQ(WalkLeaves(rule, kStartDiscs, true, depth).count, kStartCounts[depth])
                << rule.name << " depth " << depth;
    }
}

// A few positions of random play from the start (seeded), with both sides' moves and passes.
std::vector<std::pair<CBlackWhite, bool>> SamplePositions() {
    std::vector<std::pair<CBlackWhite, bool>> positions{{kStartDiscs, true}};
    std::mt19937 random(20270104);
    for (const int plies : {6, 14, 24, 36, 44, 50, 54}) {
        CPosition p = ToMover(kStartDiscs, true);
        bool blackToMove = true;
        for (int i = 0; i < plies; ++i) {
            Bits moves = orvalis::engine::LegalMoves(p);
            if (moves == 0) {
                if (orvalis::engine::IsGameOver(p)) break;
                p = orvalis::engine::Pass(p);
                blackToMove = !blackToMove;
                continue;
            }
            for (int k = static_cast<int>(random() % std::popcount(moves)); k > 0; --k)
                moves &= moves - 1;
            p = orvalis::engine::Play(p, std::countr_zero(moves));
            blackToMove = !blackToMove;
        }
        positions.push_back({orvalis::engine::ToColours(p, blackToMove), blackToMove});
    }
    return positions;
}

TEST(Position, EveryBoardOfTheTreeReachesTheSameLeaves) {
    const std::vector<CMoveRule> rules = orvalis::test::MoveRules();
    ASSERT_GE(rules.size(), 3u);
    const CMoveRule& reference = rules.front();
    for (const auto& [discs, blackToMove] : SamplePositions()) {
        const int depth = std::popcount(~(discs.black | discs.white)) > 40 ? 5 : 4;
        const CLeafSum expected = WalkLeaves(reference, discs, blackToMove, depth);
        EXPECT_EQ(expected.count, Perft(ToMover(discs, blackToMove), depth));
        for (const CMoveRule& rule : rules) {
            const CLeafSum got = WalkLeaves(rule, discs, blackToMove, depth);
            EXPECT_EQ(got.count, expected.count) << rule.name;
            EXPECT_EQ(got.hash, expected.hash) << rule.name << ": other discs turned";
        }
    }
}

TEST(Position, SquareNumberings) {
    using namespace orvalis::engine;
    struct {
        const char* name;
        int square, x, y, grid, book, think;
    } const cases[] = {
        {"a1", 0, 1, 1, 11, 10, 0},   {"h1", 7, 8, 1, 81, 17, 56},
        {"a2", 8, 1, 2, 12, 19, 1},   {"f5", 37, 6, 5, 65, 51, 44},
        {"a8", 56, 1, 8, 18, 73, 7},  {"h8", 63, 8, 8, 88, 80, 63},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SquareAt(c.x, c.y), c.square) << c.name;
        EXPECT_EQ(SquareX(c.square), c.x) << c.name;
        EXPECT_EQ(SquareY(c.square), c.y) << c.name;
        EXPECT_EQ(GridCellOf(c.square), c.grid) << c.name;
        EXPECT_EQ(SquareOfGridCell(c.grid), c.square) << c.name;
        EXPECT_EQ(BookCellOf(c.square), c.book) << c.name;
        EXPECT_EQ(BookCellOf(c.square), BookSquare(c.x, c.y)) << c.name;
        EXPECT_EQ(SquareOfBookCell(c.book), c.square) << c.name;
        EXPECT_EQ(ThinkByteOf(c.square), c.think) << c.name;
        EXPECT_EQ(SquareOfThinkByte(c.think), c.square) << c.name;
        EXPECT_EQ(SquareName(c.square), c.name);
        EXPECT_EQ(ParseSquareName(c.name), c.square);
        EXPECT_EQ(BookCellOfName(c.name), c.book);
        std::string upper = c.name;
        upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
        EXPECT_EQ(SquareNameUpper(c.square), upper);
        EXPECT_EQ(ParseSquareName(upper), c.square);
    }
    for (const int cell : {0, 10, 19, 90, 9, 99, 100, -1})
        EXPECT_EQ(SquareOfGridCell(cell), kNoSquare) << cell;
    for (const int cell : {0, 9, 18, 81, 90, 91, -1}) EXPECT_EQ(SquareOfBookCell(cell), kNoSquare);
    for (const char* bad : {"", "a", "i1", "a9", "a0", "f55", "5f", "@1"}) {
        EXPECT_EQ(ParseSquareName(bad), kNoSquare) << bad;
        EXPECT_EQ(BookCellOfName(bad), 0) << bad;  // a border cell
    }
    EXPECT_EQ(SquareName(64), "--");
    EXPECT_EQ(SquareName(kNoSquare), "--");
}

TEST(Position, CellLayoutsBothWays) {
    for (const auto& [discs, blackToMove] : SamplePositions()) {
        CBoard board;
        SetDiscs(board, discs);
        EXPECT_EQ(DiscsOf(board), discs);
        BookBoard book = EmptyBookBoard();
        SetDiscs(book, discs);
        EXPECT_EQ(DiscsOf(book), discs);
        EXPECT_EQ(book, ToBookBoard(board));
        unsigned char bytes[64];
        orvalis::engine::ToThinkBytes(bytes, discs);
        EXPECT_EQ(orvalis::engine::FromThinkBytes(bytes), discs);
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                const int value = bytes[(x - 1) * 8 + (y - 1)];
                EXPECT_EQ(value, board.Get(x, y) == BLACK ? 1 : board.Get(x, y) == WHITE ? 2 : 0);
            }
    }
    // The frame of the grid and the border of the book's cells are left alone.
    CBoard board;
    board.cells[0] = 7;
    SetDiscs(board, kStartDiscs);
    EXPECT_EQ(board.cells[0], 7);
    BookBoard book = EmptyBookBoard();
    SetDiscs(book, kStartDiscs);
    EXPECT_EQ(book, BookStartBoard());
}

TEST(Position, TheProgramsBoardTurnsDiscsDirectionByDirection) {
    // d4 played by black on a board where it turns discs up-left, right and down: the order is
    // up-left (c3, b2), right (e4, f4), down (d5).
    CBoard board;
    board.cells.fill(EMPTY);
    board.Set(2, 2, WHITE);
    board.Set(3, 3, WHITE);
    board.Set(1, 1, BLACK);
    board.Set(5, 4, WHITE);
    board.Set(6, 4, WHITE);
    board.Set(7, 4, BLACK);
    board.Set(4, 5, WHITE);
    board.Set(4, 6, BLACK);
    struct CRecorder : CBoard {
        std::string turned;
        void OnFlip(int x, int y, int) override {
            turned += orvalis::engine::SquareName(orvalis::engine::SquareAt(x, y)) + " ";
        }
    } recorder;
    recorder.CopyFrom(board);
    ASSERT_EQ(recorder.Put(4, 4, BLACK), 1);
    EXPECT_EQ(recorder.turned, "c3 b2 e4 f4 d5 ");
}

// The endgame-test line: the start position both ways, what may follow the side to move, and
// the lines that are refused (which leave the output alone).
TEST(Position, TheEndgameTestLineBothWaysAndItsErrors) {
    const std::string start = "---------------------------OX------XO--------------------------- X";
    EXPECT_EQ(orvalis::engine::PositionLine(kStartDiscs, true), start);
    const struct {
        std::string line;
        bool read;
    } cases[] = {
        {start, true},
        {start + " ; f5 +0", true},
        {start + "\t#1", true},
        {start + "\r", true},
        {start + ";", true},
        {start + "X", false},                  // the side runs on
        {start.substr(0, 65), false},          // no side to move
        {start.substr(0, 65) + "B", false},    // not X or O
        {"x" + start.substr(1), false},        // lower case is not a disc
        {start.substr(0, 64) + "\tX", false},  // a tab before the side
        {start.substr(0, 63) + " X", false},   // 63 squares
    };
    for (const auto& c : cases) {
        CBlackWhite discs{1, 2};
        bool blackToMove = false;
        EXPECT_EQ(orvalis::engine::ParsePositionLine(c.line, discs, blackToMove), c.read) << c.line;
        EXPECT_EQ(discs, c.read ? kStartDiscs : (CBlackWhite{1, 2})) << c.line;
        EXPECT_EQ(blackToMove, c.read) << c.line;
    }
    const CBlackWhite some{0x8100000000000001ULL, 0x0000000000000100ULL};  // a1 h8 a8 / a2
    CBlackWhite back;
    bool blackToMove = true;
    ASSERT_TRUE(orvalis::engine::ParsePositionLine(orvalis::engine::PositionLine(some, false), back,
                                                   blackToMove));
    EXPECT_EQ(back, some);
    EXPECT_FALSE(blackToMove);
}

}  // namespace
