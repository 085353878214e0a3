// CPlaybackCommands: the playback loop, a modal loop on the user-interface thread that polls
// the Escape key between moves.
#include "controller/CPlaybackCommands.h"

#include "controller/CGameController.h"
#include "model/Colors.h"
#include "model/SquareText.h"
#include "model/UiText.h"

// Replays a stored game by emptying the record and putting its moves back one at a time.
// PlayRecord copies every entry aside, restores those before the start point, sends the following
// ones through the game controller with a delay, and finally appends whatever was not shown. While
// the loop runs, the record lacks the moves still to come, so between moves only PaintOnly events
// are pumped.
std::vector<CCommandBinding> CPlaybackCommands::Commands() {
    return {
        {CommandId::PlayRecord,
         [this] { return !m_state.m_setupMode && m_state.Record().Length() > 0; },
         [this] { PlayRecord(); }},
    };
}

void CPlaybackCommands::PlayRecord() {
    int choice = m_playStartChoice;
    int interval = m_settings.PlayRecordDelay;
    // The dialog works on local copies, so cancelling leaves the settings, the remembered start
    // choice and a running game as they were.
    if (!m_dialogs.PlayRecordDialog(choice, interval)) return;
    m_settings.PlayRecordDelay = interval;
    m_playStartChoice = choice;
    m_state.m_playing = 0;

    CGameRecord& r = *m_state.m_pRecord;
    m_status.SetBusyIcon(true);
    m_status.SetStatusText(UiText("CPlaybackCommands", "棋譜を再生中です..."));
    const std::string caption =
        m_board.SwapCaption(UiText("CPlaybackCommands", "ESCで棋譜の再生を終了します"));
    m_messages.AppendOutput(UiText("CPlaybackCommands", "棋譜の再生>"));
    m_messages.AppendOutput(UiText("CPlaybackCommands", "再生を開始しました"));

    const int start = choice == 1 ? r.Current() : 0;
    const int length = r.Length();
    // Whole entries are copied (Move is GetMove's entry by reference), since the record is
    // cleared and rebuilt from them.
    MoveEntry entries[CGameRecord::kMaxMoves];
    for (int i = 0; i < length; ++i) {
        entries[i] = r.Move(i);
        m_state.m_turn = entries[i].color;
    }
    r.Clear();
    for (int i = 0; i < start; ++i) r.Append(entries[i].x, entries[i].y, entries[i].color);
    r.GoLast();
    m_board.Redraw();
    m_work.PumpEvents(CUiPump::PaintOnly);
    m_work.RunIdle();
    m_status.SetWaitCursor(true);

    int k = start;
    for (; k < length; ++k) {
        // Escape is tested before the delay, so a press during the wait does not hold back the
        // move being waited for.
        if (m_work.IsEscapeHeld()) break;
        m_work.Sleep(m_settings.PlayRecordDelay);
        const MoveEntry& e = entries[k];
        m_messages.AppendOutput(std::string(e.color == BLACK
                                                ? UiText("CPlaybackCommands", "黒> ")
                                                : UiText("CPlaybackCommands", "白> ")) +
                                SquareText(e.x, e.y));
        m_game.PlayMove(e.x, e.y, e.color);
        m_status.SetWaitCursor(false);
        m_work.PumpEvents(CUiPump::PaintOnly);
        m_work.RunIdle();
        m_status.SetWaitCursor(true);
    }
    // The whole game again, shown where playback stopped.
    for (int i = k; i < length; ++i) r.Append(entries[i].x, entries[i].y, entries[i].color);
    r.GoTo(k);
    m_board.Redraw();

    m_messages.AppendOutput(UiText("CPlaybackCommands", "再生を終了しました"));
    m_status.SetBusyIcon(false);
    m_status.SetStatusText(UiText("CPlaybackCommands", "棋譜の再生を終了しました"));
    m_board.SwapCaption(caption);
    m_status.SetWaitCursor(false);
    if (r.IsGameOver()) m_game.GameEnd();
}
