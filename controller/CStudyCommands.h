// CStudyCommands: the study commands of the menu 研究 — the joseki search, which lists and
// marks the opening book's moves of the shown position; the best-move search, which asks the
// plug-in chosen for it once and reports and marks its move; the complete lookahead, which
// solves every legal move exactly and writes the values into the squares; the evaluation
// values, which lists Nimbo's value of every legal move and plays the one chosen; and the
// endgame analysis, which walks a finished game back and checks every move exactly.
#pragma once

#include <atomic>
#include <string>

#include "book/COpeningTree.h"
#include "controller/CBoardWndState.h"
#include "controller/CStudyHost.h"
#include "controller/IBoardPort.h"
#include "controller/ICommandHandler.h"
#include "controller/IDialogPort.h"
#include "controller/IHostPort.h"
#include "controller/ILongWorkPort.h"
#include "controller/IMessagePort.h"
#include "controller/IStatusPort.h"
#include "settings/CSettings.h"

class CGameController;

class CStudyCommands : public ICommandHandler {
public:
    CStudyCommands(CGameController& game, CBoardWndState& state, IMessagePort& messages,
                   IStatusPort& status, IBoardPort& board, ILongWorkPort& work,
                   IDialogPort& dialogs, IHostPort& host, CSettings& settings, COpeningTree& book)
        : m_game(game),
          m_state(state),
          m_messages(messages),
          m_status(status),
          m_board(board),
          m_work(work),
          m_dialogs(dialogs),
          m_host(host),
          m_settings(settings),
          m_book(book) {}

    std::vector<CCommandBinding> Commands() override;

private:
    // Every study command works on the position for the side to move, outside setup mode.
    bool SideToMoveCanPlay() const;
    // Outside a game the side to move follows from the record; during one it is the game's.
    void SettleSideToMove();
    void JosekiSearch();
    void BestMoveSearch();
    void Lookahead();
    void EvaluationValues();
    void EndgameAnalysis();
    // The study tools' host on these ports; Escape sets `abort` when there is one.
    CStudyHost Host(std::atomic<bool>* abort);

    CGameController& m_game;
    CBoardWndState& m_state;
    IMessagePort& m_messages;
    IStatusPort& m_status;
    IBoardPort& m_board;
    ILongWorkPort& m_work;
    IDialogPort& m_dialogs;
    IHostPort& m_host;
    CSettings& m_settings;
    COpeningTree& m_book;
};
