// A game read from a record file, a move list or another program's text (a GGF game, a
// transcript, a board text) before it replaces the record, with the game information it
// carried and the failure that stopped it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/CGameRecord.h"

// The information a GGF game keeps beside its moves, as read (GGF's escapes undone).
struct CGameInfo {
    std::string black;   // PB
    std::string white;   // PW
    std::string result;  // RE, from black's point of view ("+12.000", "-2.00:r")
    std::string date;    // DT
    std::string time;    // TI
    bool Empty() const {
        return black.empty() && white.empty() && result.empty() && date.empty() && time.empty();
    }
    bool operator==(const CGameInfo&) const = default;
};

struct CImportedGame {
    CBoard start;            // the standard start unless the text set one up
    int firstColor = BLACK;  // the side to move at the start
    std::vector<MoveEntry> moves;
    CGameInfo info;
    // A GGF game's own text, "(;" to ";)", so that saving it again keeps every property and
    // every move's fields; empty for the other texts.
    std::string ggf;
    // The number of moves shown once loaded; -1 for all of them.
    int current = -1;
    // false when the text names no side to move first (the move list, a record file from the
    // standard start): the first colour chosen before stays.
    bool namesFirstColor = true;
    // What the record file's reader could not keep and loads without: a move that failed
    // (the game is then the standard start without moves) and a shown move past the moves
    // (the game is then shown at its last). The user is told once the game is loaded.
    bool movesLeftOut = false;
    bool currentLeftOut = false;
};

// Why a text could not be read as a game; the caller words the message.
enum class CImportError {
    None,
    NoGame,        // no "(;" opens a game
    Unterminated,  // a game or a property value is not closed
    Syntax,        // a character that has no place between properties
    NotOthello,    // GM missing or not Othello
    BoardSize,     // a board other than 8 x 8
    AntiGame,      // a game the side with fewer discs wins (GGF type "8a")
    BadBoard,      // the start position cannot be read
    BadMove,       // a move that is no square and no pass
    IllegalMove,   // a square the side cannot play
    TooLarge,      // more text than is read
    TooManyMoves,  // more moves and passes than a game can hold
};

struct CImportFailure {
    CImportError error = CImportError::None;
    int game = 0;       // the game's number in its file, from 1 (0: the text held one)
    int move = 0;       // the move's number, passes counted, from 1 (0: not a move's fault)
    std::string token;  // the move or value that failed, cut to a few characters
    explicit operator bool() const { return error != CImportError::None; }
};

inline CImportFailure ImportFailure(CImportError error, std::string token = {}, int move = 0) {
    CImportFailure failure;
    failure.error = error;
    failure.move = move;
    failure.token = std::move(token);
    return failure;
}

// Replays moves on a board from a start position, keeping the side to move. As in the record
// file and the move list, a side's pass is taken from what follows, not checked against the
// position: a move of the side not expected, a written pass, or (MoveInferred) a move the
// side expected cannot play. Only a move that is illegal for its side fails.
class CMoveReplay {
public:
    CMoveReplay(const CBoard& start, int firstColor);

    // A move of `color`, whichever side was expected.
    CImportError Move(int x, int y, int color);
    // A move of the side expected if it can play it, else of the other side.
    CImportError MoveInferred(int x, int y);
    // A pass of `color`, or of the side expected when `color` is EMPTY.
    void Pass(int color = EMPTY);

    const std::vector<MoveEntry>& Moves() const { return m_moves; }
    // Moves and passes so far.
    int Steps() const { return m_steps; }

private:
    CBoard m_board;
    int m_toMove;
    int m_steps = 0;
    std::vector<MoveEntry> m_moves;
};

// The game into the record: its start (the standard start when it equals it), its moves, shown
// at `current` (the last one for -1). firstColor is set from the game when it names one.
void LoadImportedGame(const CImportedGame& game, CGameRecord& record, int& firstColor);
// The record holds exactly the start and moves of `game` (the applied index aside).
bool RecordHoldsGame(const CGameRecord& record, const CImportedGame& game);
// The record's start, first colour and stored moves as an imported game without information.
CImportedGame GameOfRecord(const CGameRecord& record, int firstColor);

// Outside text made fit to show on one line: control characters become blanks and the text is
// cut to `limit` bytes without splitting a UTF-8 sequence.
std::string PlainLine(std::string_view text, std::size_t limit = 80);
