// CRecordCommands: record navigation, board reset, the first colour and board-setup mode.
#include "controller/CRecordCommands.h"

#include "controller/CGameController.h"
#include "model/BoardTransforms.h"
#include "model/UiText.h"

// Binds the record commands to their enabling tests, actions and check marks, and carries them out
// on the record reached through m_state. Outside setup mode the commands step through the moves or
// reset the board; inside it the transforms change only the live board. ToggleSetupMode joins the
// two: it takes a snapshot on entry and settles on exit whether an edited board becomes the
// record's new start.
std::vector<CCommandBinding> CRecordCommands::Commands() {
    using enum CommandId;
    const auto notInSetup = [this] { return !InSetup(); };
    const auto inSetup = [this] { return InSetup(); };
    const auto canChoose = [this] { return CanChooseFirstColor(); };
    // The enumerators brought in by using enum hide the free functions of the same names, hence
    // the :: before each transform in the table. The pointer f is captured by value because the
    // action outlives this call.
    const auto transform = [this](void (*f)(CBoard&)) { return [this, f] { Transform(f); }; };
    return {
        {First, [this] { return CanGoBack(); }, [this] { Navigated(Record().GoFirst()); }},
        {Back, [this] { return CanGoBack(); },
         [this] { Navigated(Record().GoTo(Record().Current() - 1)); }},
        {Forward, [this] { return CanGoForward(); },
         [this] { Navigated(Record().GoTo(Record().Current() + 1)); }},
        {Last, [this] { return CanGoForward(); }, [this] { Navigated(Record().GoLast()); }},
        {Undo, [this] { return !InSetup() && m_state.Record().Current() >= 2; },
         [this] { BackToPreviousOwnMove(); }},
        {BoardReset, notInSetup, [this] { ResetBoard(); }},
        {BlackFirst, canChoose, [this] { m_state.m_firstColor = BLACK; },
         [this] { return !OwnFirstColor() || m_state.m_firstColor == BLACK; }},
        {WhiteFirst, canChoose, [this] { m_state.m_firstColor = WHITE; },
         [this] { return OwnFirstColor() && m_state.m_firstColor == WHITE; }},
        {SetupMode, [] { return true; }, [this] { ToggleSetupMode(); }, inSetup},
        {SwapColors, inSetup, transform(::SwapColors)},
        {RemoveAll, inSetup, transform(::RemoveAll)},
        {FlipTopBottom, inSetup, transform(::FlipTopBottom)},
        {FlipLeftRight, inSetup, transform(::FlipLeftRight)},
        {RotateLeft, inSetup, transform(::RotateLeft)},
        {RotateRight, inSetup, transform(::RotateRight)},
    };
}

bool CRecordCommands::CanGoBack() const {
    return !InSetup() && m_state.Record().Current() > 0;
}

bool CRecordCommands::CanGoForward() const {
    const CGameRecord& r = m_state.Record();
    return !InSetup() && r.Current() < r.Length();
}

bool CRecordCommands::CanChooseFirstColor() const {
    const CGameRecord& r = m_state.Record();
    return InSetup() || (!r.IsStandardStart() && r.Current() == 0 && !m_state.m_playing);
}

// False on a standard start outside setup mode, where BlackFirst is therefore shown checked even
// if m_firstColor holds WHITE.
bool CRecordCommands::OwnFirstColor() const {
    return m_state.m_setupMode || !m_state.Record().IsStandardStart();
}

void CRecordCommands::ResetBoard() {
    m_state.m_pRecord->SetStandardStart();
    m_game.ResetGame();
    m_game.RecordReplaced();
    m_board.Redraw();
}

// A step that did not move leaves a running game alone; a successful one stops it.
void CRecordCommands::Navigated(int moved) {
    if (!moved) return;
    m_state.m_playing = 0;
    m_board.Redraw();
    m_game.UpdateTurn();
}

// Steps back until the move taken back belongs to the side now to move. With 10 moves played and
// Black to move, it takes back White's move 10, then Black's move 9, and stops with Current() at 8
// and m_turn black. If the opponent moved twice running, both moves go; without an own move it
// ends where GoTo refuses. Unlike Navigated it leaves m_playing set.
void CRecordCommands::BackToPreviousOwnMove() {
    CGameRecord& r = *m_state.m_pRecord;
    const int side = SideToMove(r, m_state.m_firstColor);
    if (!r.GoTo(r.Current() - 1)) return;
    for (;;) {
        // The colour of the move just taken back.
        int c = EMPTY;
        r.GetMove(r.Current(), nullptr, nullptr, &c);
        m_state.m_turn = c;
        if (c == side || !r.GoTo(r.Current() - 1)) break;
    }
    m_board.Redraw();
}

void CRecordCommands::ToggleSetupMode() {
    m_state.m_playing = 0;
    CGameRecord& r = *m_state.m_pRecord;
    if (!m_state.m_setupMode) {
        m_setupSnapshot.CopyFrom(r.Live());
        m_board.ShowSetupToolbar(true);
        m_state.m_setupMode = 1;
        // The picture changes with the mode: a stepped-back record's next-move mark goes.
        m_board.Redraw();
        return;
    }
    // Edits that cancel each other out end the mode without a question. Cancel keeps both the mode
    // and the edits, though m_playing is already cleared.
    if (!r.Live().Equals(m_setupSnapshot)) {
        const CUiAnswer answer =
            m_messages.Ask(UiText("CRecordCommands", "ボードの設定を有効にしますか？"),
                           CUiButtons::YesNoCancel, CUiIcon::Question);
        if (answer == CUiAnswer::Cancel) return;
        if (answer == CUiAnswer::Yes) {
            // SetStart gets a separate copy, not a reference to the live board of the very record
            // it changes.
            const CBoard edited(r.Live());
            r.SetStart(edited);
            m_game.ResetGame();
            m_game.RecordReplaced();
        } else {
            r.SetLive(m_setupSnapshot);
        }
    }
    m_state.m_setupMode = 0;
    m_board.Redraw();
    m_board.ShowSetupToolbar(false);
}

void CRecordCommands::Transform(void (*transform)(CBoard&)) {
    if (!m_state.m_setupMode) return;
    transform(m_state.m_pRecord->Live());
    m_board.Redraw();
}
