// CRecordCommands: the commands that move through the record or edit its start — navigation,
// taking back to the previous own move, board reset, the first colour, board-setup mode and
// its transforms — with their enabling and check rules.
#pragma once

#include "controller/CBoardWndState.h"
#include "controller/IBoardPort.h"
#include "controller/ICommandHandler.h"
#include "controller/IMessagePort.h"
#include "model/CBoard.h"

class CGameController;

class CRecordCommands : public ICommandHandler {
public:
    CRecordCommands(CGameController& game, CBoardWndState& state, IMessagePort& messages,
                    IBoardPort& board)
        : m_game(game), m_state(state), m_messages(messages), m_board(board) {}

    std::vector<CCommandBinding> Commands() override;

private:
    CGameRecord& Record() { return *m_state.m_pRecord; }
    bool InSetup() const { return m_state.m_setupMode != 0; }
    bool CanGoBack() const;
    bool CanGoForward() const;
    bool CanChooseFirstColor() const;
    // The first colour is the player's choice (setup mode or a set-up start).
    bool OwnFirstColor() const;
    void ResetBoard();
    // Shows the position the record moved to; nothing when it could not move.
    void Navigated(int moved);
    void BackToPreviousOwnMove();
    void ToggleSetupMode();
    void Transform(void (*transform)(CBoard&));

    CGameController& m_game;
    CBoardWndState& m_state;
    IMessagePort& m_messages;
    IBoardPort& m_board;
    CBoard m_setupSnapshot;  // the live board when setup mode was switched on
};
