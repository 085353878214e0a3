// CGameController: the commands of the board window — navigation, board reset and new game,
// first colour, board-setup mode and its transforms, record files, the clipboard, playback
// and the player settings — with their enabling and check rules.
#include <cstdio>
#include <ctime>

#include "BoardTransforms.h"
#include "CGameController.h"
#include "CPluginCatalog.h"
#include "MoveListText.h"
#include "RecordFile.h"
#include "SquareText.h"

// Decides when the board window's commands are available and carries them out on the game record.
// The rules rest on three shared things: the record's position, m_setupMode and m_playing. Execute
// does not ask IsEnabled again, so callers are expected to have done so. Stepping, loading,
// playback and the player settings end a running game by clearing m_playing, while undo leaves it
// alone. Setup mode edits the live board in place and changes the record's start only when the
// user confirms on leaving.
bool CGameController::IsEnabled(CommandId id) {
    const CGameRecord& r = *m_pRecord;
    const bool setup = m_setupMode != 0;
    switch (id) {
        case CommandId::First:
        case CommandId::Back:
            return !setup && r.Current() > 0;
        case CommandId::Forward:
        case CommandId::Last:
            return !setup && r.Current() < r.Length();
        case CommandId::Undo:
            // The side to move needs an earlier move of its own to return to; after a single move
            // there is only the opponent's.
            return !setup && r.Current() >= 2;
        case CommandId::BoardReset:
        case CommandId::NewGame:
        case CommandId::Open:
        case CommandId::Save:
        case CommandId::PlayerSettings:
            return !setup;
        case CommandId::Start:
            return !m_playing && !setup;
        case CommandId::Stop:
            return m_playing != 0;
        case CommandId::SetupMode:
            return true;
        case CommandId::BlackFirst:
        case CommandId::WhiteFirst:
            // The first colour can be chosen outside setup only on a start position of the user's
            // own, before its first move and with no game running.
            return setup || (!r.IsStandardStart() && r.Current() == 0 && !m_playing);
        case CommandId::SwapColors:
        case CommandId::RemoveAll:
        case CommandId::FlipLeftRight:
        case CommandId::FlipTopBottom:
        case CommandId::RotateLeft:
        case CommandId::RotateRight:
            return setup;
        case CommandId::Copy:
            return !setup && r.IsStandardStart() && r.Current() > 0;
        case CommandId::Paste:
            return !setup && m_port.ClipboardHasText();
        case CommandId::PlayRecord:
            // Tests the length, not the current move, so a record stepped back to its start can
            // still be played.
            return !setup && r.Length() > 0;
        default:
            return false;
    }
}

bool CGameController::IsChecked(CommandId id) const {
    // On the standard start outside setup mode Black is shown as first whatever m_firstColor
    // holds: with WHITE stored, BlackFirst is still checked and WhiteFirst is not.
    const bool ownColour = m_setupMode || !m_pRecord->IsStandardStart();
    switch (id) {
        case CommandId::SetupMode:
            return m_setupMode != 0;
        case CommandId::BlackFirst:
            return !ownColour || m_firstColor == BLACK;
        case CommandId::WhiteFirst:
            return ownColour && m_firstColor == WHITE;
        default:
            return false;
    }
}

void CGameController::Execute(CommandId id) {
    CGameRecord& r = *m_pRecord;
    switch (id) {
        case CommandId::First:
            Navigate(0);
            break;
        case CommandId::Back:
            // At the first move this asks for -1; Navigate relies on GoTo to refuse an index
            // outside the record.
            Navigate(r.Current() - 1);
            break;
        case CommandId::Forward:
            Navigate(r.Current() + 1);
            break;
        case CommandId::Last:
            Navigate(r.Length());
            break;
        case CommandId::Undo:
            BackToPreviousOwnMove();
            break;
        case CommandId::BoardReset:
            r.SetStandardStart();
            ResetGame();
            m_port.Redraw();
            break;
        case CommandId::NewGame:
            r.SetStandardStart();
            ResetGame();
            m_port.Redraw();
            // Comes last, so the game starts on the standard position already reset and drawn.
            StartGame();
            break;
        case CommandId::Start:
            StartGame();
            break;
        case CommandId::Stop:
            StopGame();
            break;
        case CommandId::BlackFirst:
            m_firstColor = BLACK;
            break;
        case CommandId::WhiteFirst:
            m_firstColor = WHITE;
            break;
        case CommandId::SetupMode:
            ToggleSetupMode();
            break;
        case CommandId::SwapColors:
            // The argument is the free function that edits a board, not the command: CommandId is
            // a scoped enum, so the equal names do not clash.
            Transform(SwapColors);
            break;
        case CommandId::RemoveAll:
            Transform(RemoveAll);
            break;
        case CommandId::FlipTopBottom:
            Transform(FlipTopBottom);
            break;
        case CommandId::FlipLeftRight:
            Transform(FlipLeftRight);
            break;
        case CommandId::RotateLeft:
            Transform(RotateLeft);
            break;
        case CommandId::RotateRight:
            Transform(RotateRight);
            break;
        case CommandId::Save:
            Save();
            break;
        case CommandId::Open:
            Open();
            break;
        case CommandId::Copy:
            Copy();
            break;
        case CommandId::Paste:
            Paste();
            break;
        case CommandId::PlayRecord:
            PlayRecord();
            break;
        case CommandId::PlayerSettings:
            PlayerSettings();
            break;
        default:
            break;
    }
}

void CGameController::Navigate(int index) {
    // A refused index leaves the running game untouched.
    if (!m_pRecord->GoTo(index)) return;
    m_playing = 0;
    m_port.Redraw();
    UpdateTurn();
}

// Steps back until the next move in the record belongs to the side that is to move now. With black
// and white each having played once, black is to move: index 1 is white's move, index 0 is
// black's, and there it stops. Comparing colours rather than stepping back two also copes with a
// side that moved twice in a row.
void CGameController::BackToPreviousOwnMove() {
    CGameRecord& r = *m_pRecord;
    const int side = SideToMove(r, m_firstColor);
    if (!r.GoTo(r.Current() - 1)) return;
    for (;;) {
        const int c = r.Move(r.Current()).color;
        // Set at each step, so m_turn matches the position reached even when the loop ends because
        // GoTo refuses to go further back.
        m_turn = c;
        if (c == side || !r.GoTo(r.Current() - 1)) break;
    }
    m_port.Redraw();
}

// Entering keeps a copy of the live board; leaving compares with it and asks only if something
// changed. Yes makes the edited board the new start, No puts the copy back, and Cancel stays in
// setup mode. A running game is ended in each case, even on Cancel.
void CGameController::ToggleSetupMode() {
    m_playing = 0;
    CGameRecord& r = *m_pRecord;
    if (!m_setupMode) {
        m_setupSnapshot.CopyFrom(r.Live());
        m_port.ShowSetupToolbar(true);
        m_setupMode = 1;
        // The picture changes with the mode: a stepped-back record's next-move mark goes.
        m_port.Redraw();
        return;
    }
    if (!r.Live().Equals(m_setupSnapshot)) {
        const UiAnswer answer =
            m_port.Ask("ボードの設定を有効にしますか？", UiButtons::YesNoCancel, UiIcon::Question);
        if (answer == UiAnswer::Cancel) return;
        if (answer == UiAnswer::Yes) {
            // A copy, because Live() is the record's own board and SetStart and ResetGame work on
            // that same record.
            const CBoard edited(r.Live());
            r.SetStart(edited);
            ResetGame();
        } else {
            r.SetLive(m_setupSnapshot);
        }
    }
    // Cleared before the redraw, so the board is drawn by the rules of normal mode.
    m_setupMode = 0;
    m_port.Redraw();
    m_port.ShowSetupToolbar(false);
}

// Works directly on the live board and leaves the record's start alone until ToggleSetupMode is
// answered with Yes, so several transforms can be combined and still be undone with No. Outside
// setup mode it does nothing.
void CGameController::Transform(void (*transform)(CBoard&)) {
    if (!m_setupMode) return;
    transform(m_pRecord->Live());
    m_port.Redraw();
}

void CGameController::WriteRecord(const std::string& path) {
    if (!WriteRecordFile(*m_pRecord, m_firstColor, path))
        m_port.Ask(path + "が開けません", UiButtons::Ok, UiIcon::None);
}

void CGameController::ReadRecord(const std::string& path) {
    const CRecordReadResult result = ReadRecordFile(*m_pRecord, m_firstColor, path);
    if (!result.opened) {
        // Nothing has changed.
        m_port.Ask(path + "が開けません", UiButtons::Ok, UiIcon::None);
        return;
    }
    ResetGame();
    if (result.movesFailed) {
        m_port.Ask("記譜の読み込みに失敗しました", UiButtons::Ok, UiIcon::None);
        ResetGame();
    }
    // Tested apart from the moves, so one file can bring up both messages. A failed index only
    // reports; the record is kept.
    if (result.indexFailed) m_port.Ask("手番設定に失敗しました", UiButtons::Ok, UiIcon::None);
    m_playing = 0;
    m_port.Redraw();
}

void CGameController::Save() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    // The Windows function takes the result first and the time second, the reverse of localtime_r.
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char name[32];
    // tm_year counts from 1900 and tm_mon from 0, so a tm_mon of 2 is written as 03. The name is
    // only the dialog's suggestion; the file goes to the path the user picks.
    std::snprintf(name, sizeof name, "%04d-%02d-%02d.kif", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    std::string path;
    if (m_port.AskSavePath(name, path)) WriteRecord(path);
}

void CGameController::Open() {
    std::string path;
    if (m_port.AskOpenPath(path)) ReadRecord(path);
}

// Success is silent; each way the clipboard can fail has its own message.
void CGameController::Copy() {
    switch (m_port.SetClipboardText(CopyMoveListText(*m_pRecord))) {
        case ClipboardResult::Ok:
            break;
        case ClipboardResult::NoMemory:
            m_port.Ask("グローバルメモリを確保できません", UiButtons::Ok, UiIcon::None);
            break;
        case ClipboardResult::CannotLock:
            m_port.Ask("グローバルメモリをロックできません", UiButtons::Ok, UiIcon::None);
            break;
        case ClipboardResult::CannotOpen:
            m_port.Ask("クリップボードをオ－プンできません", UiButtons::Ok, UiIcon::None);
            break;
        case ClipboardResult::CannotEmpty:
            m_port.Ask("クリップボードの内容を空にできません", UiButtons::Ok, UiIcon::None);
            break;
        case ClipboardResult::CannotSet:
            m_port.Ask("クリップボードにデータを設定できません", UiButtons::Ok, UiIcon::None);
            break;
    }
}

void CGameController::Paste() {
    std::string clipboard;
    bool hasText = false;
    // The return value tells whether the clipboard could be opened, hasText whether it held text.
    // The first failure is reported, the second ends the command quietly.
    if (!m_port.GetClipboardText(clipboard, hasText)) {
        m_port.Ask("クリップボードをオープンできません", UiButtons::Ok, UiIcon::None);
        return;
    }
    if (!hasText) return;
    // The user is shown the prepared text, the same string that is read afterwards, not the raw
    // clipboard. Nothing is reset before the answer is Yes.
    const std::string text = PrepareMoveListText(clipboard);
    if (m_port.Ask("[" + text + "]\n\nこの棋譜を読み込みますか？", UiButtons::YesNo,
                   UiIcon::Warning) != UiAnswer::Yes)
        return;
    ResetGame();
    if (!ReadMoveListText(*m_pRecord, text)) {
        m_port.Ask("記譜の読み込みに失敗しました", UiButtons::Ok, UiIcon::None);
        ResetGame();
    }
    m_playing = 0;
    m_port.Redraw();
}

// Takes the moves out of the record and plays them back one by one through PlayMove, then puts the
// remainder back. The dialog works on copies, so cancelling changes neither the delay nor the
// start choice, and a running game goes on.
void CGameController::PlayRecord() {
    int choice = m_playStartChoice;
    int interval = m_settings.PlayRecordDelay;
    if (!m_port.PlayRecordDialog(choice, interval)) return;
    m_settings.PlayRecordDelay = interval;
    m_playStartChoice = choice;
    m_playing = 0;

    CGameRecord& r = *m_pRecord;
    m_port.SetBusyIcon(true);
    m_port.SetStatusText("棋譜を再生中です...");
    const std::string caption = m_port.SwapCaption("ESCで棋譜の再生を終了します");
    m_port.AppendOutput("棋譜の再生>");
    m_port.AppendOutput("再生を開始しました");

    // Choice 1 starts at the current move, any other at the beginning. With 60 moves, the current
    // one 20 and choice 1, 20 moves are restored at once and 40 are played.
    const int start = choice == 1 ? r.Current() : 0;
    const int length = r.Length();
    // The moves must be saved before Clear empties the record; the array has room for the longest
    // record.
    MoveEntry entries[CGameRecord::kMaxMoves];
    for (int i = 0; i < length; ++i) {
        entries[i] = r.Move(i);
        m_turn = entries[i].color;
    }
    r.Clear();
    for (int i = 0; i < start; ++i) r.Append(entries[i].x, entries[i].y, entries[i].color);
    // Playback must begin at the end of the restored moves, since PlayMove continues from the
    // position shown.
    r.GoLast();
    m_port.Redraw();
    m_port.PumpEvents(UiPump::PaintOnly);
    m_port.RunIdle();
    m_port.SetWaitCursor(true);

    int k = start;
    for (; k < length; ++k) {
        // Escape is looked at once per move, before the delay, so the key has to be held until the
        // current pause is over.
        if (m_port.IsEscapeHeld()) break;
        m_port.Sleep(m_settings.PlayRecordDelay);
        const MoveEntry& e = entries[k];
        m_port.AppendOutput(std::string(e.color == BLACK ? "黒> " : "白> ") + SquareText(e.x, e.y));
        PlayMove(e.x, e.y, e.color);
        m_port.SetWaitCursor(false);
        m_port.PumpEvents(UiPump::PaintOnly);
        m_port.RunIdle();
        m_port.SetWaitCursor(true);
    }
    // The whole game again, shown where playback stopped.
    for (int i = k; i < length; ++i) r.Append(entries[i].x, entries[i].y, entries[i].color);
    // If Escape ends playback at k = 25 of 60, moves 25 to 59 have just been appended, and the
    // board returns to the position after 25 moves.
    r.GoTo(k);
    m_port.Redraw();

    m_port.AppendOutput("再生を終了しました");
    m_port.SetBusyIcon(false);
    m_port.SetStatusText("棋譜の再生を終了しました");
    m_port.SwapCaption(caption);
    m_port.SetWaitCursor(false);
    // Comes after the caption, icon and cursor are restored, so the end of the game is handled
    // with the window back in its normal state.
    if (r.IsGameOver()) GameEnd();
}

// The players are disconnected before the dialog and reconnected after it, also when it is
// cancelled. The dialog edits local copies, so after a cancel they reconnect with the old
// settings, but the running game has ended either way.
void CGameController::PlayerSettings() {
    m_playing = 0;
    DisconnectPlayersForSettings(*m_pBlackPlayer, *m_pWhitePlayer, m_port);
    int blackPlayer = m_settings.BlackPlayer, whitePlayer = m_settings.WhitePlayer;
    int blackConnect = m_settings.BlackComConnect, whiteConnect = m_settings.WhiteComConnect;
    std::string blackName = m_settings.BlackComName.toStdString();
    std::string whiteName = m_settings.WhiteComName.toStdString();
    if (m_port.PlayerSettingsDialog(blackPlayer, whitePlayer, blackConnect, whiteConnect, blackName,
                                    whiteName)) {
        m_settings.BlackPlayer = blackPlayer;
        m_settings.WhitePlayer = whitePlayer;
        m_settings.BlackComConnect = blackConnect;
        m_settings.WhiteComConnect = whiteConnect;
        m_settings.BlackComName = QString::fromStdString(blackName);
        m_settings.WhiteComName = QString::fromStdString(whiteName);
    }
    // Reads m_settings, so the confirmed values must already have been written back.
    ReconnectPlayersAfterSettings(m_settings, *m_pBlackPlayer, *m_pWhitePlayer, m_port);
}
