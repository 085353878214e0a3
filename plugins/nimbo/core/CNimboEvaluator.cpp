// CNimboEvaluator: the bitboards written into a book board a row at a time, then Nimbo's
// evaluation of black's side, scaled and turned to the side to move.
#include "plugins/nimbo/core/CNimboEvaluator.h"

#include "book/BookBoard.h"
#include "engine/Layouts.h"
#include "plugins/nimbo/core/CNimboEval.h"

namespace orvalis::nimbo {

int CNimboEvaluator::Evaluate(orvalis::engine::Bits player, orvalis::engine::Bits opponent,
                              bool playerIsBlack) const {
    thread_local CNimboEval eval;
    // Every call writes all 64 squares; the border cells stay as EmptyBookBoard made them.
    thread_local BookBoard board = EmptyBookBoard();
    const orvalis::engine::CBlackWhite discs =
        orvalis::engine::ToColours({player, opponent}, playerIsBlack);
    orvalis::engine::ToBookCells(board.cells.data(), discs);
    const int v =
        eval.Evaluate(board, discs.black, discs.white) * kScaleNumerator / kScaleDenominator;
    return playerIsBlack ? v : -v;
}

}  // namespace orvalis::nimbo
