// CRecordCommands: the commands that move through the record or edit its start — navigation,
// taking back to the previous own move, board reset, the first colour, board-setup mode and
// its transforms — with their enabling and check rules.
#pragma once

#include "controller/CBoardWndState.h"
#include "controller/ICommandHandler.h"
#include "controller/IUiPort.h"
#include "model/CBoard.h"

class CGameController;

class CRecordCommands : public ICommandHandler {
public:
    CRecordCommands(CGameController& game, CBoardWndState& state, IUiPort& port)
        : m_game(game), m_state(state), m_port(port) {}

    bool Owns(CommandId id) const override;
    bool IsEnabled(CommandId id) const override;
    bool IsChecked(CommandId id) const override;
    void Execute(CommandId id) override;

private:
    // Shows the position the record moved to; nothing when it could not move.
    void Navigated(int moved);
    void BackToPreviousOwnMove();
    void ToggleSetupMode();
    void Transform(void (*transform)(CBoard&));

    CGameController& m_game;
    CBoardWndState& m_state;
    IUiPort& m_port;
    CBoard m_setupSnapshot;  // the live board when setup mode was switched on
};
