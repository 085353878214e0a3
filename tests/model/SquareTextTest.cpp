// Square and position texts and the ASCII case folding they share with file names.
#include <gtest/gtest.h>

#include "model/CBoard.h"
#include "model/SquareText.h"

TEST(SquareText, LettersAndDigitsBothWays) {
    EXPECT_EQ(SquareText(6, 5), "f5");
    EXPECT_EQ(SquareTextUpper(1, 8), "A8");
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(ColumnOfLetter(ColumnLetter(i)), i);
        EXPECT_EQ(ColumnOfLetter(ColumnLetterUpper(i)), i);
        EXPECT_EQ(RowOfDigit(RowDigit(i)), i);
    }
}

// Bytes that are no square letter or digit land outside 1..8, and bytes above 0x7F count as
// negative on every platform: the opening book's square numbers depend on it.
TEST(SquareText, OddBytesFallOutsideTheBoard) {
    struct {
        char c;
        int column, row;
    } const cases[] = {{'i', 9, 57},  {'`', 0, 48},  {'I', 9, 25},        {'@', -32, 16},
                       {'0', -48, 0}, {'9', -39, 9}, {'\xE3', -125, -77}, {'\0', -96, -48}};
    for (const auto& c : cases) {
        EXPECT_EQ(ColumnOfLetter(c.c), c.column) << static_cast<int>(c.c);
        EXPECT_EQ(RowOfDigit(c.c), c.row) << static_cast<int>(c.c);
    }
}

TEST(SquareText, FoldsOnlyAsciiCapitals) {
    EXPECT_TRUE(EqualsNoCaseAscii("NormalBoard", "normalboard"));
    EXPECT_FALSE(EqualsNoCaseAscii("NormalBoar", "normalboard"));
    EXPECT_FALSE(EqualsNoCaseAscii("\xC1", "\xE1"));  // Latin-1 capitals are not folded
    EXPECT_FALSE(EqualsNoCaseAscii("[", "{"));        // nor what sits 32 after Z
    EXPECT_TRUE(EndsWithNoCaseAscii("Rilo.BTL", ".btl"));
    EXPECT_FALSE(EndsWithNoCaseAscii("btl", ".btl"));
}

TEST(SquareText, PositionSquaresRoundTrip) {
    CBoard start;
    start.SetStartPosition();
    const std::string squares = PositionSquares(start);
    EXPECT_EQ(squares,
              std::string(27, '-') + "0*" + std::string(6, '-') + "*0" + std::string(27, '-'));
    CBoard read;
    ReadPositionSquares(squares, read);
    EXPECT_TRUE(read.Equals(start));
    // Short texts leave the rest empty; any other character is an empty square.
    ReadPositionSquares("*x0", read);
    EXPECT_EQ(read.Get(1, 1), BLACK);
    EXPECT_EQ(read.Get(2, 1), EMPTY);
    EXPECT_EQ(read.Get(3, 1), WHITE);
    EXPECT_EQ(read.Count(EMPTY), 62);
}
