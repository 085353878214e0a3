// Nimbo's evaluation and searches exactly as they were before the engine was made fast: the
// literal oracles the engine's Evaluate, searches, KMH ordering and ThinkMove are compared
// with, value for value and progress text for progress text.
#pragma once

#include <cstdint>

#include "book/BookBoard.h"
#include "plugins/nimbo/core/NimboSearch.h"

namespace nimbo_literal {

using orvalis::nimbo::CNimboMove;
using orvalis::nimbo::CNimboSearchSettings;
using orvalis::nimbo::EmptyList;
using orvalis::nimbo::NimboProgress;

class CLiteralEval {
public:
    // The value of the position for black (higher is better for black); whose turn it is
    // does not matter.
    int Evaluate(const BookBoard& board);

    // The parts of the last value: value = BlackMobility - WhiteMobility + WhiteExposure -
    // BlackExposure + 25 * EdgeScore + 100 * StableDiff.
    int BlackMobility() const { return m_blackMobility; }
    int WhiteMobility() const { return m_whiteMobility; }
    int BlackExposure() const { return m_blackExposure; }
    int WhiteExposure() const { return m_whiteExposure; }
    int EdgeScore() const { return m_edgeScore; }
    int StableDiff() const { return m_stableDiff; }

private:
    void LineScan(int first, int step, int d, int e, int f);
    void CornerScan(int corner, int u, int v);
    int OwnCornerWalk(int corner, int w) const;
    int WhiteCornerWalk(int corner, int w) const;
    int BlackTakeWalk(int corner, int w) const;
    int WhiteTakeWalk(int corner, int w, bool& flag) const;
    int Tail(int x, int w, int count) const;
    int CheckAfterRun(int x, int owner, int count) const;
    void PrepareSquares();
    void AddMobility();
    void AddExposure();

    const std::int8_t* m_board = nullptr;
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

// The searches: one bound from the parent, list order, boards copied at every move.
int MidgameSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int depth,
                  int passed);
int WldSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed);
int ExactSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed);
void KmhOrder(const BookBoard& board, EmptyList& list, const CNimboSearchSettings& settings,
              const NimboProgress& progress = {});
CNimboMove ThinkMove(const BookBoard& board, const EmptyList& list,
                     const CNimboSearchSettings& settings, const NimboProgress& progress = {});

}  // namespace nimbo_literal
