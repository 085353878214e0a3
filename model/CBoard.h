// CBoard: the program's board and the move rules (legality, turning order, passes, game end).
// A plain value type; not thread-safe. Subclasses observe moves through the three hooks.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Position.h"
#include "model/Colors.h"

class CBoard {
public:
    CBoard();
    CBoard(const CBoard&) = default;
    CBoard& operator=(const CBoard&) = default;
    virtual ~CBoard() = default;

    // Hooks called by Put only. Each cell is written before the hook for it runs.
    virtual void OnPut(int x, int y, int color);
    virtual void OnFlip(int x, int y, int color);
    virtual void OnMoveDone();

    void SetStartPosition();
    // All 100 cells, frame included; no hook.
    void CopyFrom(const CBoard& other);
    void Set(int x, int y, int value) { cells[x * 10 + y] = value; }
    int Get(int x, int y) const { return cells[x * 10 + y]; }

    int CanPut(int x, int y, int color) const;
    int Put(int x, int y, int color);
    int PutQuiet(int x, int y, int color);
    int HasMove(int color) const;
    int Count(int value) const;
    int IsGameOver() const;
    // The 64 playable squares only; the frame is not compared.
    int Equals(const CBoard& other) const;

    // Column-major 10 x 10 grid: cell (x, y) is element x * 10 + y; x or y of 0 or 9 is the frame.
    std::array<std::int32_t, 100> cells;

private:
    // The discs a move of `color` on (x, y) turns; 0 when it is not a legal move.
    std::uint64_t CanPutFlips(int x, int y, int color) const;
    template <bool kHooks>
    int PutImpl(int x, int y, int color);
};

// The 64 squares as bitboards, and back (the frame is left alone); the one conversion between
// the program's board and the position layer (engine/Layouts.h).
orvalis::engine::CBlackWhite DiscsOf(const CBoard& board);
void SetDiscs(CBoard& board, const orvalis::engine::CBlackWhite& discs);
