// The move rules of CBoard: legality, turning order with the hooks, passes and game end.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "model/CBoard.h"
#include "model/SquareText.h"
#include "tests/model/BoardHelpers.h"

namespace {

// Records every hook call together with what the board showed at that moment.
struct Call {
    char kind;  // 'P' put, 'F' flip, 'D' done
    int x, y, color;
    int cellSeen;  // the cell's value when the hook ran
    bool operator==(const Call&) const = default;
};

class RecordingBoard : public CBoard {
public:
    std::vector<Call> calls;
    void OnPut(int x, int y, int color) override { calls.push_back({'P', x, y, color, Get(x, y)}); }
    void OnFlip(int x, int y, int color) override {
        calls.push_back({'F', x, y, color, Get(x, y)});
    }
    void OnMoveDone() override { calls.push_back({'D', 0, 0, 0, 0}); }
};

TEST(CBoard, StartPosition) {
    CBoard b;
    EXPECT_EQ(b.Get(4, 4), WHITE);
    EXPECT_EQ(b.Get(5, 5), WHITE);
    EXPECT_EQ(b.Get(4, 5), BLACK);
    EXPECT_EQ(b.Get(5, 4), BLACK);
    EXPECT_EQ(b.Count(BLACK), 2);
    EXPECT_EQ(b.Count(WHITE), 2);
    EXPECT_EQ(b.IsGameOver(), 0);
    std::vector<std::pair<int, int>> legal;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (b.CanPut(x, y, BLACK)) legal.emplace_back(x, y);
    const std::vector<std::pair<int, int>> expected = {{3, 4}, {4, 3}, {5, 6}, {6, 5}};
    EXPECT_EQ(legal, expected);  // c4, d3, e6, f5
    for (int i = 0; i < 100; ++i)
        if (i / 10 == 0 || i / 10 == 9 || i % 10 == 0 || i % 10 == 9) {
            EXPECT_EQ(b.cells[i], EMPTY);
        }
}

TEST(CBoard, OpponentAndSquareText) {
    EXPECT_EQ(Opponent(BLACK), WHITE);
    EXPECT_EQ(Opponent(WHITE), BLACK);
    EXPECT_EQ(Opponent(EMPTY), EMPTY);
    EXPECT_EQ(Opponent(7), EMPTY);
    EXPECT_EQ(SquareText(6, 5), "f5");
    EXPECT_EQ(SquareTextUpper(6, 5), "F5");
    EXPECT_EQ(SquareText(1, 8), "a8");
    EXPECT_EQ(SquareTextUpper(8, 1), "H1");
}

TEST(CBoard, PutF5CallsHooksAfterEachWrite) {
    RecordingBoard b;
    ASSERT_EQ(b.Put(6, 5, BLACK), 1);
    const std::vector<Call> expected = {
        {'P', 6, 5, BLACK, BLACK}, {'F', 5, 5, BLACK, BLACK}, {'D', 0, 0, 0, 0}};
    EXPECT_EQ(b.calls, expected);
    EXPECT_EQ(b.Count(BLACK), 4);
    EXPECT_EQ(b.Count(WHITE), 1);
}

TEST(CBoard, SeveralDirectionsTurnInTableOrderNearestFirst) {
    // Black plays d4 on a board where lines close up-left (2 discs), right (1) and
    // down (3). Table order: up-left, up, up-right, left, right, down-left, down, down-right.
    const char* rows[8] = {
        "*.......",  // a1 black closes the up-left run b2 c3
        ".O......",  //
        "..O.....",  //
        "...-O*..",  // d4 the move ('-' is empty), e4 white, f4 black
        "...O....",  //
        "...O....",  //
        "...O....",  //
        "...*....",  // d8 black closes d5 d6 d7
    };
    RecordingBoard b;
    b.CopyFrom(BoardFromRows(rows));
    ASSERT_EQ(b.Put(4, 4, BLACK), 1);
    std::vector<std::tuple<char, int, int>> order;
    for (const Call& c : b.calls) order.emplace_back(c.kind, c.x, c.y);
    const std::vector<std::tuple<char, int, int>> expected = {{'P', 4, 4}, {'F', 3, 3}, {'F', 2, 2},
                                                              {'F', 5, 4}, {'F', 4, 5}, {'F', 4, 6},
                                                              {'F', 4, 7}, {'D', 0, 0}};
    EXPECT_EQ(order, expected);
    // While a later direction's hooks run, the earlier ones are already turned.
    for (const Call& c : b.calls)
        if (c.kind != 'D') {
            EXPECT_EQ(c.cellSeen, BLACK);
        }
}

TEST(CBoard, RefusedMoves) {
    struct Case {
        const char* name;
        int x, y;
        bool doneHook;  // OnMoveDone still runs when the square was empty
    };
    const Case cases[] = {
        {"occupied square", 4, 4, false},
        {"empty square that turns nothing", 1, 1, true},
        {"next to own disc only", 6, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingBoard b;
        const CBoard before(b);
        EXPECT_EQ(b.CanPut(c.x, c.y, BLACK), 0);
        EXPECT_EQ(b.Put(c.x, c.y, BLACK), 0);
        EXPECT_EQ(b.PutQuiet(c.x, c.y, BLACK), 0);
        EXPECT_TRUE(b.Equals(before));
        if (c.doneHook) {
            ASSERT_EQ(b.calls.size(), 1u);
            EXPECT_EQ(b.calls[0].kind, 'D');
        } else {
            EXPECT_TRUE(b.calls.empty());
        }
    }
}

TEST(CBoard, OpenRunsTurnNothing) {
    // White runs that end at the frame or at an empty square are not closed.
    const char* rows[8] = {
        "OOO.....",  // a1 b1 c1 white: black at d1 would need a black disc past the frame
        "........",  //
        "..*OO.O*",  // black c3, white d3 e3, empty f3, white g3, black h3
        "........", "........", "........", "........", "........",
    };
    CBoard b = BoardFromRows(rows);
    EXPECT_EQ(b.CanPut(4, 1, BLACK), 0);  // d1: run a1..c1 toward the frame
    EXPECT_EQ(b.CanPut(6, 3, BLACK), 1);  // f3 closes e3 d3 with c3, and g3 with h3
    EXPECT_EQ(b.PutQuiet(6, 3, BLACK), 1);
    EXPECT_EQ(b.Get(4, 3), BLACK);
    EXPECT_EQ(b.Get(5, 3), BLACK);
    EXPECT_EQ(b.Get(7, 3), BLACK);
    EXPECT_EQ(b.Get(1, 1), WHITE);
}

TEST(CBoard, PutQuietMatchesPutWithoutHooks) {
    RecordingBoard a;
    RecordingBoard b;
    const int moves[][3] = {{6, 5, BLACK}, {6, 4, WHITE}, {5, 3, BLACK}, {6, 6, WHITE}};
    for (const auto& m : moves) {
        EXPECT_EQ(a.Put(m[0], m[1], m[2]), b.PutQuiet(m[0], m[1], m[2]));
        EXPECT_TRUE(a.Equals(b));
    }
    EXPECT_TRUE(b.calls.empty());
}

TEST(CBoard, GameOverRules) {
    const char* fullUnequal[8] = {"********", "********", "********", "********",
                                  "********", "********", "********", "OOOOOOOO"};
    const char* stuck[8] = {"*.......", "........", "........", "........",
                            "........", "........", "........", ".......O"};
    const char* onlyBlackMoves[8] = {"*O......", "........", "........", "........",
                                     "........", "........", "........", "........"};
    CBoard full = BoardFromRows(fullUnequal);
    CBoard neither = BoardFromRows(stuck);
    CBoard oneSide = BoardFromRows(onlyBlackMoves);
    EXPECT_EQ(full.IsGameOver(), 1);
    EXPECT_EQ(neither.IsGameOver(), 1);
    EXPECT_EQ(oneSide.HasMove(BLACK), 1);
    EXPECT_EQ(oneSide.HasMove(WHITE), 0);
    EXPECT_EQ(oneSide.IsGameOver(), 0);
    CBoard noDiscs = BoardFromRows(stuck);
    noDiscs.Set(1, 1, EMPTY);
    noDiscs.Set(8, 8, EMPTY);
    EXPECT_EQ(noDiscs.IsGameOver(), 1);
}

TEST(CBoard, EqualsIgnoresFrameCopyFromCopiesIt) {
    CBoard a;
    CBoard b;
    b.cells[0] = BLACK;  // only a test writes into the frame
    EXPECT_EQ(a.Equals(b), 1);
    a.CopyFrom(b);
    EXPECT_EQ(a.cells[0], BLACK);
    b.Set(1, 1, WHITE);
    EXPECT_EQ(a.Equals(b), 0);
}

}  // namespace
