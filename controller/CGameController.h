// CGameController: the game of the board window — starting, stopping and sequencing turns,
// computer moves, human input and the move clocks — and the dispatch of every command to the
// handler of its family. It reaches the screen only through IUiPort. Runs on the
// user-interface thread; only a player's Think may run on the worker thread it starts.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "book/COpeningTree.h"
#include "controller/CBoardWndState.h"
#include "controller/CMoveClock.h"
#include "controller/CommandId.h"
#include "controller/ICommandHandler.h"
#include "controller/IUiPort.h"
#include "engine/IEvaluator.h"
#include "model/CGameRecord.h"
#include "players/CPlayer.h"
#include "settings/CSettings.h"

class CRecordFileCommands;
class CStudyViewCommands;

// Keys the board window passes on while a game is in progress.
enum class CBoardKey { Escape, Tab, Enter, Left, Right, Up, Down };

// Drag painting in board-setup mode: what a drag with the button held writes.
enum class CPaintMode { None, Black, White, Erase };

class CGameController {
public:
    // The live board is the window's drawing board (a plain CBoard in tests and tools). The
    // study view's searches value their leaves with `evaluator`, which must outlive this object.
    CGameController(IUiPort& port, CSettings& settings,
                    const orvalis::engine::IEvaluator& evaluator,
                    std::unique_ptr<CBoard> live = std::make_unique<CBoard>());
    ~CGameController();
    CGameController(const CGameController&) = delete;
    CGameController& operator=(const CGameController&) = delete;

    // The window's creation steps after the settings are loaded: the standard start, both
    // players with their saved plug-ins, the joseki file.
    void Initialise();
    // The window's destruction: both players disconnected.
    void Shutdown();

    // Commands, by their bindings: the game's own and those of every family. An id no binding
    // has is disabled, unchecked and does nothing.
    bool IsEnabled(CommandId id) const;
    bool IsChecked(CommandId id) const;
    void Execute(CommandId id);
    // A binding carries the command out.
    bool Handles(CommandId id) const;
    // The command has a check mark.
    bool HasCheckMark(CommandId id) const;
    // Every binding, in the order the families are asked.
    const std::vector<CCommandBinding>& Commands() const { return m_commands; }

    // Turn sequencing.
    void StartGame();
    void StopGame() { m_state.m_playing = 0; }
    void ComputerMove(int color);
    void GameEnd();
    void UpdateTurn() { m_state.m_turn = SideToMove(*m_state.m_pRecord, m_state.m_firstColor); }
    void ResetGame();
    // Another game took the record's place (opened, pasted, a new game, a reset or set-up
    // board): what was shown of the old one goes — the graph's mistake marks and the last
    // engine comment in the status bar.
    void RecordReplaced();
    // The record as it was last saved or opened from a file: it holds nothing to lose.
    void MarkRecordSaved();
    // The record holds moves or a start that were neither saved nor opened from a file (an
    // empty record on the standard start holds nothing to lose). Moving through the record
    // is no change.
    bool RecordChanged() const;
    // Before something replaces the record (a new game, an opened or pasted record, the end
    // of the program): with the setting on and the record changed, asks "棋譜を保存しますか？";
    // Yes saves it through the save dialog. false: the user cancelled, or the save was
    // cancelled or failed, and the record must stay.
    bool ConfirmDiscard();
    // Plays a move on the record; the keyboard cursor follows every disc that is placed.
    void PlayMove(int x, int y, int color);

    // Human input: client points in pixels, with the state of the modifier keys.
    void OnLeftButtonDown(int px, int py, bool ctrl, bool shift);
    void OnLeftButtonUp();
    void OnRightButtonDown(int px, int py, bool ctrl, bool shift);
    void OnRightButtonUp();
    void OnMouseMove(int px, int py);
    void OnKeyDown(CBoardKey key);
    void OnKeyUp(CBoardKey key);
    // The mouse wheel over the board, or an arrow key outside a game with the keyboard cursor
    // off: `steps` moves forward through the record (back when negative), as 1手進める and
    // 1手戻す do. Nothing while a game is running, so that a slip does not stop it.
    void StepRecord(int steps);
    void OnTimer();
    // The square under a client point; false when the point is off the board.
    bool HitTest(int px, int py, int& x, int& y) const;

    // Record files, also for dropped files and the command line.
    void ReadRecord(const std::string& path);
    void WriteRecord(const std::string& path);
    // The joseki file of the settings into the host's book (failures are reported).
    void LoadBook();

    // The game state, read-only; the record itself stays writable for those that load
    // positions into it (the window's drop, the tools).
    const CBoardWndState& State() const { return m_state; }
    CGameRecord& Record() { return *m_state.m_pRecord; }
    // The side to move first when the start position is not the standard one.
    void SetFirstColor(int color) { m_state.m_firstColor = color; }
    CPlayer& Player(int color) { return color == BLACK ? *m_pBlackPlayer : *m_pWhitePlayer; }
    bool IsComputer(int color) const;
    // The player of `color` as a saved game names it: "あなた" for a person, else the
    // plug-in's name, "入門用" for the built-in routine.
    std::string PlayerName(int color) const;
    const CSettings& Settings() const { return m_settings; }

    // The keyboard cursor square, 1 to 8 each.
    int KeyX() const { return m_keyX; }
    int KeyY() const { return m_keyY; }
    void MoveKeyCursor(int x, int y) {
        m_keyX = x;
        m_keyY = y;
    }
    // The study view: its values follow the shown position (the window calls this at every
    // redraw and clock tick), its graph jumps to a move.
    CStudyViewCommands& StudyView() { return *m_pStudyView; }
    const CStudyViewCommands& StudyView() const { return *m_pStudyView; }
    void PositionShown();

    // The legal-move hint display is up (right button or Tab held).
    bool HintShown() const { return m_hintShown != 0; }
    // The window had no hint to draw, so the display is not up after all.
    void CancelHints() { m_hintShown = 0; }

private:
    const CCommandBinding* BindingOf(CommandId id) const;
    void AddTime(int color, double seconds);
    void AnnouncePass(int color);
    int SingleMove(int color, int& x, int& y) const;
    void SetupEdit(int x, int y, bool ctrl, bool shift, int color);
    void PlayerSettings();
    // 新規対局開始: the standard start and a new game from it.
    void NewGame();
    // The standard start and a new game from it, without asking.
    void StartNewGame();
    // 新しい対局: the dialog's colour and opponent into the player settings (those the player
    // dialog writes), then a new game once a changed record was offered for saving.
    void NewGameAgainstComputer();
    std::string Think(CPlayer& player, int& x, int& y);

    IUiPort& m_port;
    CSettings& m_settings;
    CBoardWndState m_state;
    std::unique_ptr<CPlayer> m_pBlackPlayer;
    std::unique_ptr<CPlayer> m_pWhitePlayer;
    COpeningTree m_book;
    CMoveClock m_clock;
    bool m_humanClock = false;
    std::atomic<int> m_thinking{0};
    int m_hintShown = 0;
    CPaintMode m_paintMode = CPaintMode::None;
    int m_keyX = 1;
    int m_keyY = 1;
    // The record when it was last saved or opened.
    CBoard m_savedStart;
    int m_savedFirstColor = BLACK;
    std::vector<MoveEntry> m_savedMoves;

    // The command families other than the game's own, asked in this order; a new family is
    // one more handler here, not more cases in this class. The record files' handler is also
    // reached directly for dropped files and the command line.
    CRecordFileCommands* m_pRecordFiles = nullptr;
    CStudyViewCommands* m_pStudyView = nullptr;
    std::vector<std::unique_ptr<ICommandHandler>> m_handlers;
    // The game's own bindings, then every family's.
    std::vector<CCommandBinding> m_commands;
};
