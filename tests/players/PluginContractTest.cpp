// Host side of the contracts: kinds, the position string, the think board, replies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "players/PluginContract.h"

namespace {

// Checks what the host sends to plug-ins and how it reads their replies. The board goes out in two
// layouts, a 66-character string in row order and a 64-byte array in column order. A reply is
// covered in three steps: decoding the square, cutting and converting the rest, and splitting that
// into message and value.
TEST(PluginContract, KindOf) {
    struct Case {
        const char* path;
        int kind;
    };
    // Only the last extension counts, in either case: "a.rvs.so" is no routine, ".btl" needs no
    // stem, and "rvs" without a dot does not match.
    const Case cases[] = {
        {"/x/Rilo.btl", PLAYER_THINKLIB}, {"NIMBO.RVS", PLAYER_ROUTINE}, {"a.Rvs", PLAYER_ROUTINE},
        {"rvs", PLAYER_STANDARD},         {"a.rvs.so", PLAYER_STANDARD}, {"", PLAYER_STANDARD},
        {".btl", PLAYER_THINKLIB},
    };
    for (const Case& c : cases) EXPECT_EQ(KindOf(c.path), c.kind) << c.path;
}

TEST(PluginContract, PositionString) {
    CBoard start;
    const std::string black = MakePositionString(start, BLACK);
    ASSERT_EQ(black.size(), 66u);
    EXPECT_EQ(black.substr(0, 2), "*|");
    // Rows follow each other from a1: 27 empty squares, d4 and e4, six empty, d5 and e5, 27 empty,
    // 64 in all after the two-character prefix.
    EXPECT_EQ(black.substr(2),
              std::string(27, '-') + "0*" + std::string(6, '-') + "*0" + std::string(27, '-'));
    EXPECT_EQ(MakePositionString(start, WHITE).substr(0, 2), "0|");
    start.Set(8, 1, BLACK);  // h1 is offset 9
    EXPECT_EQ(MakePositionString(start, BLACK)[9], '*');
}

TEST(PluginContract, ThinkBoardIsColumnOrder) {
    CBoard start;
    const auto board = MakeThinkBoard(start);
    EXPECT_EQ(board[27], 2);  // d4
    EXPECT_EQ(board[36], 2);  // e5
    EXPECT_EQ(board[35], 1);  // e4
    EXPECT_EQ(board[28], 1);  // d5
    // The start position reads the same in row and column order, so only this disc tells them
    // apart: (8 - 1) * 8 + (1 - 1) = 56, where row order would give 7.
    start.Set(8, 1, WHITE);   // h1: column 8, row 1
    EXPECT_EQ(MakeThinkBoard(start)[56], 2);
    int stones = 0;
    for (unsigned char b : MakeThinkBoard(CBoard())) stones += b != 0;
    EXPECT_EQ(stones, 4);
}

TEST(PluginContract, DecodeRoutineReply) {
    struct Case {
        const char* name;
        const char* reply;
        int x, y;
        const char* tail;
    };
    // The letter gives x and the digit y, so F5 is 6, 5. The third character is skipped unread and
    // the tail starts at the fourth; with fewer than three there is no move.
    const Case cases[] = {
        {"upper case", "F5|good|1.0", 6, 5, "good|1.0"},
        {"lower case", "f5|good|1.0", 6, 5, "good|1.0"},
        {"separator not checked", "A8xrest", 1, 8, "rest"},
        {"three characters", "H1|", 8, 1, ""},
        {"null", nullptr, -1, -1, "ERROR(null pointer returned)"},
        {"empty", "", -1, -1, ""},
        {"one character", "F", -1, -1, ""},
        {"two characters", "F5", -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CRoutineReply r = DecodeRoutineReply(c.reply);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.tail, c.tail);
    }
}

TEST(PluginContract, NormaliseReplyTail) {
    // Message cut to 255 bytes on a character boundary, value text to 31 characters.
    const std::string longMessage(300, 'm');
    EXPECT_EQ(NormaliseReplyTail(longMessage + "|1"), std::string(255, 'm') + "|1");
    EXPECT_EQ(NormaliseReplyTail("m|" + std::string(40, '7')), "m|" + std::string(31, '7'));
    std::string kana;
    // The limit of 255 falls inside the 128th character, so 127 remain. They take 254 bytes in 932
    // but 381 in UTF-8, so the limit applies to the 932 bytes.
    for (int i = 0; i < 128; ++i) kana += "\x82\xA0";  // 256 bytes of "あ"
    const std::string cut = NormaliseReplyTail(kana);
    std::string expected;
    for (int i = 0; i < 127; ++i) expected += "あ";
    EXPECT_EQ(cut, expected);
    EXPECT_EQ(NormaliseReplyTail("\x83\x7C|2.5"), "ポ|2.5");
    EXPECT_EQ(NormaliseReplyTail("no bar"), "no bar");
}

TEST(PluginContract, SplitReply) {
    struct Case {
        const char* tail;
        const char* message;
        float value;
    };
    // The first bar splits, so "a|b|3" leaves "b|3", which does not start with a number and gives
    // 0. Leading spaces and trailing text are tolerated, and a value too large for the type
    // becomes infinity.
    const Case cases[] = {
        {"互角です|0.120000", "互角です", 0.12f},
        {"no bar", "no bar", 0},
        {"m|-3.500000", "m", -3.5f},
        {"m| +2.5x", "m", 2.5f},
        {"m|abc", "m", 0},
        {"m|+-1", "m", 0},
        {"|8", "", 8},
        {"a|b|3", "a", 0},
        {"m|1e400", "m", INFINITY},
        {"STANDARD REVERSI ROUTINE|8", "STANDARD REVERSI ROUTINE", 8},
    };
    for (const Case& c : cases) {
        const CReplyParts parts = SplitReply(c.tail);
        EXPECT_EQ(parts.message, c.message) << c.tail;
        EXPECT_FLOAT_EQ(parts.value, c.value) << c.tail;
    }
}

}  // namespace
