// The clipboard move-list text: copying, preparing and reading it.
#include <gtest/gtest.h>

#include <string>

#include "model/SquareText.h"
#include "records/MoveListText.h"

namespace {

// Joins the squares of the whole record, up to Length() and not Current(), so moves stepped back
// over with GoTo still show up in the result.
std::string Moves(const CGameRecord& r) {
    std::string s;
    for (int i = 0; i < r.Length(); ++i) s += SquareText(r.Move(i).x, r.Move(i).y);
    return s;
}

TEST(MoveListText, CopyCoversTheAppliedMovesInCapitals) {
    CGameRecord r;
    ASSERT_TRUE(ReadMoveListText(r, "f5d6c3"));
    EXPECT_EQ(CopyMoveListText(r), "F5D6C3");
    // The record still holds three moves here, but the copy ends at the current position, so c3
    // drops out.
    r.GoTo(2);
    EXPECT_EQ(CopyMoveListText(r), "F5D6");
}

TEST(MoveListText, Prepare) {
    struct Case {
        const char* name;
        // A std::string keeps its own length, so the case with a NUL inside really passes five
        // bytes; a plain C string would end at "f5".
        std::string clipboard;
        std::string prepared;
    };
    // The 1023-byte limit counts input bytes before blanks are removed: 1022 spaces and the "f"
    // use it up, so the "5" is lost.
    const Case cases[] = {
        {"separators removed", "f5 d6\r\n\tc3\n", "f5d6c3"},
        {"other characters kept", "f5,d6", "f5,d6"},
        {"stops at NUL", std::string("f5\0d6", 5), "f5"},
        {"cut at 1023 bytes", std::string(1023, 'a') + "bcd", std::string(1023, 'a')},
        {"blanks past the limit do not count", std::string(1022, ' ') + "f5", "f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrepareMoveListText(c.clipboard), c.prepared);
    }
}

TEST(MoveListText, Read) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        const char* moves;
        const char* colors;
    };
    const Case cases[] = {
        {"plain", "F5D6C3", true, "f5d6c3", "BWB"},
        {"lower case", "f5d6c3", true, "f5d6c3", "BWB"},
        {"odd character ignored", "F5D6C", true, "f5d6", "BW"},
        {"empty", "", true, "", ""},
        // A text that fails leaves the game read before it.
        {"bad character", "F5,D6", false, "e6f4", "BW"},
        {"row zero", "F5D0", false, "e6f4", "BW"},
        {"illegal for both", "F5A1", false, "e6f4", "BW"},
        {"multi-byte text", "\x82\xa0\x82\xa2", false, "e6f4", "BW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameRecord r;
        ASSERT_TRUE(ReadMoveListText(r, "e6f4"));
        // Stepping back to move 1 of 2 lets the Current() check below show that a failed read
        // keeps the position too, while a successful one ends on its last move (0 for empty text).
        r.GoTo(1);
        EXPECT_EQ(ReadMoveListText(r, c.text), c.ok);
        EXPECT_EQ(Moves(r), c.moves);
        std::string colors;
        for (int i = 0; i < r.Length(); ++i) colors += r.Move(i).color == BLACK ? 'B' : 'W';
        EXPECT_EQ(colors, c.colors);
        EXPECT_EQ(r.Current(), c.ok ? r.Length() : 1);
        EXPECT_EQ(r.IsStandardStart(), 1);
    }
}

TEST(MoveListText, PassGoesToTheSideThatJustMoved) {
    // After the eighth move black has no move, so white's a3 is followed by white's c1.
    CGameRecord r;
    ASSERT_TRUE(ReadMoveListText(r, "C4C3F5B4A4A5B2A3C1A1"));
    std::string colors;
    for (int i = 0; i < r.Length(); ++i) colors += r.Move(i).color == BLACK ? 'B' : 'W';
    // The text has no mark for a pass, so the reader must work out the colours: the eighth and
    // ninth moves are both white, then a1 is black's. The pass is not stored as a move, so ten
    // squares give a Current() of 10.
    EXPECT_EQ(colors, "BWBWBWBWWB");
    EXPECT_EQ(r.Current(), 10);
}

}  // namespace
