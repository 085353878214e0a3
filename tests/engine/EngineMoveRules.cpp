// The engines' own boards as move rules for the perft walk: each engine that keeps a board of
// its own (its encoding fixed by its description) is walked against the position layer.
#include <bit>

#include "book/BookBoard.h"
#include "engine/Layouts.h"
#include "engine/Position.h"
#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/pelko/core/PelkoBoard.h"
#include "plugins/pipa/PipaCore.h"
#include "plugins/rilo/RiloCore.h"
#include "tests/engine/MoveRules.h"

namespace orvalis::test {

using orvalis::engine::Bits;
using orvalis::engine::CBlackWhite;

namespace {

BookBoard BookBoardOf(const CBlackWhite& discs) {
    BookBoard board = EmptyBookBoard();
    SetDiscs(board, discs);
    return board;
}

// Nimbo's copying move on the book's cells, tried on every one of the 91 cells.
std::vector<CBlackWhite> NimboChildren(const CBlackWhite& discs, bool blackToMove) {
    const BookBoard board = BookBoardOf(discs);
    std::vector<CBlackWhite> children;
    for (int cell = 0; cell < 91; ++cell) {
        BookBoard child;
        if (orvalis::nimbo::MakeMove(board, child, cell, blackToMove ? BOOK_BLACK : BOOK_WHITE))
            children.push_back(DiscsOf(child));
    }
    return children;
}

// A child that no move reaches: what a rule gives where its counting and its moves disagree, so
// that the walk shows it (the discs before the move, one disc short of every child).
CBlackWhite Disagreement(const CBlackWhite& discs) {
    return discs;
}

// Pelko's move in place with its undo, on one board for all children, in the static order.
// FlipCount must agree with the stones the move turned, and the undo must give the board back
// as it was (else every later child shows it).
std::vector<CBlackWhite> PelkoChildren(const CBlackWhite& discs, bool blackToMove) {
    const int colour = blackToMove ? BOOK_BLACK : BOOK_WHITE;
    BookBoard board = BookBoardOf(discs);
    orvalis::pelko::FlipStack stack;
    std::vector<CBlackWhite> children;
    for (const int square : orvalis::pelko::StaticOrder) {
        const int counted = orvalis::pelko::FlipCount(board, square, colour);
        const int flipped = orvalis::pelko::MakeMoveInPlace(board, stack, square, colour);
        if (flipped == 0) continue;
        board.cells[square] = static_cast<std::int8_t>(colour);
        children.push_back(counted == flipped ? DiscsOf(board) : Disagreement(discs));
        orvalis::pelko::UndoMove(board, stack, flipped, -colour);
        board.cells[square] = BOOK_EMPTY;
    }
    return children;
}

// Rilo's rule on its column-major bit masks (bit = think-library byte).
std::vector<CBlackWhite> RiloChildren(const CBlackWhite& discs, bool blackToMove) {
    unsigned char bytes[64];
    orvalis::engine::ToThinkBytes(bytes, discs);
    const unsigned char mine = blackToMove ? 1 : 2;
    Bits mover = 0;
    Bits other = 0;
    for (int i = 0; i < 64; ++i) {
        if (bytes[i] == mine) mover |= Bits{1} << i;
        if (bytes[i] == 3 - mine) other |= Bits{1} << i;
    }
    std::vector<CBlackWhite> children;
    for (Bits moves = orvalis::rilo::RiloLegalMoves(mover, other); moves; moves &= moves - 1) {
        const int square = std::countr_zero(moves);
        const Bits flips = orvalis::rilo::RiloFlips(mover, other, square);
        unsigned char child[64];
        for (int i = 0; i < 64; ++i) {
            const bool turns = ((flips >> i) & 1) != 0 || i == square;
            child[i] = turns ? mine : bytes[i];
        }
        children.push_back(orvalis::engine::FromThinkBytes(child));
    }
    return children;
}

// Pipa only counts what a move would flip: its legal squares are those that flip something, and
// each must count the stones the position layer's move turns there.
std::vector<CBlackWhite> PipaChildren(const CBlackWhite& discs, bool blackToMove) {
    unsigned char bytes[64];
    orvalis::engine::ToThinkBytes(bytes, discs);
    const orvalis::engine::CPosition p = orvalis::engine::ToMover(discs, blackToMove);
    std::vector<CBlackWhite> children;
    for (int byte = 0; byte < 64; ++byte) {
        const int flipped =
            orvalis::pipa::PipaFlips(bytes, byte / 8, byte % 8, blackToMove ? 1 : 2);
        if (flipped == 0) continue;
        const int square = orvalis::engine::SquareOfThinkByte(byte);
        const Bits turned = orvalis::engine::Flips(square, p.player, p.opponent);
        children.push_back(
            flipped == orvalis::engine::Count(turned)
                ? orvalis::engine::ToColours(orvalis::engine::Play(p, square), !blackToMove)
                : Disagreement(discs));
    }
    return children;
}

}  // namespace

void AddEngineMoveRules(std::vector<CMoveRule>& rules) {
    rules.push_back({"Nimbo MakeMove", NimboChildren});
    rules.push_back({"Pelko MakeMoveInPlace", PelkoChildren});
    rules.push_back({"Rilo", RiloChildren});
    rules.push_back({"Pipa PipaFlips", PipaChildren});
}

}  // namespace orvalis::test
