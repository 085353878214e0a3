// The review of a game record: for each move, the best move's value and the played move's value
// in the position before it, the loss between them, the graph's points (black's value after
// each move), the worst moves of each side and the output lines. Standard C++ only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/CMoveValueSearch.h"

// One move of the record, as the review sees it.
struct CReviewMove {
    int number = 0;            // 1 for the first move of the record
    int side = 1;              // 1 black, -1 white
    int square = 0;            // the played square, a1 = 0 ... h8 = 63
    std::uint64_t player = 0;  // the position before the move, the mover's discs
    std::uint64_t opponent = 0;
    // Filled by the review:
    bool known = false;
    bool exact = false;   // both values below are exact
    int best = 0;         // the best move's value for the mover, hundredths of a disc
    int bestSquare = -1;  // the first best move in a1..h8 order
    int played = 0;       // the played move's value for the mover

    int Loss() const { return best - played; }
    // Black's value after the move.
    int BlackValueAfter() const { return side == 1 ? played : -played; }
};

// The moves of a record, from its start position and its moves (square numbers a1 = 0 with
// the colour that played each, 1 black, -1 white), each with the position before it. Stops at
// the first move that is not legal there.
std::vector<CReviewMove> ReviewMoves(std::uint64_t startBlack, std::uint64_t startWhite,
                                     const std::vector<int>& squares,
                                     const std::vector<int>& sides);

// Fills the review fields of `move` from the values of its position; false when the set
// holds no value for the played move.
bool FillReview(CReviewMove& move, const orvalis::engine::CMoveValueSet& values);

// The indexes of the `count` moves of `side` with the largest loss above zero, largest first
// (the earlier move first among equals).
std::vector<int> WorstMoves(const std::vector<CReviewMove>& moves, int side, int count = 3);

// A value as the board and the output show it: exact ones as whole discs ("+4", "-2", "0"),
// searched ones with one decimal ("+3.5").
std::string FormatValue(int hundredths, bool exact);

// The output line of one reviewed move, in the manner of the endgame analysis:
// "第12手 白 c4： 最善手 (+2)" or "第12手 白 c4： e6 が最善手  損失 6 (e6 +2, c4 -4)".
std::string ReviewLine(const CReviewMove& move);
// The closing line of one side's worst moves: "黒の悪手: 第23手 c4 (損失 8), ..." or
// "黒の悪手: なし".
std::string WorstLine(const std::vector<CReviewMove>& moves, int side);
