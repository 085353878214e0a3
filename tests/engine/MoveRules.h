// Every move rule of the tree behind one shape, for the perft walk of tests/engine: each rule
// gives the positions a side can reach in one move. The position layer comes first; the
// program's board, the book's board and the engines' own boards follow.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Position.h"

namespace orvalis::test {

struct CMoveRule {
    std::string name;
    // The discs after each legal move of the side to move (any order); none when it must pass.
    std::function<std::vector<orvalis::engine::CBlackWhite>(const orvalis::engine::CBlackWhite&,
                                                            bool blackToMove)>
        children;
    // How deep the walk from the start is checked against the published counts.
    int startDepth = 7;
};

std::vector<CMoveRule> MoveRules();
// Appends the engines' own boards (tests/engine/EngineMoveRules.cpp).
void AddEngineMoveRules(std::vector<CMoveRule>& rules);

struct CLeafSum {
    std::uint64_t count = 0;
    std::uint64_t hash = 0;  // the sum of the leaves' hashes: turned discs that differ show
};

// The leaves `depth` moves ahead, a pass counting as a move and an ended game as a leaf.
CLeafSum WalkLeaves(const CMoveRule& rule, const orvalis::engine::CBlackWhite& discs,
                    bool blackToMove, int depth, bool passed = false);

}  // namespace orvalis::test
