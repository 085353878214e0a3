// CGameRecord: one game as a start position, up to 64 stored moves and the live board that
// shows the position after the first Current() of them. Not thread-safe.
#pragma once

#include <memory>
#include <string>

#include "model/CBoard.h"

struct MoveEntry {
    int x = 0;
    int y = 0;
    int color = BLACK;
};

class CGameRecord {
public:
    static constexpr int kMaxMoves = 64;

    // The record owns the live board; in the program it is the drawing board of the window.
    explicit CGameRecord(std::unique_ptr<CBoard> live = std::make_unique<CBoard>());
    CGameRecord(const CGameRecord&) = delete;
    CGameRecord& operator=(const CGameRecord&) = delete;

    // Appends the move, then puts it on the live board with its hooks; 0 if illegal.
    int Play(int x, int y, int color);
    // Stores the move at Current() and drops the stored moves after it. No legality or
    // capacity check: callers reading outside input stop at kMaxMoves themselves.
    void Append(int x, int y, int color);
    // Rebuilds the position after n moves by replay; a stored move that is illegal at its
    // turn is skipped. 0 (and no change) when n is outside 0..Length().
    int GoTo(int n);
    int GoFirst() { return GoTo(0); }
    int GoLast() { return GoTo(m_length); }
    int Length() const { return m_length; }
    int Current() const { return m_current; }
    // Any out pointer may be null.
    void GetMove(int i, int* x, int* y, int* color) const;
    const MoveEntry& Move(int i) const { return m_moves[i]; }

    void Clear();
    void SetStart(const CBoard& board);
    void SetStandardStart();
    // Replaces the live position only; the moves stay.
    void SetLive(const CBoard& board);
    const CBoard& Start() const { return m_start; }
    // 1 when the start position is the standard one.
    int IsStandardStart() const;
    CBoard& Live() { return *m_pLive; }
    const CBoard& Live() const { return *m_pLive; }

    // "F5D6C3": the applied moves in upper case, NUL-terminated; out needs 2 * Current() + 1
    // bytes (129 for a full record).
    void MovesText(char* out) const;
    std::string MovesText() const;

    int Get(int x, int y) const { return m_pLive->Get(x, y); }
    int CanPut(int x, int y, int color) const { return m_pLive->CanPut(x, y, color); }
    int HasMove(int color) const { return m_pLive->HasMove(color); }
    int Count(int value) const { return m_pLive->Count(value); }
    int IsGameOver() const { return m_pLive->IsGameOver(); }

private:
    std::unique_ptr<CBoard> m_pLive;
    CBoard m_start;
    MoveEntry m_moves[kMaxMoves];
    int m_length = 0;
    int m_current = 0;
};

// The side to move: after the last applied move by c the opponent of c if it can move,
// else c; at the start BLACK on the standard position, else firstColor; finally, a side
// without a legal move yields to its opponent.
int SideToMove(const CGameRecord& record, int firstColor);
