// CRecordCommands: record navigation, board reset, the first colour and board-setup mode.
#include "controller/CRecordCommands.h"

#include "controller/CGameController.h"
#include "model/BoardTransforms.h"
#include "model/UiText.h"

// Carries out the commands that step through the record and those that edit its board in setup
// mode. Stepping stops a running game and redraws once the record has really moved. Setup mode
// works directly on the record's live board: entering it keeps a snapshot, the transforms change
// the board in place, and leaving it either makes the edited board the new start or puts the
// snapshot back.
bool CRecordCommands::Owns(CommandId id) const {
    switch (id) {
        case CommandId::First:
        case CommandId::Back:
        case CommandId::Forward:
        case CommandId::Last:
        case CommandId::Undo:
        case CommandId::BoardReset:
        case CommandId::BlackFirst:
        case CommandId::WhiteFirst:
        case CommandId::SetupMode:
        case CommandId::SwapColors:
        case CommandId::RemoveAll:
        case CommandId::FlipLeftRight:
        case CommandId::FlipTopBottom:
        case CommandId::RotateLeft:
        case CommandId::RotateRight:
            return true;
        default:
            return false;
    }
}

bool CRecordCommands::IsEnabled(CommandId id) const {
    const CGameRecord& r = m_state.Record();
    const bool setup = m_state.m_setupMode != 0;
    switch (id) {
        case CommandId::First:
        case CommandId::Back:
            return !setup && r.Current() > 0;
        case CommandId::Forward:
        case CommandId::Last:
            return !setup && r.Current() < r.Length();
        case CommandId::Undo:
            // Getting back to one's own move normally undoes the opponent's reply and the own move
            // before it, so two moves must have been made.
            return !setup && r.Current() >= 2;
        case CommandId::BoardReset:
            return !setup;
        case CommandId::SetupMode:
            return true;
        case CommandId::BlackFirst:
        case CommandId::WhiteFirst:
            // Outside setup mode the first colour can be changed only for a start of one's own,
            // before its first move and while no game is running.
            return setup || (!r.IsStandardStart() && r.Current() == 0 && !m_state.m_playing);
        case CommandId::SwapColors:
        case CommandId::RemoveAll:
        case CommandId::FlipLeftRight:
        case CommandId::FlipTopBottom:
        case CommandId::RotateLeft:
        case CommandId::RotateRight:
            return setup;
        default:
            return false;
    }
}

bool CRecordCommands::IsChecked(CommandId id) const {
    // On the standard start outside setup mode m_firstColor is not consulted: Black shows as
    // checked even if the field holds WHITE.
    const bool ownColor = m_state.m_setupMode || !m_state.Record().IsStandardStart();
    switch (id) {
        case CommandId::SetupMode:
            return m_state.m_setupMode != 0;
        case CommandId::BlackFirst:
            return !ownColor || m_state.m_firstColor == BLACK;
        case CommandId::WhiteFirst:
            return ownColor && m_state.m_firstColor == WHITE;
        default:
            return false;
    }
}

void CRecordCommands::Execute(CommandId id) {
    CGameRecord& r = *m_state.m_pRecord;
    switch (id) {
        case CommandId::First:
            Navigated(r.GoFirst());
            break;
        case CommandId::Back:
            Navigated(r.GoTo(r.Current() - 1));
            break;
        case CommandId::Forward:
            Navigated(r.GoTo(r.Current() + 1));
            break;
        case CommandId::Last:
            Navigated(r.GoLast());
            break;
        case CommandId::Undo:
            BackToPreviousOwnMove();
            break;
        case CommandId::BoardReset:
            r.SetStandardStart();
            m_game.ResetGame();
            m_port.Redraw();
            break;
        case CommandId::BlackFirst:
            m_state.m_firstColor = BLACK;
            break;
        case CommandId::WhiteFirst:
            m_state.m_firstColor = WHITE;
            break;
        case CommandId::SetupMode:
            ToggleSetupMode();
            break;
        case CommandId::SwapColors:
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
        default:
            break;
    }
}

void CRecordCommands::Navigated(int moved) {
    // Zero means the record stayed where it was, so a running game is not stopped.
    if (!moved) return;
    m_state.m_playing = 0;
    m_port.Redraw();
    m_game.UpdateTurn();
}

void CRecordCommands::BackToPreviousOwnMove() {
    CGameRecord& r = *m_state.m_pRecord;
    // Must be read before the first step back, because the loop compares the colour of each undone
    // move with it.
    const int side = SideToMove(r, m_state.m_firstColor);
    if (!r.GoTo(r.Current() - 1)) return;
    // Steps back until a move of that side has been undone or the record can go no further. With
    // Black to move after B W B W, the fourth move is undone, then the third, which is Black's,
    // and the loop ends with two moves left and Black to move. Two White moves in a row only cost
    // one more step.
    for (;;) {
        // The colour of the move just taken back.
        int c = EMPTY;
        r.GetMove(r.Current(), nullptr, nullptr, &c);
        m_state.m_turn = c;
        if (c == side || !r.GoTo(r.Current() - 1)) break;
    }
    m_port.Redraw();
}

void CRecordCommands::ToggleSetupMode() {
    m_state.m_playing = 0;
    CGameRecord& r = *m_state.m_pRecord;
    if (!m_state.m_setupMode) {
        // The snapshot serves twice on leaving: to tell whether anything was edited, and as the
        // board to return to.
        m_setupSnapshot.CopyFrom(r.Live());
        m_port.ShowSetupToolbar(true);
        m_state.m_setupMode = 1;
        // The picture changes with the mode: a stepped-back record's next-move mark goes.
        m_port.Redraw();
        return;
    }
    // An unchanged board skips the question and leaves the record untouched.
    if (!r.Live().Equals(m_setupSnapshot)) {
        const CUiAnswer answer =
            m_port.Ask(UiText("CRecordCommands", "ボードの設定を有効にしますか？"),
                       CUiButtons::YesNoCancel, CUiIcon::Question);
        // Returns before the mode is cleared, so editing goes on with the board as it stands; play
        // has already been stopped.
        if (answer == CUiAnswer::Cancel) return;
        if (answer == CUiAnswer::Yes) {
            // SetStart changes the record that owns the live board, so it is given a separate copy
            // instead of a reference into that record.
            const CBoard edited(r.Live());
            r.SetStart(edited);
            m_game.ResetGame();
        } else {
            // An answer of No drops the edits; the game is not reset.
            r.SetLive(m_setupSnapshot);
        }
    }
    // Cleared before the redraw, since the picture depends on the mode.
    m_state.m_setupMode = 0;
    m_port.Redraw();
    m_port.ShowSetupToolbar(false);
}

void CRecordCommands::Transform(void (*transform)(CBoard&)) {
    // Outside setup mode there is no current snapshot to compare with or return to, so the live
    // board must not be edited then.
    if (!m_state.m_setupMode) return;
    transform(m_state.m_pRecord->Live());
    m_port.Redraw();
}
