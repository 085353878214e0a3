// CStudyCommands: the joseki search on the host's opening book and the best-move search on a
// fresh player of its own, on the user-interface thread; the complete lookahead and the endgame
// analysis on the exact solver, which runs on a worker thread while the window keeps painting
// and Escape stops it; the evaluation values from the Nimbo library loaded for the command.
#include "controller/CStudyCommands.h"

#include <algorithm>
#include <vector>

#include "analysis/StudyAnalysis.h"
#include "book/BookBoard.h"
#include "controller/CGameController.h"
#include "controller/IllegalMoveText.h"
#include "controller/StudyThreads.h"
#include "model/SquareText.h"
#include "model/UiText.h"
#include "players/CNimboPosState.h"
#include "players/CPlayer.h"
#include "players/PluginContract.h"

namespace {

// The cores the settings allow the study commands, all on one search at a time, so the moves are
// reported in their order. The threads share one table of 2^22 entries (128 MiB) for the whole
// command, so each move's search starts from what the previous moves found.
constexpr int kTableBits = 22;

}  // namespace

std::vector<CCommandBinding> CStudyCommands::Commands() {
    using enum CommandId;
    const auto canPlay = [this] { return SideToMoveCanPlay(); };
    return {
        {JosekiSearch,
         [this] { return !m_settings.JosekiFileName.isEmpty() && SideToMoveCanPlay(); },
         [this] { this->JosekiSearch(); }},
        {BestMove, [this] { return !m_settings.BestFileName.isEmpty() && SideToMoveCanPlay(); },
         [this] { BestMoveSearch(); }},
        {Lookahead, canPlay, [this] { this->Lookahead(); }},
        {EvaluationValues, canPlay, [this] { this->EvaluationValues(); }},
        {EndgameAnalysis,
         [this] { return m_state.Record().IsGameOver() && m_state.Record().Length() > 0; },
         [this] { this->EndgameAnalysis(); }},
    };
}

CStudyHost CStudyCommands::Host(std::atomic<bool>* abort) {
    return CStudyHost(m_status, m_messages, m_work, abort);
}

bool CStudyCommands::SideToMoveCanPlay() const {
    return !m_state.m_setupMode && m_state.Record().HasMove(m_state.m_turn);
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
        m_messages.AppendOutput(UiText("CStudyCommands", "定石探索> 現在の手に定石はありません"));
        m_messages.Ask(UiText("CStudyCommands", "現在の手に定石はありません"), CUiButtons::Ok,
                       CUiIcon::None);
        return;
    }
    // A square the book lists twice (a symmetric position) is written and marked twice.
    std::string line = UiText("CStudyCommands", "定石探索>");
    std::vector<CUiSquare> marks;
    for (int i = 0; i < count; ++i) {
        const CUiSquare square{BookSquareX(moves[i]), BookSquareY(moves[i])};
        line += " " + SquareText(square.x, square.y);
        marks.push_back(square);
    }
    m_messages.AppendOutput(line);
    m_board.Redraw();
    m_board.DrawMarks(marks, m_settings.OtherColor);
}

void CStudyCommands::BestMoveSearch() {
    SettleSideToMove();
    const std::string path = m_settings.BestFileName.toStdString();
    // A player of its own, so the routine is loaded, initialised, asked once and finished
    // whatever the game's players are connected to.
    CPlayer player(m_host.Window(), &m_book, &m_messages);
    if (!player.Connect(path)) {
        m_messages.Ask(path + UiText("CStudyCommands", "の接続に失敗しました"), CUiButtons::Ok,
                       CUiIcon::None);
        return;
    }

    m_status.SetStatusText(player.Name() + UiText("CStudyCommands", " が最善手を探索しています"));
    m_status.SetBusyIcon(true);
    const std::string caption =
        m_board.SwapCaption(UiText("CStudyCommands", "少しお待ちください..."));
    m_status.SetWaitCursor(true);
    player.m_color = m_state.m_turn;
    int x = -1, y = -1;
    // Asked on this thread: nothing else may run while the routine thinks.
    const std::string reply = player.Think(m_state.Record(), x, y);
    m_status.SetWaitCursor(false);
    m_status.SetBusyIcon(false);
    m_board.SwapCaption(caption);
    m_status.SetStatusText("");
    m_state.m_evalValue = SplitReply(reply).value;
    player.Disconnect();

    const CGameRecord& record = m_state.Record();
    const bool onBoard = x >= 1 && x <= 8 && y >= 1 && y <= 8;
    if (!onBoard || !record.CanPut(x, y, m_state.m_turn)) {
        m_messages.Ask(IllegalMoveText(x, y), CUiButtons::Ok, CUiIcon::Error);
        return;
    }
    const std::string found = SquareText(x, y) + UiText("CStudyCommands", " が最善手です");
    m_status.SetStatusText(found);
    m_messages.AppendOutput(UiText("CStudyCommands", "最善手探索> ") + found);
    m_game.MoveKeyCursor(x, y);
    m_board.Redraw();
    // With the keyboard cursor on, its frame already shows the square.
    if (!m_settings.KeyCursor) m_board.DrawMarks({{x, y}}, m_settings.OtherColor);
}

void CStudyCommands::Lookahead() {
    SettleSideToMove();
    m_status.SetBusyIcon(true);
    const std::string caption =
        m_board.SwapCaption(UiText("CStudyCommands", "ESCで完全先読みを中止します"));
    m_status.SetWaitCursor(true);
    m_messages.AppendOutput(UiText("CStudyCommands", "完全先読み>"));
    m_messages.AppendOutput(UiText("CStudyCommands", "先読みを開始しました"));

    CStudySolver solver(StudyThreadCount(m_settings), kTableBits);
    CStudyHost host = Host(&solver.Abort());
    const CGameRecord& record = m_state.Record();
    std::vector<CUiSquareNumber> numbers;
    bool interrupted = false;
    for (int x = 1; x <= 8 && !interrupted; ++x)
        for (int y = 1; y <= 8 && !interrupted; ++y) {
            if (!record.CanPut(x, y, m_state.m_turn)) continue;
            int value = 0;
            if (LookaheadMove(host, solver, ToBookBoard(record.Live()), ToBookSide(m_state.m_turn),
                              x, y, value))
                numbers.push_back({x, y, value});
            else
                interrupted = true;
        }

    m_status.SetBusyIcon(false);
    m_status.SetStatusText(UiText("CStudyCommands", "完全先読みを終了しました"));
    m_board.SwapCaption(caption);
    m_status.SetWaitCursor(false);
    if (interrupted) {
        m_messages.AppendOutput(UiText("CStudyCommands", "先読みを中断しました"));
        return;
    }
    m_messages.AppendOutput(UiText("CStudyCommands", "先読みを終了しました"));
    if (m_settings.Sound) m_messages.Beep();
    // Over the picture as it is: the board is not redrawn first.
    m_board.DrawSquareNumbers(numbers, m_settings.PosStrColor);
}

void CStudyCommands::EvaluationValues() {
    SettleSideToMove();
    // Loaded for this command only, on its own whatever the players hold; only NimboPosState
    // is called.
    CNimboPosState nimbo;
    switch (nimbo.Load(m_host.ProgramDirectory())) {
        case CNimboPosState::CLoad::NotFound:
            m_messages.Ask(
                UiText("CStudyCommands", "必要な DLL ファイル \"Nimbo.rvs\" が見つかりません"),
                CUiButtons::Ok, CUiIcon::None);
            return;
        case CNimboPosState::CLoad::NoExport:
            m_messages.Ask(UiText("CStudyCommands", "最新版の Nimbo.rvs をインストールして下さい"),
                           CUiButtons::Ok, CUiIcon::None);
            return;
        case CNimboPosState::CLoad::Ok:
            break;
    }
    const BookBoard board = ToBookBoard(m_state.Record().Live());
    m_status.SetBusyIcon(true);
    m_status.SetStatusText(UiText("CStudyCommands", "評価値算出中..."));
    const std::string caption =
        m_board.SwapCaption(UiText("CStudyCommands", "少しお待ちください..."));
    m_status.SetWaitCursor(true);
    m_messages.AppendOutput(UiText("CStudyCommands", "評価値算出>"));
    m_messages.AppendOutput(UiText("CStudyCommands", "算出を開始しました"));

    // Each query runs on a worker so the window keeps painting; it cannot be interrupted.
    CStudyHost host = Host(nullptr);
    CEvaluationList list;
    ComputeEvaluations(
        host, board, ToBookSide(m_state.m_turn),
        [&nimbo](const BookBoard& b, int square, int side) { return nimbo.Value(b, square, side); },
        list);

    m_messages.AppendOutput(UiText("CStudyCommands", "算出を終了しました"));
    m_status.SetWaitCursor(false);
    m_status.SetBusyIcon(false);
    m_board.SwapCaption(caption);
    m_status.SetStatusText(UiText("CStudyCommands", "評価値算出を終了しました"));
    nimbo.Unload();
    if (list.count == 0) return;

    const std::vector<int> squares(list.squares.begin(), list.squares.begin() + list.count);
    const std::vector<int> values(list.values.begin(), list.values.begin() + list.count);
    int chosen = 0;
    if (!m_dialogs.EvaluationDialog(squares, values, chosen)) return;
    const int x = BookSquareX(chosen);
    const int y = BookSquareY(chosen);
    // Only a square of the list is played: the dialog cannot name another.
    if (std::find(squares.begin(), squares.end(), chosen) == squares.end()) return;
    m_game.PlayMove(x, y, m_state.m_turn);
    // The side to move after the move (the turn pane shows it), a pass included.
    m_game.UpdateTurn();
    if (m_state.m_playing) {
        // The game goes on from the new position: a computer to move answers now.
        m_game.StopGame();
        m_game.StartGame();
    }
}

void CStudyCommands::EndgameAnalysis() {
    m_messages.ShowOutputWindow();
    m_game.StopGame();
    CGameRecord& record = *m_state.m_pRecord;
    int g = record.Count(BLACK) - record.Count(WHITE);
    m_status.SetBusyIcon(true);
    const std::string caption =
        m_board.SwapCaption(UiText("CStudyCommands", "ESCで終盤解析を終了します"));
    m_status.SetWaitCursor(true);
    m_messages.AppendOutput(UiText("CStudyCommands", "終盤解析>"));
    m_messages.AppendOutput(UiText("CStudyCommands", "解析を開始しました"));

    CStudySolver solver(StudyThreadCount(m_settings), kTableBits);
    CStudyHost host = Host(&solver.Abort());
    bool interrupted = false;
    while (record.GoTo(record.Current() - 1)) {
        const MoveEntry move = record.Move(record.Current());
        m_state.m_turn = move.color;
        m_board.Redraw();
        // The position before the move is shown before it is solved.
        m_status.SetWaitCursor(false);
        m_work.PumpEvents(CUiPump::PaintOnly);
        m_work.RunIdle();
        m_status.SetWaitCursor(true);
        if (!AnalyseMove(host, solver, ToBookBoard(record.Live()), ToBookSide(move.color),
                         record.Current() + 1, move.x, move.y, g)) {
            interrupted = true;
            break;
        }
        if (m_settings.Sound) m_messages.Beep();
    }

    // Stopped by Escape: said as the lookahead says it, before the closing line.
    if (interrupted) m_messages.AppendOutput(UiText("CStudyCommands", "解析を中断しました"));
    m_messages.AppendOutput(UiText("CStudyCommands", "解析を終了しました"));
    m_status.SetBusyIcon(false);
    m_status.SetStatusText(UiText("CStudyCommands", "終盤解析を終了しました"));
    m_board.SwapCaption(caption);
    m_status.SetWaitCursor(false);
}
