// CSettingsCommands: the command 環境設定, which stops the game, runs the settings sheet on a
// copy of the settings and, on OK, takes the sheet's values, redraws the board in the new
// colours and reads the joseki file again into a new opening book.
#pragma once

#include "book/COpeningTree.h"
#include "controller/CBoardWndState.h"
#include "controller/IBoardPort.h"
#include "controller/ICommandHandler.h"
#include "controller/IDialogPort.h"
#include "controller/IMessagePort.h"
#include "settings/CSettings.h"

class CGameController;

class CSettingsCommands : public ICommandHandler {
public:
    CSettingsCommands(CGameController& game, CBoardWndState& state, IMessagePort& messages,
                      IBoardPort& board, IDialogPort& dialogs, CSettings& settings,
                      COpeningTree& book)
        : m_game(game),
          m_state(state),
          m_messages(messages),
          m_board(board),
          m_dialogs(dialogs),
          m_settings(settings),
          m_book(book) {}

    // 環境設定, always enabled: the sheet changes nothing of the game or the record.
    std::vector<CCommandBinding> Commands() override {
        return {{CommandId::Settings, [] { return true; }, [this] { OpenSheet(); }}};
    }

private:
    void OpenSheet();
    CGameController& m_game;
    CBoardWndState& m_state;
    IMessagePort& m_messages;
    IBoardPort& m_board;
    IDialogPort& m_dialogs;
    CSettings& m_settings;
    COpeningTree& m_book;
};
