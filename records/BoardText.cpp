// The board text.
#include "records/BoardText.h"

#include "model/AsciiCase.h"

namespace {

// Converts between a position with its side to move and one line of text. The reader takes 64
// squares one character at a time, skipping blanks, then requires the trimmed remainder to be
// exactly one side marker. The writer emits one form that the reader accepts.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// BLACK, WHITE or EMPTY for a square's character; -1 for any other.
int SquareValue(char c) {
    switch (LowerAscii(c)) {
        case 'x':
        case '*':
        case 'b':
            return BLACK;
        case 'o':
        case '0':
        case 'w':
            return WHITE;
        case '-':
        case '.':
        case '_':
            return EMPTY;
        default:
            return -1;
    }
}

}  // namespace

bool ReadBoardText(std::string_view text, CBoard& board, int& side) {
    CBoard read;
    std::size_t i = 0;
    for (int square = 0; square < 64; ++i) {
        if (i >= text.size()) return false;
        if (IsBlank(text[i])) continue;
        const int value = SquareValue(text[i]);
        if (value < 0) return false;
        // Squares run along the rows: square 10 is column 3, row 2.
        read.Set(square % 8 + 1, square / 8 + 1, value);
        ++square;
    }
    std::string_view rest = text.substr(i);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    int mover;
    if (EqualsNoCaseAscii(rest, "black"))
        mover = BLACK;
    else if (EqualsNoCaseAscii(rest, "white"))
        mover = WHITE;
    else if (rest.size() == 1 && SquareValue(rest[0]) != EMPTY)
        mover = SquareValue(rest[0]);
    else
        return false;
    // A single character that is no square letter got past the test for EMPTY as -1 and is turned
    // away here.
    if (mover < 0) return false;
    // The caller's board and side change only now, after the whole text has been accepted.
    board.CopyFrom(read);
    side = mover;
    return true;
}

std::string FormatBoardText(const CBoard& board, int side) {
    std::string text;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const int v = board.Get(x, y);
            text += v == BLACK ? 'X' : v == WHITE ? 'O' : '-';
        }
    text += side == WHITE ? " O" : " X";
    return text;
}
