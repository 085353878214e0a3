// CStudyCommands: the study commands of the menu 研究 — the joseki search, which lists and
// marks the opening book's moves of the shown position, and the best-move search, which asks
// the plug-in chosen for it once and reports and marks its move.
#pragma once

#include <string>

#include "book/COpeningTree.h"
#include "controller/CBoardWndState.h"
#include "controller/ICommandHandler.h"
#include "controller/IUiPort.h"
#include "settings/CSettings.h"

class CGameController;

class CStudyCommands : public ICommandHandler {
public:
    CStudyCommands(CGameController& game, CBoardWndState& state, IUiPort& port, CSettings& settings,
                   COpeningTree& book)
        : m_game(game), m_state(state), m_port(port), m_settings(settings), m_book(book) {}

    // Only the study commands built so far: an id not owned here stays disabled through the
    // controller. A further study command is one more id in Owns and one more case in each
    // switch of the source.
    bool Owns(CommandId id) const override;
    bool IsEnabled(CommandId id) const override;
    void Execute(CommandId id) override;

private:
    // Every study command works on the position for the side to move, outside setup mode.
    bool SideToMoveCanPlay() const;
    // Outside a game the side to move follows from the record; during one it is the game's.
    void SettleSideToMove();
    void JosekiSearch();
    void BestMoveSearch();

    CGameController& m_game;
    CBoardWndState& m_state;
    IUiPort& m_port;
    CSettings& m_settings;
    COpeningTree& m_book;
};
