// CGameRecord: the move list and its replay onto the live board.
#include "model/CGameRecord.h"

#include <cassert>

#include "model/SquareText.h"

// Keeps one game as a start position plus a move list, with the live board derived from both. Play
// tests the live board and appends, GoTo rebuilds the board from the start, and the setters of the
// start all pass through Clear, which empties the list and resets the board.
CGameRecord::CGameRecord(std::unique_ptr<CBoard> live) : m_pLive(std::move(live)) {
    assert(m_pLive);
    Clear();
}

int CGameRecord::Play(int x, int y, int color) {
    if (!m_pLive->CanPut(x, y, color)) return 0;
    // Append first, so that the live board's hooks already see the new entry.
    Append(x, y, color);
    m_pLive->Put(x, y, color);
    return 1;
}

void CGameRecord::Append(int x, int y, int color) {
    assert(m_current < kMaxMoves);
    // After GoTo(4) in a game of 10 moves, this overwrites entry 4 and the length becomes 5, so
    // the old continuation is gone.
    m_moves[m_current] = MoveEntry{x, y, color};
    ++m_current;
    m_length = m_current;
}

int CGameRecord::GoTo(int n) {
    if (n < 0 || n > m_length) return 0;
    // m_length stays as it is, so the moves after n can still be reached by a later GoTo.
    m_current = n;
    m_pLive->CopyFrom(m_start);
    for (int i = 0; i < n; ++i) m_pLive->PutQuiet(m_moves[i].x, m_moves[i].y, m_moves[i].color);
    return 1;
}

void CGameRecord::GetMove(int i, int* x, int* y, int* color) const {
    if (x) *x = m_moves[i].x;
    if (y) *y = m_moves[i].y;
    if (color) *color = m_moves[i].color;
}

void CGameRecord::Clear() {
    m_current = 0;
    m_length = 0;
    m_pLive->CopyFrom(m_start);
}

void CGameRecord::SetStart(const CBoard& board) {
    m_start.CopyFrom(board);
    Clear();
}

void CGameRecord::SetStandardStart() {
    m_start.SetStartPosition();
    Clear();
}

void CGameRecord::SetLive(const CBoard& board) {
    m_pLive->CopyFrom(board);
}

int CGameRecord::IsStandardStart() const {
    // A default-constructed board serves as the standard position.
    return m_start.Equals(CBoard());
}

void CGameRecord::MovesText(char* out) const {
    for (int i = 0; i < m_current; ++i) {
        *out++ = ColumnLetterUpper(m_moves[i].x);
        *out++ = RowDigit(m_moves[i].y);
    }
    *out = '\0';
}

std::string CGameRecord::MovesText() const {
    char text[2 * kMaxMoves + 1];
    MovesText(text);
    return text;
}

int SideToMove(const CGameRecord& record, int firstColor) {
    int side;
    if (record.Current() == 0) {
        side = record.IsStandardStart() ? BLACK : firstColor;
    } else {
        const int c = record.Move(record.Current() - 1).color;
        side = record.HasMove(c) ? Opponent(c) : c;
    }
    // The swap is not tested again: when neither side can move, a color still comes back, so the
    // end of the game needs its own test.
    if (!record.HasMove(side)) side = Opponent(side);
    return side;
}
