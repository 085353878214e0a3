// CStudyCommands: the joseki search on the host's opening book and the best-move search on a
// fresh player of its own, both on the user-interface thread and neither touching the record.
#include "controller/CStudyCommands.h"

#include <vector>

#include "book/BookBoard.h"
#include "controller/CGameController.h"
#include "controller/IllegalMoveText.h"
#include "model/SquareText.h"
#include "players/CPlayer.h"
#include "players/PluginContract.h"

bool CStudyCommands::Owns(CommandId id) const {
    return id == CommandId::JosekiSearch || id == CommandId::BestMove;
}

bool CStudyCommands::SideToMoveCanPlay() const {
    return !m_state.m_setupMode && m_state.Record().HasMove(m_state.m_turn);
}

bool CStudyCommands::IsEnabled(CommandId id) const {
    switch (id) {
        case CommandId::JosekiSearch:
            return !m_settings.JosekiFileName.isEmpty() && SideToMoveCanPlay();
        case CommandId::BestMove:
            return !m_settings.BestFileName.isEmpty() && SideToMoveCanPlay();
        default:
            return false;
    }
}

void CStudyCommands::Execute(CommandId id) {
    switch (id) {
        case CommandId::JosekiSearch:
            JosekiSearch();
            break;
        case CommandId::BestMove:
            BestMoveSearch();
            break;
        default:
            break;
    }
}

void CStudyCommands::SettleSideToMove() {
    if (!m_state.m_playing) m_game.UpdateTurn();
}

void CStudyCommands::JosekiSearch() {
    SettleSideToMove();
    const int* moves = nullptr;
    int count = 0;
    m_book.ListMoves(ToBookBoard(m_state.Record().Live()), ToBookSide(m_state.m_turn), moves,
                     count);
    if (count == 0) {
        m_port.AppendOutput("定石探索> 現在の手に定石はありません");
        m_port.Ask("現在の手に定石はありません", CUiButtons::Ok, CUiIcon::None);
        return;
    }
    // A square the book lists twice (a symmetric position) is written and marked twice.
    std::string line = "定石探索>";
    std::vector<CUiSquare> marks;
    for (int i = 0; i < count; ++i) {
        const CUiSquare square{BookSquareX(moves[i]), BookSquareY(moves[i])};
        line += " " + SquareText(square.x, square.y);
        marks.push_back(square);
    }
    m_port.AppendOutput(line);
    m_port.Redraw();
    m_port.DrawMarks(marks, m_settings.OtherColor);
}

void CStudyCommands::BestMoveSearch() {
    SettleSideToMove();
    const std::string path = m_settings.BestFileName.toStdString();
    // A player of its own, so the routine is loaded, initialised, asked once and finished
    // whatever the game's players are connected to.
    CPlayer player(m_port.Window(), &m_book, &m_port);
    if (!player.Connect(path)) {
        m_port.Ask(path + "の接続に失敗しました", CUiButtons::Ok, CUiIcon::None);
        return;
    }

    m_port.SetStatusText(player.Name() + " が最善手を探索しています");
    m_port.SetBusyIcon(true);
    const std::string caption = m_port.SwapCaption("少しお待ちください...");
    m_port.SetWaitCursor(true);
    player.m_color = m_state.m_turn;
    int x = -1, y = -1;
    // Asked on this thread: nothing else may run while the routine thinks.
    const std::string reply = player.Think(m_state.Record(), x, y);
    m_port.SetWaitCursor(false);
    m_port.SetBusyIcon(false);
    m_port.SwapCaption(caption);
    m_port.SetStatusText("");
    m_state.m_evalValue = SplitReply(reply).value;
    player.Disconnect();

    const CGameRecord& record = m_state.Record();
    const bool onBoard = x >= 1 && x <= 8 && y >= 1 && y <= 8;
    if (!onBoard || !record.CanPut(x, y, m_state.m_turn)) {
        m_port.Ask(IllegalMoveText(x, y), CUiButtons::Ok, CUiIcon::Error);
        return;
    }
    const std::string found = SquareText(x, y) + " が最善手です";
    m_port.SetStatusText(found);
    m_port.AppendOutput("最善手探索> " + found);
    m_game.MoveKeyCursor(x, y);
    m_port.Redraw();
    // With the keyboard cursor on, its frame already shows the square.
    if (!m_settings.KeyCursor) m_port.DrawMarks({{x, y}}, m_settings.OtherColor);
}
