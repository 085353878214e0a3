// Nimbo's board operations on the 91-cell BookBoard: InitBoard, the copying move MakeMove,
// and the small helpers the searches and the plug-in share (disc sum, color swap).
//
// Threads: Plain functions on boards the caller owns: any thread may call them, one writer per
// board. No state is kept between calls.
#pragma once

#include "book/BookBoard.h"

namespace orvalis::nimbo {

// Every cell set: the 64 squares empty, every other cell BOOK_BORDER. The caller places stones.
void InitBoard(BookBoard& board);

// Tries `color` (1 or -1) on `square` of `source`. When the move is legal the resulting
// position is written to `destination` and the result is true; otherwise `destination` is
// left as it was. Source and destination must be distinct boards. A square outside the 91
// cells or a color other than 1 and -1 is simply not a legal move.
bool MakeMove(const BookBoard& source, BookBoard& destination, int square, int color);

// True when `color` may play on `square` (the test half of MakeMove).
bool CanMakeMove(const BookBoard& board, int square, int color);

// Black stones minus white stones over the 64 squares; empty squares count for nobody.
int DiscSum(const BookBoard& board);

// Negates every stone, so that white's point of view becomes black's.
void NegateStones(BookBoard& board);

}  // namespace orvalis::nimbo
