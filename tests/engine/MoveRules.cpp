// The move rules of the tree behind CMoveRule: the position layer, the program's board and the
// book's board. The engines' boards are added in their own folders' rule files.
#include "tests/engine/MoveRules.h"

#include <bit>

#include "book/BookBoard.h"
#include "engine/Bitboard.h"
#include "model/CBoard.h"

namespace orvalis::test {

using orvalis::engine::Bits;
using orvalis::engine::CBlackWhite;

namespace {

// Works in mover and opponent terms: after Play the other side is to move, so ToColours gets the
// flipped colour to turn the result back into black and white.
std::vector<CBlackWhite> EngineChildren(const CBlackWhite& discs, bool blackToMove) {
    const orvalis::engine::CPosition p = orvalis::engine::ToMover(discs, blackToMove);
    std::vector<CBlackWhite> children;
    // Clears the lowest set bit each round: moves 0b1100 give square 2, then 3, then the loop
    // ends.
    for (Bits m = orvalis::engine::LegalMoves(p); m; m &= m - 1)
        children.push_back(orvalis::engine::ToColours(
            orvalis::engine::Play(p, std::countr_zero(m)), !blackToMove));
    return children;
}

std::vector<CBlackWhite> BoardChildren(const CBlackWhite& discs, bool blackToMove) {
    CBoard board;
    SetDiscs(board, discs);
    const int color = blackToMove ? BLACK : WHITE;
    std::vector<CBlackWhite> children;
    if (!board.HasMove(color)) return children;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            // A child needs both CanPut and Put to agree; if either refuses the square, the child
            // is missing and the leaf count drops.
            if (!board.CanPut(x, y, color)) continue;
            CBoard child = board;
            if (child.Put(x, y, color)) children.push_back(DiscsOf(child));
        }
    return children;
}

std::vector<CBlackWhite> BookChildren(const CBlackWhite& discs, bool blackToMove) {
    BookBoard board = EmptyBookBoard();
    SetDiscs(board, discs);
    std::vector<CBlackWhite> children;
    // Cells that are no board square are tried too, so PlaceBookStone must refuse them itself; a
    // wrongly accepted one would add a child.
    for (int cell = 0; cell < 91; ++cell) {
        BookBoard child = board;
        if (PlaceBookStone(child, cell, blackToMove ? BOOK_BLACK : BOOK_WHITE))
            children.push_back(DiscsOf(child));
    }
    return children;
}

}  // namespace

std::vector<CMoveRule> MoveRules() {
    std::vector<CMoveRule> rules{{"engine", EngineChildren},
                                 {"CBoard", BoardChildren, 9},
                                 {"PlaceBookStone", BookChildren}};
    AddEngineMoveRules(rules);
    return rules;
}

// A pass uses up one ply, and a second pass in a row ends the game as a single leaf, whatever
// depth remains. With depth 3 and no move for either side, the walk passes to depth 2 and returns
// count 1 there.
CLeafSum WalkLeaves(const CMoveRule& rule, const CBlackWhite& discs, bool blackToMove, int depth,
                    bool passed) {
    if (depth == 0) return {1, orvalis::engine::HashPosition(discs.black, discs.white)};
    const std::vector<CBlackWhite> children = rule.children(discs, blackToMove);
    if (children.empty()) {
        if (passed) return {1, orvalis::engine::HashPosition(discs.black, discs.white)};
        return WalkLeaves(rule, discs, !blackToMove, depth - 1, true);
    }
    CLeafSum sum;
    // Adding the hashes makes the sum independent of child order, so rules that list the same
    // moves in different orders still match.
    for (const CBlackWhite& child : children) {
        const CLeafSum s = WalkLeaves(rule, child, !blackToMove, depth - 1);
        sum.count += s.count;
        sum.hash += s.hash;
    }
    return sum;
}

}  // namespace orvalis::test
