// CSettingsCommands: the command 環境設定, which stops the game, runs the settings sheet on a
// copy of the settings and, on OK, takes the sheet's values, redraws the board in the new
// colours and reads the joseki file again into a new opening book.
#pragma once

#include "book/COpeningTree.h"
#include "controller/CBoardWndState.h"
#include "controller/ICommandHandler.h"
#include "controller/IUiPort.h"
#include "settings/CSettings.h"

class CGameController;

class CSettingsCommands : public ICommandHandler {
public:
    CSettingsCommands(CGameController& game, CBoardWndState& state, IUiPort& port,
                      CSettings& settings, COpeningTree& book)
        : m_game(game), m_state(state), m_port(port), m_settings(settings), m_book(book) {}

    // 環境設定, always enabled: the sheet changes nothing of the game or the record.
    std::vector<CCommandBinding> Commands() override {
        return {{CommandId::Settings, [] { return true; }, [this] { OpenSheet(); }}};
    }

private:
    void OpenSheet();
    CGameController& m_game;
    CBoardWndState& m_state;
    IUiPort& m_port;
    CSettings& m_settings;
    COpeningTree& m_book;
};
