// Square and position texts.
#include "model/SquareText.h"

#include <cstdio>

#include "model/CBoard.h"

namespace {
std::string Format(char column, int y) {
    // Room for the letter, any int (up to 11 characters) and the NUL, so coordinates off the board
    // are not cut.
    char text[32];
    std::snprintf(text, sizeof text, "%c%d", column, y);
    return text;
}
}  // namespace

std::string SquareText(int x, int y) {
    return Format(ColumnLetter(x), y);
}
std::string SquareTextUpper(int x, int y) {
    return Format(ColumnLetterUpper(x), y);
}

std::string PositionSquares(const CBoard& board) {
    std::string squares(64, '-');
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            squares[static_cast<std::size_t>(orvalis::engine::SquareAt(x, y))] =
                PositionSquareChar(board.Get(x, y));
    return squares;
}

void ReadPositionSquares(std::string_view squares, CBoard& board) {
    for (int i = 0; i < 64; ++i) {
        // A missing character reads as NUL, which PositionSquareColor turns into EMPTY, so a short
        // text clears the remaining squares instead of leaving old discs there. Characters after
        // the 64th are ignored.
        const char c = i < static_cast<int>(squares.size()) ? squares[i] : '\0';
        board.Set(orvalis::engine::SquareX(i), orvalis::engine::SquareY(i), PositionSquareColor(c));
    }
}
