// CGameExchange: games in other programs' texts — GGF files opened and saved, and GGF games,
// board texts and transcripts pasted — and the game information (players, result) that a GGF
// game brings, kept for as long as the record holds that game.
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

    // Opens a GGF file: its one game, or the game chosen among several. Failures are reported
    // and leave the current game as it was.
    void ReadGgf(const std::string& path);
    // The save dialog, then WriteGgf.
    void SaveGgf();
    void WriteGgf(const std::string& path);

    // Clipboard text that is a GGF game, a board text, or a transcript with more than bare
    // moves (numbers, separators, passes, full-width characters): asks, loads it and returns
    // true. false for every other text, which the move-list reading then takes as it always
    // has.
    bool TryPaste(std::string_view clipboard);

    // The record no longer comes from the game loaded last (a record file or move list was
    // read): saving as GGF keeps nothing of it.
    void Forget() { m_loaded = CImportedGame{}; }

private:
    // Replaces the game: the record, the game state, the kept information and the screen.
    void Load(const CImportedGame& game);
    // A pasted text that a format took: asks and loads it, or reports why it cannot be read.
    bool PasteGgf(const CTextRead& read);
    bool PastePosition(const CTextRead& read);  // a GGF board or a board text
    bool PasteMoves(const CTextRead& read);     // a transcript
    void ReportFailure(const CImportFailure& failure);
    // The game to load of one or more: the chooser when there are several; false on cancel.
    // refused: games that could not be read; notRead: games past the most that are read.
    bool Choose(const std::vector<CImportedGame>& games, int refused, int notRead, int& chosen);
    // What a saved game gives of this program: the players' names, the result, the date.
    CGgfOwnGame OwnGame() const;

    CGameController& m_game;
    CBoardWndState& m_state;
    IMessagePort& m_messages;
    IFilePort& m_files;
    IBoardPort& m_board;
    CImportedGame m_loaded;  // the last game loaded from another program's text
};

// The message for a text that could not be read as a game.
std::string ImportFailureText(const CImportFailure& failure);
// "黒 alice, 白 bob, 結果 +18.000": the information present, for lists and questions.
std::string GameInfoText(const CGameInfo& info);

// Today's date as the proposed name of a saved file: "2026-12-19.kif" for "kif".
std::string DatedFileName(std::string_view extension);
