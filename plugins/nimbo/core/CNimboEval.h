// Nimbo's static evaluation: line scan, corner scan, square preparation, mobility and
// exposure over four 8-bit work arrays, summed into one value from black's point of view.
//
// Threads: one CNimboEval evaluates on one thread at a time; separate objects may evaluate at once
// on any threads. The free Evaluate makes its own object, so any thread may call it at any time.
#pragma once

#include <cstdint>

#include "book/BookBoard.h"

namespace orvalis::nimbo {

// The evaluator with its work arrays and sums. Every call of Evaluate starts from cleared
// storage; the object only saves the caller from reserving the arrays again, and lets tests
// look at the parts of the last value. One object serves one search at a time.
class CNimboEval {
public:
    // The value of the position for black (higher is better for black); whose turn it is
    // does not matter.
    int Evaluate(const BookBoard& board);
    // The same value for a board whose 64 squares hold 1, -1 or 0 and whose other cells are
    // all border cells, given with its stones as the position layer's bitboards (a1 = bit 0).
    int Evaluate(const BookBoard& board, std::uint64_t black, std::uint64_t white);

    // The parts of the last value: value = BlackMobility - WhiteMobility + WhiteExposure -
    // BlackExposure + 25 * EdgeScore + 100 * StableDiff.
    int BlackMobility() const { return m_blackMobility; }
    int WhiteMobility() const { return m_whiteMobility; }
    int BlackExposure() const { return m_blackExposure; }
    int WhiteExposure() const { return m_whiteExposure; }
    int EdgeScore() const { return m_edgeScore; }
    int StableDiff() const { return m_stableDiff; }

private:
    int EvaluateAnyCells();
    int Sum() const;
    void LineScansOnBits(std::uint64_t black, std::uint64_t white);
    void FinishOnBits(std::uint64_t black, std::uint64_t white);
    void PrepareSquares();
    void AddMobility();
    void AddExposure();

    const std::int8_t* m_board = nullptr;
    // What the bitboard path keeps of its line scan, as sets of squares: loose and open
    // stones, the cells whose Mark1 and Mark2 are not 0 and those whose Mark1 is odd (loose
    // stones and empty squares of odd reach), the exposed stones; and the bit planes of the
    // two reaches (black's planes 0 to 3, white's 4 to 7) and of the exposed stones' Mark1
    // (planes 0 to 5) with their colour (plane 6: black).
    std::uint64_t m_looseStones = 0;
    std::uint64_t m_openStones = 0;
    std::uint64_t m_mark1Set = 0;
    std::uint64_t m_mark2Set = 0;
    std::uint64_t m_mark1Odd = 0;
    std::uint64_t m_exposed = 0;
    std::uint64_t m_reachPlanes[8] = {};
    std::uint64_t m_exposedPlanes[8] = {};
    // The work arrays of the cell-by-cell path.
    std::int8_t m_mark1[91];
    std::int8_t m_mark2[91];
    std::int8_t m_blackCrowd[91];
    std::int8_t m_whiteCrowd[91];
    std::int32_t m_blackMobility = 0;
    std::int32_t m_whiteMobility = 0;
    std::int32_t m_blackExposure = 0;
    std::int32_t m_whiteExposure = 0;
    std::int32_t m_edgeScore = 0;
    std::int32_t m_stableDiff = 0;
};

// The static value of the position for black, computed on work storage of its own.
int Evaluate(const BookBoard& board);

}  // namespace orvalis::nimbo
