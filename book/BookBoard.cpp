// BookBoard: start position, conversion from the program's board, and the move rule.
#include "book/BookBoard.h"

#include <bit>
#include <cstring>

#include "engine/Layouts.h"

// Builds the book's 91-cell boards and plays moves on them. Boards start from EmptyBookBoard,
// whose border the other functions leave in place, and discs are then set cell by cell or through
// SetDiscs. PlaceBookStone converts the cells to bitboards to find the turned discs, then writes
// the result back into the cells.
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
    SetDiscs(book, DiscsOf(board));
    return book;
}

orvalis::engine::CBlackWhite DiscsOf(const BookBoard& board) {
    return orvalis::engine::FromBookCells(board.cells.data());
}

void SetDiscs(BookBoard& board, const orvalis::engine::CBlackWhite& discs) {
    orvalis::engine::ToBookCells(board.cells.data(), discs);
}

bool PlaceBookStone(BookBoard& board, int square, int side) {
    if (side != BOOK_BLACK && side != BOOK_WHITE) return false;
    // The range test comes first because it guards the index into cells.
    if (!IsBookSquare(square) || board.cells[static_cast<std::size_t>(square)] != BOOK_EMPTY)
        return false;
    const orvalis::engine::CBlackWhite discs = DiscsOf(board);
    const bool black = side == BOOK_BLACK;
    const int at = orvalis::engine::SquareOfBookCell(square);
    const orvalis::engine::Bits flips =
        black ? orvalis::engine::Flips(at, discs.black, discs.white)
              : orvalis::engine::Flips(at, discs.white, discs.black);
    // A move that turns nothing is illegal, and nothing has been written yet. From the start
    // position, black on 31 turns only 40, which lies between it and black's 49.
    if (flips == 0) return false;
    // Only the turned discs and the move change: cells that hold neither side stay as they are.
    const std::int8_t mine = static_cast<std::int8_t>(side);
    // Each pass clears the lowest set bit, so the loop runs once per turned disc.
    for (orvalis::engine::Bits f = flips; f; f &= f - 1)
        board.cells[static_cast<std::size_t>(orvalis::engine::BookCellOf(std::countr_zero(f)))] =
            mine;
    board.cells[static_cast<std::size_t>(square)] = mine;
    return true;
}

bool DecodeBookPosition(const char* text, BookBoard& board, int& side) {
    // Two leading characters and 64 squares make 66; anything after them is ignored.
    if (text == nullptr || std::strlen(text) < 66 || text[1] != '|') return false;
    if (text[0] != '*' && text[0] != '0') return false;
    // Decoding into a local board keeps the caller's intact if a later character is bad.
    BookBoard decoded = EmptyBookBoard();
    for (int i = 0; i < 64; ++i) {
        const int square = orvalis::engine::BookCellOf(i);
        switch (text[2 + i]) {
            case '*':
                decoded.cells[square] = BOOK_BLACK;
                break;
            case '0':
                decoded.cells[square] = BOOK_WHITE;
                break;
            // The square is already empty from EmptyBookBoard.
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
