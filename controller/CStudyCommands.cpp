// CStudyCommands: the joseki search on the host's opening book and the best-move search on a
// fresh player of its own, on the user-interface thread; the complete lookahead and the endgame
// analysis on the exact solver, which runs on a worker thread while the window keeps painting
// and Escape stops it; the evaluation values from the Nimbo library loaded for the command.
#include "controller/CStudyCommands.h"

#include <algorithm>
#include <thread>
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

// The study tools' texts go to the status pane and the output window; their long work runs on a
// worker thread while the window keeps painting and takes no input but Escape, which sets the
// abort flag when there is one.
class CPortStudyHost : public IStudyHost {
public:
    CPortStudyHost(IUiPort& port, std::atomic<bool>* abort) : m_port(port), m_abort(abort) {}
    void Status(const std::string& text) override { m_port.SetStatusText(text); }
    void Output(const std::string& text) override { m_port.AppendOutput(text); }
    void Run(const std::function<void()>& work) override {
        std::atomic<bool> finished{false};
        std::thread worker([&] {
            work();
            finished = true;
            m_port.WakeWaiter();
        });
        if (m_abort)
            m_port.WaitForWorkerOrEscape(finished, *m_abort);
        else
            m_port.WaitForWorker(finished);
        worker.join();
    }

private:
    IUiPort& m_port;
    std::atomic<bool>* m_abort;
};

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
        m_port.AppendOutput(UiText("CStudyCommands", "定石探索> 現在の手に定石はありません"));
        m_port.Ask(UiText("CStudyCommands", "現在の手に定石はありません"), CUiButtons::Ok,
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
        m_port.Ask(path + UiText("CStudyCommands", "の接続に失敗しました"), CUiButtons::Ok,
                   CUiIcon::None);
        return;
    }

    m_port.SetStatusText(player.Name() + UiText("CStudyCommands", " が最善手を探索しています"));
    m_port.SetBusyIcon(true);
    const std::string caption =
        m_port.SwapCaption(UiText("CStudyCommands", "少しお待ちください..."));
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
    const std::string found = SquareText(x, y) + UiText("CStudyCommands", " が最善手です");
    m_port.SetStatusText(found);
    m_port.AppendOutput(UiText("CStudyCommands", "最善手探索> ") + found);
    m_game.MoveKeyCursor(x, y);
    m_port.Redraw();
    // With the keyboard cursor on, its frame already shows the square.
    if (!m_settings.KeyCursor) m_port.DrawMarks({{x, y}}, m_settings.OtherColor);
}

void CStudyCommands::Lookahead() {
    SettleSideToMove();
    m_port.SetBusyIcon(true);
    const std::string caption =
        m_port.SwapCaption(UiText("CStudyCommands", "ESCで完全先読みを中止します"));
    m_port.SetWaitCursor(true);
    m_port.AppendOutput(UiText("CStudyCommands", "完全先読み>"));
    m_port.AppendOutput(UiText("CStudyCommands", "先読みを開始しました"));

    CStudySolver solver(StudyThreadCount(m_settings), kTableBits);
    CPortStudyHost host(m_port, &solver.Abort());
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

    m_port.SetBusyIcon(false);
    m_port.SetStatusText(UiText("CStudyCommands", "完全先読みを終了しました"));
    m_port.SwapCaption(caption);
    m_port.SetWaitCursor(false);
    if (interrupted) {
        m_port.AppendOutput(UiText("CStudyCommands", "先読みを中断しました"));
        return;
    }
    m_port.AppendOutput(UiText("CStudyCommands", "先読みを終了しました"));
    if (m_settings.Sound) m_port.Beep();
    // Over the picture as it is: the board is not redrawn first.
    m_port.DrawSquareNumbers(numbers, m_settings.PosStrColor);
}

void CStudyCommands::EvaluationValues() {
    SettleSideToMove();
    // Loaded for this command only, on its own whatever the players hold; only NimboPosState
    // is called.
    CNimboPosState nimbo;
    switch (nimbo.Load(m_port.ProgramDirectory())) {
        case CNimboPosState::CLoad::NotFound:
            m_port.Ask(
                UiText("CStudyCommands", "必要な DLL ファイル \"Nimbo.rvs\" が見つかりません"),
                CUiButtons::Ok, CUiIcon::None);
            return;
        case CNimboPosState::CLoad::NoExport:
            m_port.Ask(UiText("CStudyCommands", "最新版の Nimbo.rvs をインストールして下さい"),
                       CUiButtons::Ok, CUiIcon::None);
            return;
        case CNimboPosState::CLoad::Ok:
            break;
    }
    const BookBoard board = ToBookBoard(m_state.Record().Live());
    m_port.SetBusyIcon(true);
    m_port.SetStatusText(UiText("CStudyCommands", "評価値算出中..."));
    const std::string caption =
        m_port.SwapCaption(UiText("CStudyCommands", "少しお待ちください..."));
    m_port.SetWaitCursor(true);
    m_port.AppendOutput(UiText("CStudyCommands", "評価値算出>"));
    m_port.AppendOutput(UiText("CStudyCommands", "算出を開始しました"));

    // Each query runs on a worker so the window keeps painting; it cannot be interrupted.
    CPortStudyHost host(m_port, nullptr);
    CEvaluationList list;
    ComputeEvaluations(
        host, board, ToBookSide(m_state.m_turn),
        [&nimbo](const BookBoard& b, int square, int side) { return nimbo.Value(b, square, side); },
        list);

    m_port.AppendOutput(UiText("CStudyCommands", "算出を終了しました"));
    m_port.SetWaitCursor(false);
    m_port.SetBusyIcon(false);
    m_port.SwapCaption(caption);
    m_port.SetStatusText(UiText("CStudyCommands", "評価値算出を終了しました"));
    nimbo.Unload();
    if (list.count == 0) return;

    const std::vector<int> squares(list.squares.begin(), list.squares.begin() + list.count);
    const std::vector<int> values(list.values.begin(), list.values.begin() + list.count);
    int chosen = 0;
    if (!m_port.EvaluationDialog(squares, values, chosen)) return;
    const int x = BookSquareX(chosen);
    const int y = BookSquareY(chosen);
    // Only a square of the list is played: the dialog cannot name another.
    if (std::find(squares.begin(), squares.end(), chosen) == squares.end()) return;
    m_game.PlayMove(x, y, m_state.m_turn);
    if (m_state.m_playing) {
        // The game goes on from the new position: a computer to move answers now.
        m_game.StopGame();
        m_game.StartGame();
    }
}

void CStudyCommands::EndgameAnalysis() {
    m_port.ShowOutputWindow();
    m_game.StopGame();
    CGameRecord& record = *m_state.m_pRecord;
    int g = record.Count(BLACK) - record.Count(WHITE);
    m_port.SetBusyIcon(true);
    const std::string caption =
        m_port.SwapCaption(UiText("CStudyCommands", "ESCで終盤解析を終了します"));
    m_port.SetWaitCursor(true);
    m_port.AppendOutput(UiText("CStudyCommands", "終盤解析>"));
    m_port.AppendOutput(UiText("CStudyCommands", "解析を開始しました"));

    CStudySolver solver(StudyThreadCount(m_settings), kTableBits);
    CPortStudyHost host(m_port, &solver.Abort());
    while (record.GoTo(record.Current() - 1)) {
        const MoveEntry move = record.Move(record.Current());
        m_state.m_turn = move.color;
        m_port.Redraw();
        // The position before the move is shown before it is solved.
        m_port.SetWaitCursor(false);
        m_port.PumpEvents(CUiPump::PaintOnly);
        m_port.RunIdle();
        m_port.SetWaitCursor(true);
        if (!AnalyseMove(host, solver, ToBookBoard(record.Live()), ToBookSide(move.color),
                         record.Current() + 1, move.x, move.y, g))
            break;
        if (m_settings.Sound) m_port.Beep();
    }

    m_port.AppendOutput(UiText("CStudyCommands", "解析を終了しました"));
    m_port.SetBusyIcon(false);
    m_port.SetStatusText(UiText("CStudyCommands", "終盤解析を終了しました"));
    m_port.SwapCaption(caption);
    m_port.SetWaitCursor(false);
}
