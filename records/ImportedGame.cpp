// Replaying and loading games read from other programs' texts.
#include "records/ImportedGame.h"

// Replays moves read from other programs' texts on a board and carries the resulting game into and
// out of a CGameRecord. A replay holds the position, the side expected next, the accepted moves
// and a step count that also includes passes. Loading rebuilds the record from the stored start
// and moves, so passes show only as a change of colour between moves.
CMoveReplay::CMoveReplay(const CBoard& start, int firstColor)
    : m_board(start), m_toMove(firstColor == WHITE ? WHITE : BLACK) {}

// The given colour is not compared with m_toMove, so a move after an unwritten pass is still
// accepted; a refused move leaves list, count and side as they were.
CImportError CMoveReplay::Move(int x, int y, int color) {
    if (x < 1 || x > 8 || y < 1 || y > 8 || !m_board.PutQuiet(x, y, color))
        return CImportError::IllegalMove;
    m_moves.push_back({x, y, color});
    ++m_steps;
    m_toMove = Opponent(color);
    return CImportError::None;
}

CImportError CMoveReplay::MoveInferred(int x, int y) {
    if (x < 1 || x > 8 || y < 1 || y > 8) return CImportError::IllegalMove;
    return Move(x, y, m_board.CanPut(x, y, m_toMove) ? m_toMove : Opponent(m_toMove));
}

// EMPTY stands for the side to move. Passes never enter m_moves.
void CMoveReplay::Pass(int color) {
    if (color == EMPTY) color = m_toMove;
    ++m_steps;
    m_toMove = Opponent(color);
}

void LoadImportedGame(const CImportedGame& game, CGameRecord& record, int& firstColor) {
    if (game.start.Equals(CBoard()))
        record.SetStandardStart();
    else
        record.SetStart(game.start);
    if (game.namesFirstColor) firstColor = game.firstColor;
    // Every move fills an empty square, so a replayed game never holds more than the record.
    for (const MoveEntry& m : game.moves) {
        if (record.Length() >= CGameRecord::kMaxMoves) break;
        record.Append(m.x, m.y, m.color);
    }
    // A negative or refused position falls back to the last move.
    if (game.current < 0 || !record.GoTo(game.current)) record.GoLast();
}

bool RecordHoldsGame(const CGameRecord& record, const CImportedGame& game) {
    if (!record.Start().Equals(game.start) ||
        record.Length() != static_cast<int>(game.moves.size()))
        return false;
    for (int i = 0; i < record.Length(); ++i) {
        const MoveEntry& a = record.Move(i);
        const MoveEntry& b = game.moves[i];
        if (a.x != b.x || a.y != b.y || a.color != b.color) return false;
    }
    return true;
}

CImportedGame GameOfRecord(const CGameRecord& record, int firstColor) {
    CImportedGame game;
    game.start = record.Start();
    game.firstColor = record.IsStandardStart() ? BLACK : firstColor;
    for (int i = 0; i < record.Length(); ++i) game.moves.push_back(record.Move(i));
    return game;
}

std::string PlainLine(std::string_view text, std::size_t limit) {
    std::string line;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        line.push_back(u < 0x20 || u == 0x7f ? ' ' : c);
    }
    if (line.size() > limit) {
        // With limit 256 and a three-byte character at 255 to 257, cut steps from 256 to 255,
        // dropping that character whole.
        std::size_t cut = limit;
        // Step back over UTF-8 continuation bytes so that no character is split.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        line.resize(cut);
    }
    return line;
}
