// CGameController: the game's commands and the dispatch of the others, turn sequencing,
// computer moves, the end of a game, human input and the move clocks.
#include "controller/CGameController.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "controller/CGameScore.h"
#include "controller/CLongWork.h"
#include "controller/CPlaybackCommands.h"
#include "controller/CRecordCommands.h"
#include "controller/CRecordFileCommands.h"
#include "controller/CSettingsCommands.h"
#include "controller/CStudyCommands.h"
#include "controller/CStudyViewCommands.h"
#include "controller/IllegalMoveText.h"
#include "model/BoardGeometry.h"
#include "model/SquareText.h"
#include "model/UiText.h"
#include "players/CPluginCatalog.h"

namespace {

std::string ColorName(int color) {
    return color == BLACK ? UiText("CGameController", "黒") : UiText("CGameController", "白");
}

// The result is cut at 255 characters. Both integers are passed on every call, and a format with a
// single %d ignores the second, so one-number messages can leave b at its default.
std::string Printf(const char* format, int a, int b = 0) {
    char text[256];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

}  // namespace

// The handlers get references to this controller, its state, the settings and the book, and the
// command lambdas capture this. The controller must therefore stay at one address, and the port
// and the settings must outlive it.
CGameController::CGameController(IUiPort& port, CSettings& settings,
                                 const orvalis::engine::IEvaluator& evaluator,
                                 std::unique_ptr<CBoard> live)
    : m_port(port), m_settings(settings) {
    // The record must exist before the handlers are built, because they receive m_state and reach
    // the record through it.
    m_state.m_pRecord = std::make_unique<CGameRecord>(std::move(live));
    // Each family gets only the roles of the port it uses.
    IMessagePort& messages = m_port;
    IStatusPort& status = m_port;
    IBoardPort& board = m_port;
    ILongWorkPort& work = m_port;
    IFilePort& files = m_port;
    IDialogPort& dialogs = m_port;
    IHostPort& host = m_port;
    IStudyViewPort& view = m_port;
    auto recordFiles =
        std::make_unique<CRecordFileCommands>(*this, m_state, messages, files, board);
    // The raw pointer is taken before ownership moves into m_handlers. Moving a unique_ptr leaves
    // the object where it is, so the pointer stays valid as long as m_handlers keeps the handler.
    // m_pStudyView is obtained the same way.
    m_pRecordFiles = recordFiles.get();
    m_handlers.push_back(std::make_unique<CRecordCommands>(*this, m_state, messages, board));
    m_handlers.push_back(std::move(recordFiles));
    m_handlers.push_back(std::make_unique<CPlaybackCommands>(*this, m_state, messages, status,
                                                             board, work, dialogs, m_settings));
    m_handlers.push_back(std::make_unique<CStudyCommands>(*this, m_state, messages, status, board,
                                                          work, dialogs, host, m_settings, m_book));
    m_handlers.push_back(std::make_unique<CSettingsCommands>(*this, m_state, messages, board,
                                                             dialogs, m_settings, m_book));
    auto studyView = std::make_unique<CStudyViewCommands>(*this, m_state, messages, status, board,
                                                          work, view, m_settings, evaluator);
    m_pStudyView = studyView.get();
    m_handlers.push_back(std::move(studyView));
    using enum CommandId;
    // The using enum above brings the enumerators into this scope, where they hide the member
    // functions of the same name. That is why NewGame and PlayerSettings are called through
    // this->, while StartGame and StopGame need no qualification.
    m_commands = {
        {Start, [this] { return !m_state.m_playing && !m_state.m_setupMode; },
         [this] { StartGame(); }},
        {Stop, [this] { return m_state.m_playing != 0; }, [this] { StopGame(); }},
        {NewGame, [this] { return !m_state.m_setupMode; }, [this] { this->NewGame(); }},
        {PlayerSettings, [this] { return !m_state.m_setupMode; },
         [this] { this->PlayerSettings(); }},
        {CommandId::NewGameDialog, [this] { return !m_state.m_setupMode; },
         [this] { NewGameAgainstComputer(); }},
    };
    // The handlers' bindings follow the controller's own. BindingOf returns the first match, so if
    // two bindings carried the same id, the controller's would win over a handler's, and an
    // earlier handler's over a later one's.
    for (const std::unique_ptr<ICommandHandler>& handler : m_handlers)
        for (CCommandBinding& binding : handler->Commands())
            m_commands.push_back(std::move(binding));
    // This use keeps the tree alive for the controller's lifetime and is given back in the
    // destructor. AddLine refuses lines without a tree, so it has to come before LoadBook.
    m_book.Create();
    m_book.Seed(static_cast<unsigned>(std::time(nullptr)));
}

// The players were given the address of m_book, so they are disconnected before the controller
// drops its use of the tree.
CGameController::~CGameController() {
    Shutdown();
    m_book.Release();
}

void CGameController::Initialise() {
    // The standard start is set first, so that the snapshot taken by MarkRecordSaved describes the
    // empty record and nothing counts as unsaved at startup.
    m_state.m_pRecord->SetStandardStart();
    ResetGame();
    MarkRecordSaved();
    m_pBlackPlayer = std::make_unique<CPlayer>(m_port.Window(), &m_book, &m_port);
    m_pWhitePlayer = std::make_unique<CPlayer>(m_port.Window(), &m_book, &m_port);
    ConnectPlayersAtStartup(m_settings, *m_pBlackPlayer, *m_pWhitePlayer, m_port);
    // The book comes last. A bad or absent joseki file brings up a message, and by then the record
    // and both players are ready for use.
    LoadBook();
}

// The players are created in Initialise, so a controller destroyed before that has none. The null
// tests cover this case.
void CGameController::Shutdown() {
    if (m_pBlackPlayer) m_pBlackPlayer->Disconnect();
    if (m_pWhitePlayer) m_pWhitePlayer->Disconnect();
}

// Resets turn, playing flag, value and clocks, but neither the record nor m_firstColor. A caller
// that wants an empty board sets the start itself, as StartNewGame does.
void CGameController::ResetGame() {
    m_state.m_turn = BLACK;
    m_state.m_playing = 0;
    m_state.m_evalValue = 0;
    m_state.m_blackTime = m_state.m_whiteTime = 0;
}

void CGameController::RecordReplaced() {
    m_pStudyView->ForgetMistakes();
    m_port.SetStatusText("");
}

// Keeps a full copy of the start, first colour and moves instead of a changed flag. RecordChanged
// compares against it, so a move that is played and then taken back leaves the record unchanged
// again.
void CGameController::MarkRecordSaved() {
    const CGameRecord& record = *m_state.m_pRecord;
    m_savedStart.CopyFrom(record.Start());
    m_savedFirstColor = m_state.m_firstColor;
    m_savedMoves.clear();
    for (int i = 0; i < record.Length(); ++i) m_savedMoves.push_back(record.Move(i));
}

bool CGameController::RecordChanged() const {
    const CGameRecord& record = *m_state.m_pRecord;
    // An empty record from the standard start holds nothing worth saving, so it counts as
    // unchanged even when the last saved record had moves.
    if (record.Length() == 0 && record.IsStandardStart()) return false;
    if (!record.Start().Equals(m_savedStart) || record.Length() != static_cast<int>(m_savedMoves.size()))
        return true;
    // The first colour matters only where the start names it.
    if (!record.IsStandardStart() && m_state.m_firstColor != m_savedFirstColor) return true;
    // The lengths are known to be equal here, so indexing m_savedMoves with the record's index
    // stays in range. Square and colour decide whether two moves are the same.
    for (int i = 0; i < record.Length(); ++i) {
        const MoveEntry& m = record.Move(i);
        const MoveEntry& s = m_savedMoves[static_cast<std::size_t>(i)];
        if (m.x != s.x || m.y != s.y || m.color != s.color) return true;
    }
    return false;
}

// True means the caller may replace the record. With the setting off or nothing changed, no
// question is asked. After Yes the result of SaveAsked decides, and Cancel or another answer
// returns false, so the caller must stop before it alters anything.
bool CGameController::ConfirmDiscard() {
    if (!m_settings.AskSaveRecord || !RecordChanged()) return true;
    switch (m_port.Ask(UiText("CGameController", "棋譜を保存しますか？"), CUiButtons::YesNoCancel,
                       CUiIcon::Question)) {
        case CUiAnswer::Yes:
            return m_pRecordFiles->SaveAsked();
        case CUiAnswer::No:
            return true;
        default:
            return false;
    }
}

void CGameController::LoadBook() {
    const std::string path = m_settings.JosekiFileName.toStdString();
    if (path.empty()) return;
    int line = 0;
    if (m_book.LoadFile(path, line)) return;
    if (line != 0)
        m_port.Ask(
            Printf(UiText("CGameController", "不正な定石です\n\nError Line: %d").c_str(), line),
            CUiButtons::Ok, CUiIcon::Error);
    else
        m_port.Ask(UiText("CGameController", "定石ファイルが見つかりません"), CUiButtons::Ok,
                   CUiIcon::Error);
}

const CCommandBinding* CGameController::BindingOf(CommandId id) const {
    for (const CCommandBinding& binding : m_commands)
        if (binding.id == id) return &binding;
    return nullptr;
}

bool CGameController::Handles(CommandId id) const {
    return BindingOf(id) != nullptr;
}

// Tests whether the binding has a checked function at all, without calling it. IsChecked makes the
// same test first, since calling an empty std::function throws.
bool CGameController::HasCheckMark(CommandId id) const {
    const CCommandBinding* binding = BindingOf(id);
    return binding && binding->checked;
}

bool CGameController::IsEnabled(CommandId id) const {
    const CCommandBinding* binding = BindingOf(id);
    return binding && binding->enabled();
}

bool CGameController::IsChecked(CommandId id) const {
    const CCommandBinding* binding = BindingOf(id);
    return binding && binding->checked && binding->checked();
}

// Runs the command without asking enabled(), so callers that care must test IsEnabled first, as
// StepRecord does. An id without a binding does nothing.
void CGameController::Execute(CommandId id) {
    // A command's Escape is one pressed while it runs, not one left over from before.
    m_port.ForgetEscape();
    if (const CCommandBinding* binding = BindingOf(id)) binding->execute();
}

void CGameController::NewGame() {
    if (!ConfirmDiscard()) return;
    StartNewGame();
}

// The dialog and the save question both come before the first change, so cancelling either leaves
// the running game, the settings and the players as they were.
void CGameController::NewGameAgainstComputer() {
    // The colour a person plays now (black when both or neither do) and white's or black's
    // opponent as last chosen.
    int human = m_settings.BlackPlayer == 0 || m_settings.WhitePlayer != 0 ? BLACK : WHITE;
    int connect = human == BLACK ? m_settings.WhiteComConnect : m_settings.BlackComConnect;
    std::string name = (human == BLACK ? m_settings.WhiteComName : m_settings.BlackComName)
                           .toStdString();
    if (!m_port.NewGameDialog(human, connect, name)) return;
    if (!ConfirmDiscard()) return;
    m_state.m_playing = 0;
    // The players are disconnected before the settings change and reconnected after it, so the new
    // choice takes effect before StartNewGame can ask for a move.
    DisconnectPlayersForSettings(*m_pBlackPlayer, *m_pWhitePlayer, m_port);
    m_settings.BlackPlayer = human == BLACK ? 0 : 1;
    m_settings.WhitePlayer = human == BLACK ? 1 : 0;
    if (human == BLACK) {
        m_settings.WhiteComConnect = connect;
        // The name is stored only when connect is set, so choosing the unconnected opponent keeps
        // the name chosen earlier.
        if (connect) m_settings.WhiteComName = QString::fromStdString(name);
    } else {
        m_settings.BlackComConnect = connect;
        if (connect) m_settings.BlackComName = QString::fromStdString(name);
    }
    ReconnectPlayersAfterSettings(m_settings, *m_pBlackPlayer, *m_pWhitePlayer, m_port);
    StartNewGame();
}

// Discards the record without asking, so callers go through ConfirmDiscard first. The board is
// redrawn before StartGame, which may not return until a computer has moved.
void CGameController::StartNewGame() {
    m_state.m_pRecord->SetStandardStart();
    ResetGame();
    RecordReplaced();
    m_port.Redraw();
    StartGame();
}

void CGameController::ReadRecord(const std::string& path) {
    m_pRecordFiles->ReadRecord(path);
}

void CGameController::WriteRecord(const std::string& path) {
    m_pRecordFiles->WriteRecord(path);
}

// Opening the dialog already ends the game and disconnects the players. The dialog works on
// copies, so a cancel leaves the settings alone, and the reconnection at the end runs either way
// to restore the players.
void CGameController::PlayerSettings() {
    m_state.m_playing = 0;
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
    ReconnectPlayersAfterSettings(m_settings, *m_pBlackPlayer, *m_pWhitePlayer, m_port);
}

bool CGameController::IsComputer(int color) const {
    return color == BLACK ? m_settings.BlackPlayer == 1 : m_settings.WhitePlayer == 1;
}

std::string CGameController::PlayerName(int color) const {
    if (!IsComputer(color)) return UiText("CGameController", "あなた");
    const std::string name = (color == BLACK ? *m_pBlackPlayer : *m_pWhitePlayer).Name();
    return name.empty() ? UiText("CGameController", "入門用") : name;
}

// The conditional yields the field itself, not a copy, so the seconds are added to the chosen
// side's total.
void CGameController::AddTime(int color, double seconds) {
    (color == BLACK ? m_state.m_blackTime : m_state.m_whiteTime) += seconds;
}

// Neither tests the move nor changes m_turn. Callers check legality first and set the turn
// afterwards.
void CGameController::PlayMove(int x, int y, int color) {
    m_state.m_pRecord->Play(x, y, color);
    // The keyboard cursor follows every disc that is placed.
    m_keyX = x;
    m_keyY = y;
}

// Only shows the message; the caller hands the turn on. AutoPass suppresses the message, while the
// pass itself still happens.
void CGameController::AnnouncePass(int color) {
    if (!m_settings.AutoPass)
        m_port.Ask(std::string(ColorName(color)) + UiText("CGameController", "はパスです"),
                   CUiButtons::Ok, CUiIcon::None);
}

// Returns the number of legal moves, with x and y set to the first one found, going down column 1
// before column 2. With no move they keep their old values, so they should be used only when the
// count allows it.
int CGameController::SingleMove(int color, int& x, int& y) const {
    int count = 0;
    for (int cx = 1; cx <= 8; ++cx)
        for (int cy = 1; cy <= 8; ++cy)
            if (m_state.m_pRecord->CanPut(cx, cy, color)) {
                if (++count == 1) {
                    x = cx;
                    y = cy;
                }
            }
    return count;
}

void CGameController::StartGame() {
    // A finished position, such as one reached by stepping through a record, goes straight to the
    // result without a game being started.
    if (m_state.m_pRecord->IsGameOver()) {
        GameEnd();
        return;
    }
    if (m_settings.StartWarn && m_settings.BlackPlayer == 1 && m_settings.WhitePlayer == 1) {
        const CUiAnswer answer = m_port.Ask(UiText("CGameController",
                                                   "コンピュータ同士の対局です\n観戦しますか？\n\n"
                                                   "中断するには [ESC] を押してください"),
                                            CUiButtons::YesNo, CUiIcon::Question);
        if (answer != CUiAnswer::Yes) return;
    }
    m_state.m_playing = 1;
    // The turn has to be settled before the next line asks whether that side is a computer.
    // ComputerMove then keeps going until a person is to move or play stops, so this function may
    // return late.
    UpdateTurn();
    if (IsComputer(m_state.m_turn)) ComputerMove(m_state.m_turn);
}

// The wait cursor is switched on here but off in ComputerMove, after the ThinkDelay pause, so that
// it covers both the thinking and the pause.
std::string CGameController::Think(CPlayer& player, int& x, int& y) {
    // Without MultiThread the routine thinks on this thread and the window waits with it.
    if (!m_settings.MultiThread) m_port.SetWaitCursor(true);
    const CLongWorkThread where =
        m_settings.MultiThread ? CLongWorkThread::Worker : CLongWorkThread::Caller;
    // On a worker it only reads the record; the UI thread meanwhile paints and runs the timer.
    // A computer's move is not stopped by Escape.
    std::string reply;
    // Starting at -1 means that a routine which sets no square yields an off-board move, which
    // ComputerMove rejects. The locals are captured by reference, so Run must have finished before
    // they are copied out.
    int tx = -1, ty = -1;
    CLongWork(m_port).Run([&] { reply = player.Think(*m_state.m_pRecord, tx, ty); }, where);
    x = tx;
    y = ty;
    return reply;
}

// Each computer move is followed by the next one in this loop rather than by a nested call;
// what the user sees is the same.
void CGameController::ComputerMove(int color) {
    for (;;) {
        // If m_playing was cleared during the previous turn, the loop ends here: that turn's move
        // stays in the record and no further search begins.
        if (!m_state.m_playing) return;
        m_state.m_turn = color;
        CPlayer& player = Player(color);
        player.m_color = color;

        // Lets the last move be painted and waiting keys be handled before the search. Escape
        // clears m_playing in OnKeyDown, which is why the flag is tested again just below.
        m_port.PumpEvents(CUiPump::PaintTimerKeys);
        m_port.RunIdle();
        if (!m_state.m_playing) return;

        m_port.SetStatusText(player.Name() + UiText("CGameController", " が思考中です"));
        m_port.SetBusyIcon(true);
        const std::string caption =
            m_port.SwapCaption(UiText("CGameController", "少しお待ちください..."));
        // While this is set, OnTimer books the computer's time and restarts m_clock at each tick.
        // It is cleared before the last reading below, which then adds what has passed since the
        // latest restart.
        m_thinking = 1;
        m_clock.StartClock();

        int x = -1, y = -1;
        const std::string reply = Think(player, x, y);

        // Stretches a quick reply to ThinkDelay milliseconds. With ThinkDelay 500 and 0.2 seconds
        // on the clock, the pause is 300 ms; a zero or negative result means no pause. The clock
        // is read again after the pause, so the pause counts as the side's time.
        const int delay = static_cast<int>(m_settings.ThinkDelay - 1000 * m_clock.ElapsedSeconds());
        if (delay > 0) m_port.Sleep(delay);
        if (!m_settings.MultiThread) m_port.SetWaitCursor(false);
        m_thinking = 0;
        const double seconds = m_clock.ElapsedSeconds();
        AddTime(m_state.m_turn, seconds);
        m_port.ComputerMoveTimed(color, seconds);
        m_port.SetBusyIcon(false);
        m_port.SwapCaption(caption);

        m_port.AppendOutput(std::string(color == BLACK ? UiText("CGameController", "COM(黒)> ")
                                                       : UiText("CGameController", "COM(白)> ")) +
                            SquareText(x, y) + " = " + reply);
        const CReplyParts parts = SplitReply(reply);
        m_port.SetStatusText(parts.message);
        m_state.m_evalValue = parts.value;
        m_port.RefreshCursor();

        // The range is tested first, so that CanPut is not called with squares off the board such
        // as -1, -1. A rejected move ends the game with the record untouched.
        const bool onBoard = x >= 1 && x <= 8 && y >= 1 && y <= 8;
        if (!onBoard || !m_state.m_pRecord->CanPut(x, y, color)) {
            m_port.Ask(IllegalMoveText(x, y), CUiButtons::Ok, CUiIcon::Error);
            m_state.m_playing = 0;
            return;
        }
        PlayMove(x, y, color);
        if (m_state.m_pRecord->IsGameOver()) {
            // GameEnd may already have started and played into a new game by the time it returns.
            // This loop must therefore leave at once and not touch the turn.
            GameEnd();
            return;
        }
        int next = Opponent(color);
        if (!m_state.m_pRecord->HasMove(next)) {
            // The opponent passes and the same computer moves again.
            AnnouncePass(next);
            m_state.m_turn = color;
            continue;
        }
        int fx = 0, fy = 0;
        // With AutoPut a forced reply is played at once, for a person or a computer alike, without
        // calling the player or booking time.
        if (m_settings.AutoPut && SingleMove(next, fx, fy) == 1) {
            m_port.AppendOutput(std::string(next == BLACK
                                                ? UiText("CGameController", "指定打ち(黒)> ")
                                                : UiText("CGameController", "指定打ち(白)> ")) +
                                SquareText(fx, fy));
            PlayMove(fx, fy, next);
            if (m_state.m_pRecord->IsGameOver()) {
                GameEnd();
                return;
            }
            // At this point next names the side that has just made its forced move. If color can
            // answer, it moves; otherwise it passes and next stays to move again, which it can,
            // because the game is not over.
            if (m_state.m_pRecord->HasMove(color))
                next = color;
            else
                AnnouncePass(color);
        }
        m_state.m_turn = next;
        // A person is to move, so control returns to the window's events and OnLeftButtonDown
        // continues the game.
        if (!IsComputer(next)) return;
        color = next;
    }
}

void CGameController::GameEnd() {
    const int b = m_state.m_pRecord->Count(BLACK);
    const int w = m_state.m_pRecord->Count(WHITE);
    // The beep stands in when the sound is switched off or no sound file is named.
    if (m_settings.FinishSound && !m_settings.FinishSoundFile.isEmpty())
        m_port.PlaySoundFile(m_settings.FinishSoundFile.toStdString());
    else
        m_port.Beep();
    const CGameScore score = ScoreGame(b, w, m_settings.Rule);
    m_port.RunIdle();
    // Accepting the dialog runs the NewGame command inside this call, including any opening
    // computer move. Callers return right after GameEnd for that reason.
    if (m_port.GameEndDialog(score.caption, score.text)) {
        Execute(CommandId::NewGame);
    } else {
        m_state.m_playing = 0;
    }
}

bool CGameController::HitTest(int px, int py, int& x, int& y) const {
    const int s = m_port.SquareSize();
    // Integer division rounds toward zero, so a point just left of or above the board would
    // otherwise land in column or row 1. The test on s also prevents a division by zero.
    if (s <= 0 || px <= kBoardMargin || py <= kBoardMargin) return false;
    // With squares of 40 pixels, a point 85 pixels past the margin gives 85 / 40 + 1 = 3. Beyond
    // the eighth square x or y is set above 8 and the result is false, so callers use them only on
    // true.
    x = (px - kBoardMargin) / s + 1;
    y = (py - kBoardMargin) / s + 1;
    return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}

// A press in setup mode: Ctrl erases and starts erasing drags, Shift paints `color` and starts
// painting drags, a plain press toggles between `color` and empty.
void CGameController::SetupEdit(int x, int y, bool ctrl, bool shift, int color) {
    // While one button is painting or erasing, a press of the other is ignored until a button is
    // released.
    if (m_paintMode != CPaintMode::None) return;
    CBoard& live = m_state.m_pRecord->Live();
    if (ctrl) {
        live.Set(x, y, EMPTY);
        m_paintMode = CPaintMode::Erase;
    } else if (shift) {
        live.Set(x, y, color);
        m_paintMode = color == BLACK ? CPaintMode::Black : CPaintMode::White;
    } else {
        // A plain press does not start a drag. With color BLACK, a white disc or an empty square
        // becomes black, and a second press empties it.
        live.Set(x, y, live.Get(x, y) == color ? EMPTY : color);
    }
    m_port.Redraw();
}

void CGameController::OnLeftButtonDown(int px, int py, bool ctrl, bool shift) {
    if (m_hintShown) return;
    int x = 0, y = 0;
    const bool onBoard = HitTest(px, py, x, y);
    if (m_state.m_setupMode) {
        if (onBoard) SetupEdit(x, y, ctrl, shift, BLACK);
        return;
    }
    if (!m_state.m_playing) {
        m_port.BringToForeground();
        return;
    }
    if (!onBoard) return;
    // A click on an illegal square changes nothing: the turn stays, the side still has a move, and
    // the function returns below to wait for another click.
    if (m_state.m_pRecord->CanPut(x, y, m_state.m_turn)) {
        m_port.AppendOutput(std::string(m_state.m_turn == BLACK
                                            ? UiText("CGameController", "USER(黒)> ")
                                            : UiText("CGameController", "USER(白)> ")) +
                            SquareText(x, y));
        PlayMove(x, y, m_state.m_turn);
        m_state.m_turn = Opponent(m_state.m_turn);
    }
    if (m_state.m_pRecord->IsGameOver()) {
        GameEnd();
        return;
    }
    if (m_state.m_pRecord->HasMove(m_state.m_turn)) {
        if (IsComputer(m_state.m_turn)) ComputerMove(m_state.m_turn);
        return;
    }
    // A human never passes by hand: the pass is announced after the move that causes it.
    AnnouncePass(m_state.m_turn);
    // The side to move has no move but the game is not over, so the turn goes back to the person
    // who just played.
    m_state.m_turn = Opponent(m_state.m_turn);
}

void CGameController::OnLeftButtonUp() {
    m_paintMode = CPaintMode::None;
}

void CGameController::OnRightButtonDown(int px, int py, bool ctrl, bool shift) {
    int x = 0, y = 0;
    const bool onBoard = HitTest(px, py, x, y);
    if (m_state.m_setupMode) {
        if (onBoard) SetupEdit(x, y, ctrl, shift, WHITE);
        return;
    }
    if (!m_state.m_playing) {
        m_port.BringToForeground();
        m_port.ShowContextMenu(px, py);
        return;
    }
    if (m_state.m_pRecord->HasMove(m_state.m_turn)) {
        // Set only when hints are really drawn. It blocks left clicks until OnRightButtonUp
        // redraws the board and clears it.
        m_hintShown = 1;
        m_port.DrawHints(m_state.m_turn);
    }
}

void CGameController::OnRightButtonUp() {
    m_paintMode = CPaintMode::None;
    if (m_hintShown) {
        m_port.Redraw();
        m_hintShown = 0;
    }
}

void CGameController::OnMouseMove(int px, int py) {
    if (m_paintMode == CPaintMode::None) return;
    int x = 0, y = 0;
    if (!HitTest(px, py, x, y)) return;
    const int value = m_paintMode == CPaintMode::Black   ? BLACK
                      : m_paintMode == CPaintMode::White ? WHITE
                                                         : EMPTY;
    m_state.m_pRecord->Live().Set(x, y, value);
    m_port.Redraw();
}

void CGameController::StepRecord(int steps) {
    if (m_state.m_playing) return;
    const CommandId id = steps > 0 ? CommandId::Forward : CommandId::Back;
    // IsEnabled is asked again before each step, so a large count stops as soon as the command is
    // no longer available. For -3, Back runs at most three times.
    for (int i = 0; i < std::abs(steps) && IsEnabled(id); ++i) Execute(id);
}

void CGameController::OnKeyDown(CBoardKey key) {
    if (!m_state.m_playing) {
        // Outside a game the arrows step through the record, unless the keyboard cursor has
        // them.
        if (!m_settings.KeyCursor && (key == CBoardKey::Left || key == CBoardKey::Right))
            StepRecord(key == CBoardKey::Left ? -1 : 1);
        return;
    }
    if (key == CBoardKey::Escape) {
        m_state.m_playing = 0;
        return;
    }
    if (!m_settings.KeyCursor || IsComputer(m_state.m_turn)) return;
    const int s = m_port.SquareSize();
    switch (key) {
        case CBoardKey::Tab:
            OnRightButtonDown(0, 0, false, false);
            return;
        case CBoardKey::Enter:
            // Turns the cursor square into a point that HitTest maps back to it. With squares of
            // 40 and column 3 the offset is 81, and 81 / 40 + 1 = 3. The extra pixel matters in
            // the first column and row, since HitTest refuses a point lying on the margin.
            OnLeftButtonDown(s * (m_keyX - 1) + kBoardMargin + 1,
                             s * (m_keyY - 1) + kBoardMargin + 1, false, false);
            return;
        case CBoardKey::Left:
            // The cursor wraps around the edges: left from column 1 goes to 8, and right from 8
            // goes to 1. Rows behave the same way.
            m_keyX = m_keyX == 1 ? 8 : m_keyX - 1;
            break;
        case CBoardKey::Right:
            m_keyX = m_keyX == 8 ? 1 : m_keyX + 1;
            break;
        case CBoardKey::Up:
            m_keyY = m_keyY == 1 ? 8 : m_keyY - 1;
            break;
        case CBoardKey::Down:
            m_keyY = m_keyY == 8 ? 1 : m_keyY + 1;
            break;
        default:
            return;
    }
    m_port.Redraw();
}

void CGameController::OnKeyUp(CBoardKey key) {
    // Does not ask whether a game is on, so hints shown by Tab are removed even if the game ended
    // while the key was held.
    if (key == CBoardKey::Tab && m_settings.KeyCursor) OnRightButtonUp();
}

void CGameController::PositionShown() {
    m_pStudyView->PositionShown();
}

void CGameController::OnTimer() {
    if (!m_state.m_playing) {
        m_humanClock = false;
        return;
    }
    if (!IsComputer(m_state.m_turn)) {
        // One m_clock serves people and computers. The first tick of a person's turn restarts it,
        // so time left over from a computer's search is not charged to the person. Ticks at 0, 1
        // and 2 seconds then add about 0, 1 and 1.
        if (!m_humanClock) {
            m_clock.StartClock();
            m_humanClock = true;
        }
        AddTime(m_state.m_turn, m_clock.ElapsedSeconds());
        m_clock.StartClock();
        return;
    }
    // Makes the next tick on a person's turn restart the clock.
    m_humanClock = false;
    if (m_thinking) {
        AddTime(m_state.m_turn, m_clock.ElapsedSeconds());
        m_clock.StartClock();
    }
}
