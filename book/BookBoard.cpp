// BookBoard: start position, conversion from the program's board, and the move rule.
#include "book/BookBoard.h"

#include <cstring>

namespace {
// Up-left, up, up-right, left, right, down-left, down, down-right on the 9-wide grid.
// The order matters to nobody outside (all flanked runs turn), but it is kept fixed.
constexpr int kDirection[8] = {-10, -9, -8, -1, 1, 8, 9, 10};
// No run of opponent stones between a move and a stone of the mover can be longer.
constexpr int kMaxRun = 6;
constexpr int kCells = 91;
}  // namespace

BookBoard EmptyBookBoard() {
    BookBoard board;
    board.cells.fill(BOOK_BORDER);
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) board.cells[BookSquare(x, y)] = BOOK_EMPTY;
    return board;
}

BookBoard BookStartBoard() {
    BookBoard board = EmptyBookBoard();
    board.cells[BookSquare(4, 4)] = BOOK_WHITE;
    board.cells[BookSquare(5, 5)] = BOOK_WHITE;
    board.cells[BookSquare(5, 4)] = BOOK_BLACK;
    board.cells[BookSquare(4, 5)] = BOOK_BLACK;
    return board;
}

BookBoard ToBookBoard(const CBoard& board) {
    BookBoard book = EmptyBookBoard();
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            const int value = board.Get(x, y);
            book.cells[BookSquare(x, y)] = value == BLACK   ? BOOK_BLACK
                                           : value == WHITE ? BOOK_WHITE
                                                            : BOOK_EMPTY;
        }
    }
    return book;
}

bool PlaceBookStone(BookBoard& board, int square, int side) {
    if (side != BOOK_BLACK && side != BOOK_WHITE) return false;
    // Only playable squares: their eight neighbours all lie inside the 91 cells.
    if (!IsBookSquare(square) || board.cells[square] != BOOK_EMPTY) return false;
    std::int8_t* const cells = board.cells.data();
    const std::int8_t mine = static_cast<std::int8_t>(side);
    const std::int8_t theirs = static_cast<std::int8_t>(-side);
    bool legal = false;
    for (const int d : kDirection) {
        int p = square + d;
        if (cells[p] != theirs) continue;
        int count = 1;
        p += d;
        // The bounds test only matters for a board whose border cells were overwritten;
        // on a proper board the border ends every run first.
        while (count < kMaxRun && p >= 0 && p < kCells && cells[p] == theirs) {
            ++count;
            p += d;
        }
        if (p < 0 || p >= kCells || cells[p] != mine) continue;
        // The eight rays from one square never cross, so turning a run now cannot change
        // what the later directions see.
        for (int q = square + d; q != p; q += d) cells[q] = mine;
        legal = true;
    }
    if (legal) cells[square] = mine;
    return legal;
}

bool DecodeBookPosition(const char* text, BookBoard& board, int& side) {
    if (text == nullptr || std::strlen(text) < 66 || text[1] != '|') return false;
    if (text[0] != '*' && text[0] != '0') return false;
    BookBoard decoded = EmptyBookBoard();
    for (int i = 0; i < 64; ++i) {
        const int square = BookSquare(i % 8 + 1, i / 8 + 1);
        switch (text[2 + i]) {
            case '*':
                decoded.cells[square] = BOOK_BLACK;
                break;
            case '0':
                decoded.cells[square] = BOOK_WHITE;
                break;
            case '-':
                break;
            default:
                return false;
        }
    }
    board = decoded;
    side = text[0] == '*' ? BOOK_BLACK : BOOK_WHITE;
    return true;
}
