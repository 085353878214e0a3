// CPlaybackCommands: record playback — the record's moves shown again one by one from the
// first move or the current position, until the end or Escape.
#pragma once

#include "controller/CBoardWndState.h"
#include "controller/ICommandHandler.h"
#include "controller/IUiPort.h"
#include "settings/CSettings.h"

class CGameController;

class CPlaybackCommands : public ICommandHandler {
public:
    CPlaybackCommands(CGameController& game, CBoardWndState& state, IUiPort& port,
                      CSettings& settings)
        : m_game(game), m_state(state), m_port(port), m_settings(settings) {}

    std::vector<CCommandBinding> Commands() override;

private:
    void PlayRecord();

    CGameController& m_game;
    CBoardWndState& m_state;
    IUiPort& m_port;
    CSettings& m_settings;
    int m_playStartChoice = 0;  // the playback dialog's start choice of this run
};
