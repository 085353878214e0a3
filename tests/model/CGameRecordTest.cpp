// CGameRecord: appending, the redo tail, replay, the moves text and the side to move.
#include <gtest/gtest.h>

#include <vector>

#include "model/CGameRecord.h"
#include "tests/model/BoardHelpers.h"

namespace {

// Plays a move list given as "f5d6c3", each move for the side to move by the rule.
void PlayLine(CGameRecord& r, const char* line, int firstColor = BLACK) {
    // Stops at the end of the text and ignores a single trailing character. "f5" gives column 6,
    // row 5.
    for (const char* p = line; p[0] && p[1]; p += 2) {
        // Asked anew before each move, so a pass inside the line gives the same colour twice
        // running.
        const int color = SideToMove(r, firstColor);
        // A failed ASSERT leaves only this helper and the calling test runs on. The message shows
        // the line from the refused move onward.
        ASSERT_EQ(r.Play(p[0] - 'a' + 1, p[1] - '0', color), 1) << p;
    }
}

// Notes the record's Current() while the live board's hooks run.
class PeekingBoard : public CBoard {
public:
    // Not owned. It can only be set once the record exists, because the record takes this board in
    // its constructor, and it must be set before the first Play.
    const CGameRecord* record = nullptr;
    std::vector<int> currentAtPut;
    void OnPut(int, int, int) override { currentAtPut.push_back(record->Current()); }
};

TEST(CGameRecord, PlayAppendsBeforeItPuts) {
    auto live = std::make_unique<PeekingBoard>();
    // Taken before the move below empties the unique_ptr. The record then owns the board, so this
    // pointer is valid only while r lives.
    PeekingBoard* peek = live.get();
    CGameRecord r(std::move(live));
    peek->record = &r;
    ASSERT_EQ(r.Play(6, 5, BLACK), 1);
    // The hook already sees 1, so the move was stored and counted before its disc was put. The
    // refused a1 below must leave no entry behind.
    EXPECT_EQ(peek->currentAtPut, std::vector<int>{1});
    EXPECT_EQ(r.Play(1, 1, WHITE), 0);
    EXPECT_EQ(r.Length(), 1);
    EXPECT_EQ(r.Current(), 1);
}

TEST(CGameRecord, NewMoveAfterSteppingBackCutsTheTail) {
    CGameRecord r;
    PlayLine(r, "f5d6c3d3c4f4f6f3e6e7");
    ASSERT_EQ(r.Length(), 10);
    // Three steps back from 10 leave Current() at 7, with moves 8 to 10 kept as the redo tail.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(r.GoTo(r.Current() - 1), 1);
    const int color = SideToMove(r, BLACK);
    // Any legal move other than the stored next one.
    const MoveEntry next = r.Move(r.Current());
    // Move() counts from zero, so index 7 is the eighth move, the one to avoid. The new move takes
    // its place and the old ninth and tenth go, which leaves a length of 8.
    bool played = false;
    for (int x = 1; x <= 8 && !played; ++x)
        for (int y = 1; y <= 8 && !played; ++y)
            if ((x != next.x || y != next.y) && r.CanPut(x, y, color)) played = r.Play(x, y, color);
    ASSERT_TRUE(played);
    EXPECT_EQ(r.Length(), 8);
    EXPECT_EQ(r.Current(), 8);
    EXPECT_EQ(r.GoTo(9), 0);
}

TEST(CGameRecord, GoToRebuildsAndRefusesOutOfRange) {
    CGameRecord r;
    PlayLine(r, "f5d6c3d3c4f4f6f3e6e7");
    // A copy, because GoTo changes the live board.
    const CBoard played(r.Live());
    EXPECT_EQ(r.GoFirst(), 1);
    EXPECT_TRUE(r.Live().Equals(CBoard()));
    EXPECT_EQ(r.GoLast(), 1);
    EXPECT_TRUE(r.Live().Equals(played));
    // Valid targets run from 0 to Length(). A refused GoTo leaves both the position and the board
    // as they were.
    EXPECT_EQ(r.GoTo(r.Length() + 1), 0);
    EXPECT_EQ(r.GoTo(-1), 0);
    EXPECT_EQ(r.Current(), 10);
    EXPECT_TRUE(r.Live().Equals(played));
}

TEST(CGameRecord, GoToSkipsStoredMovesThatAreIllegal) {
    CGameRecord r;
    // Append stores a move without checking it against the rules. GoTo(3) still succeeds: a1 turns
    // nothing and is passed over, then f4 turns e4 against d4.
    r.Append(6, 5, BLACK);
    r.Append(1, 1, WHITE);  // never legal here
    r.Append(6, 4, WHITE);
    ASSERT_EQ(r.GoTo(3), 1);
    CBoard expected;
    expected.PutQuiet(6, 5, BLACK);
    expected.PutQuiet(6, 4, WHITE);
    EXPECT_TRUE(r.Live().Equals(expected));
}

TEST(CGameRecord, GetMoveFillsOnlyGivenOutputs) {
    CGameRecord r;
    PlayLine(r, "f5d6");
    int x = 0, color = -1;
    // Index 1 is the second move, d6 by white. The null pointer asks for no row.
    r.GetMove(1, &x, nullptr, &color);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(color, WHITE);
}

TEST(CGameRecord, StartAndLiveReplacement) {
    CGameRecord r;
    PlayLine(r, "f5d6");
    CBoard other;
    other.Set(1, 1, BLACK);
    // SetLive swaps the board and keeps the two moves, while SetStart below drops them.
    r.SetLive(other);
    EXPECT_EQ(r.Length(), 2);
    EXPECT_TRUE(r.Live().Equals(other));
    r.SetStart(other);
    EXPECT_EQ(r.Length(), 0);
    EXPECT_EQ(r.IsStandardStart(), 0);
    EXPECT_TRUE(r.Live().Equals(other));
    r.SetStandardStart();
    EXPECT_EQ(r.IsStandardStart(), 1);
    EXPECT_TRUE(r.Live().Equals(CBoard()));
}

TEST(CGameRecord, MovesTextCoversTheAppliedMoves) {
    CGameRecord r;
    EXPECT_EQ(r.MovesText(), "");
    PlayLine(r, "f5d6c3d3");
    // The fourth move stays stored but is no longer applied, so the text leaves out D3.
    r.GoTo(3);
    EXPECT_EQ(r.MovesText(), "F5D6C3");
    // Room for 64 squares of two characters and the closing zero.
    char buffer[129];
    r.MovesText(buffer);
    EXPECT_STREQ(buffer, "F5D6C3");
}

TEST(SideToMove, StartPositions) {
    CGameRecord r;
    EXPECT_EQ(SideToMove(r, WHITE), BLACK);  // standard start: black whatever firstColor says

    const char* whiteCanMove[8] = {"........", "........", "..*O....", "........",
                                   "........", "........", "........", "........"};
    r.SetStart(BoardFromRows(whiteCanMove));  // both can move: c3 black, d3 white
    // Black could play e3 and white b3, so firstColor decides.
    EXPECT_EQ(SideToMove(r, WHITE), WHITE);
    EXPECT_EQ(SideToMove(r, BLACK), BLACK);

    const char* onlyBlack[8] = {"*O......", "........", "........", "........",
                                "........", "........", "........", "........"};
    r.SetStart(BoardFromRows(onlyBlack));
    EXPECT_EQ(SideToMove(r, WHITE), BLACK);  // white cannot move, so black
}

TEST(SideToMove, AfterMovesWithPasses) {
    struct Case {
        const char* name;
        const char* rows[8];  // the position after black's a1, which turned b1
        int expected;
    };
    // In the first case white can answer at b3. In the second white has no move but black has e1,
    // so black plays again. In the third neither can move and the answer falls to the opponent,
    // white.
    const Case cases[] = {
        {"opponent can move",
         {"***.....", "........", "..*O....", "........", "........", "........", "........",
          "........"},
         WHITE},
        {"opponent passes",
         {"***O....", "........", "........", "........", "........", "........", "........",
          "........"},
         BLACK},
        {"neither can move",
         {"***.....", "........", "........", "........", "........", "........", "........",
          "........"},
         WHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CBoard after = BoardFromRows(c.rows);
        CBoard before(after);
        // Undoes black's a1: the corner is emptied and b1 is white again. Each case has black on
        // c1, so playing a1 closes b1 and gives back the listed rows.
        before.Set(1, 1, EMPTY);
        before.Set(2, 1, WHITE);
        CGameRecord r;
        r.SetStart(before);
        ASSERT_EQ(r.Play(1, 1, BLACK), 1);
        ASSERT_TRUE(r.Live().Equals(after));
        EXPECT_EQ(SideToMove(r, BLACK), c.expected);
    }
}

}  // namespace
