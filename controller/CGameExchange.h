// CGameExchange: the record in the formats of the table — files opened and saved, texts
// pasted and copied — with the one place where a game read replaces the record, and the game
// information (players, result) that a GGF game brings, kept for as long as the record holds
// that game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controller/CBoardWndState.h"
#include "controller/IBoardPort.h"
#include "controller/IFilePort.h"
#include "controller/IMessagePort.h"
#include "records/GgfFile.h"
#include "records/ImportedGame.h"
#include "records/RecordFormats.h"

class CGameController;

class CGameExchange {
public:
    CGameExchange(CGameController& game, CBoardWndState& state, IMessagePort& messages,
                  IFilePort& files, IBoardPort& board)
        : m_game(game), m_state(state), m_messages(messages), m_files(files), m_board(board) {}

    // Opens a file in the format its name gives (FormatOfPath): its one game, or the game
    // chosen among several. A file that cannot be opened or holds no game that can be read is
    // reported and leaves the current game as it was.
    void ReadFile(const std::string& path);
    // The record in `format` into the file at path; a failure is reported (false). A record
    // saved holds nothing to lose.
    bool WriteFile(const IRecordFormat& format, const std::string& path);
    // The record in `format` as a text (for the clipboard).
    std::string WriteText(const IRecordFormat& format) const;
    // The save dialog for GGF, then WriteFile.
    void SaveGgf();

    // Clipboard text, tried in the formats of the table in their order (a GGF game or board,
    // a board text, a transcript with more than bare moves; any other text as a move list):
    // asks, then loads it or reports why it cannot be read.
    void Paste(std::string_view clipboard);

private:
    // Replaces the game: the record, the game state, the kept information and the screen,
    // once a changed record was offered for saving (ConfirmDiscard); false when the user kept
    // the record. fromFile: the game is that of a file, so it holds nothing to lose.
    bool Load(const CImportedGame& game, bool fromFile = false);
    // Asks `question` and loads the game if the user agrees.
    void LoadIfAgreed(const CImportedGame& game, const std::string& question);
    // A pasted text that a format took: asks and loads it, or reports why it cannot be read.
    void PasteGgf(const CTextRead& read);
    void PastePosition(const CTextRead& read);  // a GGF board or a board text
    void PasteMoves(const CTextRead& read);     // a transcript
    void PasteMoveList(const IRecordFormat& moveList, std::string_view clipboard);
    void ReportFailure(const CImportFailure& failure);
    // The game to load of one or more: the chooser when there are several; false on cancel.
    // refused: games that could not be read; notRead: games past the most that are read.
    bool Choose(const std::vector<CImportedGame>& games, int refused, int notRead, int& chosen);
    // What a saved game gives of this program: the players' names, the result, the date.
    CGgfOwnGame OwnGame() const;
    CRecordToWrite ToWrite() const;

    CGameController& m_game;
    CBoardWndState& m_state;
    IMessagePort& m_messages;
    IFilePort& m_files;
    IBoardPort& m_board;
    CImportedGame m_loaded;  // the game loaded last
};

// The message for a text that could not be read as a game.
std::string ImportFailureText(const CImportFailure& failure);
// "黒 alice, 白 bob, 結果 +18.000": the information present, for lists and questions.
std::string GameInfoText(const CGameInfo& info);

// Today's date as the proposed name of a saved file: "2026-12-19.kif" for "kif".
std::string DatedFileName(std::string_view extension);
