// The board text.
#include "records/BoardText.h"

#include "engine/Square.h"
#include "model/AsciiCase.h"
#include "model/SquareText.h"
#include "records/PastedText.h"

namespace {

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

void SkipBlanks(std::string_view& rest) {
    while (!rest.empty() && IsPastedBlank(rest.front())) rest.remove_prefix(1);
}

// Takes `prefix` (ASCII capitals folded) off the front of `rest`.
bool Take(std::string_view& rest, std::string_view prefix) {
    if (!EqualsNoCaseAscii(rest.substr(0, prefix.size()), prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

// The next word: the characters up to a blank or ";".
std::string_view Word(std::string_view rest) {
    std::size_t n = 0;
    while (n < rest.size() && !IsPastedBlank(rest[n]) && rest[n] != ';') ++n;
    return rest.substr(0, n);
}

// The side to move: a square's letter, "black" / "white" with an optional "to move", or
// "黒番" / "白番". -1 when none stands there.
int TakeSide(std::string_view& rest) {
    if (Take(rest, "黒番")) return BLACK;
    if (Take(rest, "白番")) return WHITE;
    const std::string_view word = Word(rest);
    if (word.size() == 1) {
        const int side = SquareValue(word[0]);
        if (side != BLACK && side != WHITE) return -1;
        rest.remove_prefix(1);
        return side;
    }
    int side;
    if (EqualsNoCaseAscii(word, "black"))
        side = BLACK;
    else if (EqualsNoCaseAscii(word, "white"))
        side = WHITE;
    else
        return -1;
    rest.remove_prefix(word.size());
    // "Black to move", as the FFO positions write it on the line after the board.
    std::string_view after = rest;
    SkipBlanks(after);
    if (EqualsNoCaseAscii(Word(after), "to")) {
        after.remove_prefix(2);
        SkipBlanks(after);
        const std::string_view move = Word(after);
        if (!EqualsNoCaseAscii(move, "move") && !EqualsNoCaseAscii(move, "move.")) return -1;
        after.remove_prefix(move.size());
        rest = after;
    }
    return side;
}

// The moves an OBF line rates after its side, "G8:+18; H5:+6;": a square or "PS" / "PA" for
// a pass, ":", a disc difference of one or two digits with an optional sign, each ended by
// ";" (the last one may be left out). They say nothing about the position and are skipped.
bool SkipMoveRatings(std::string_view& rest) {
    for (;;) {
        SkipBlanks(rest);
        if (rest.empty()) return true;
        if (rest.size() < 2) return false;
        const bool square = ColumnOfLetter(rest[0]) >= 1 && ColumnOfLetter(rest[0]) <= 8 &&
                            RowOfDigit(rest[1]) >= 1 && RowOfDigit(rest[1]) <= 8;
        if (!square && !Take(rest, "ps") && !Take(rest, "pa")) return false;
        if (square) rest.remove_prefix(2);
        SkipBlanks(rest);
        if (!Take(rest, ":")) return false;
        SkipBlanks(rest);
        if (!Take(rest, "+")) Take(rest, "-");
        int digits = 0;
        while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
            rest.remove_prefix(1);
            ++digits;
        }
        if (digits < 1 || digits > 2) return false;
        SkipBlanks(rest);
        if (!Take(rest, ";") && !rest.empty()) return false;
    }
}

}  // namespace

bool ReadBoardText(std::string_view pasted, CBoard& board, int& side) {
    const std::string folded = FoldPastedText(pasted);
    const std::string_view text = folded;
    CBoard read;
    std::size_t i = 0;
    for (int square = 0; square < 64; ++i) {
        if (i >= text.size()) return false;
        if (IsPastedBlank(text[i])) continue;
        const int value = SquareValue(text[i]);
        if (value < 0) return false;
        read.Set(orvalis::engine::SquareX(square), orvalis::engine::SquareY(square), value);
        ++square;
    }
    std::string_view rest = text.substr(i);
    SkipBlanks(rest);
    const int mover = TakeSide(rest);
    if (mover < 0) return false;
    SkipBlanks(rest);
    if (Take(rest, ";") && !SkipMoveRatings(rest)) return false;
    SkipBlanks(rest);
    if (!rest.empty()) return false;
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
