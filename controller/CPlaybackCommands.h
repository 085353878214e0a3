// CPlaybackCommands: record playback — the record's moves shown again one by one from the
// first move or the current position, until the end or Escape.
#pragma once

#include "controller/CBoardWndState.h"
#include "controller/IBoardPort.h"
#include "controller/ICommandHandler.h"
#include "controller/IDialogPort.h"
#include "controller/ILongWorkPort.h"
#include "controller/IMessagePort.h"
#include "controller/IStatusPort.h"
#include "settings/CSettings.h"

class CGameController;

class CPlaybackCommands : public ICommandHandler {
public:
    CPlaybackCommands(CGameController& game, CBoardWndState& state, IMessagePort& messages,
                      IStatusPort& status, IBoardPort& board, ILongWorkPort& work,
                      IDialogPort& dialogs, CSettings& settings)
        : m_game(game),
          m_state(state),
          m_messages(messages),
          m_status(status),
          m_board(board),
          m_work(work),
          m_dialogs(dialogs),
          m_settings(settings) {}

    std::vector<CCommandBinding> Commands() override;

private:
    void PlayRecord();

    CGameController& m_game;
    CBoardWndState& m_state;
    IMessagePort& m_messages;
    IStatusPort& m_status;
    IBoardPort& m_board;
    ILongWorkPort& m_work;
    IDialogPort& m_dialogs;
    CSettings& m_settings;
    int m_playStartChoice = 0;  // the playback dialog's start choice of this run
};
