// CGameController: the game state of the board window and every command of the game: the
// record commands, board-setup mode, starting, stopping and sequencing turns, computer moves,
// human input, the move clocks, record playback, record files and the clipboard. It reaches
// the screen only through IUiPort. Runs on the user-interface thread; only a player's Think
// may run on the worker thread it starts.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "CGameRecord.h"
#include "CMoveClock.h"
#include "COpeningTree.h"
#include "CPlayer.h"
#include "CSettings.h"
#include "CommandId.h"
#include "IUiPort.h"

// Keys the board window passes on while a game is in progress.
enum class BoardKey { Escape, Tab, Enter, Left, Right, Up, Down };

class CGameController {
public:
    // The live board is the window's drawing board (a plain CBoard in tests and tools).
    CGameController(IUiPort& port, CSettings& settings,
                    std::unique_ptr<CBoard> live = std::make_unique<CBoard>());
    ~CGameController();
    CGameController(const CGameController&) = delete;
    CGameController& operator=(const CGameController&) = delete;

    // The window's creation steps after the settings are loaded: the standard start, both
    // players with their saved plug-ins, the joseki file.
    void Initialise();
    // The window's destruction: both players disconnected.
    void Shutdown();

    // Commands.
    bool IsEnabled(CommandId id);
    bool IsChecked(CommandId id) const;
    void Execute(CommandId id);

    // Turn sequencing.
    void StartGame();
    void StopGame() { m_playing = 0; }
    void ComputerMove(int color);
    void GameEnd();
    void UpdateTurn() { m_turn = SideToMove(*m_pRecord, m_firstColor); }
    void ResetGame();

    // Human input: client points in pixels, with the state of the modifier keys.
    void OnLeftButtonDown(int px, int py, bool ctrl, bool shift);
    void OnLeftButtonUp();
    void OnRightButtonDown(int px, int py, bool ctrl, bool shift);
    void OnRightButtonUp();
    void OnMouseMove(int px, int py);
    void OnKeyDown(BoardKey key);
    void OnKeyUp(BoardKey key);
    void OnTimer();
    // The square under a client point; false when the point is off the board.
    bool HitTest(int px, int py, int& x, int& y) const;

    // Record files, also for dropped files and the command line.
    void ReadRecord(const std::string& path);
    void WriteRecord(const std::string& path);
    // The joseki file of the settings into the host's book (failures are reported).
    void LoadBook();

    // State shared with the window and the tools.
    CGameRecord& Record() { return *m_pRecord; }
    CPlayer& Player(int color) { return color == BLACK ? *m_pBlackPlayer : *m_pWhitePlayer; }
    COpeningTree& Book() { return m_book; }
    bool IsComputer(int color) const;

    std::unique_ptr<CGameRecord> m_pRecord;
    int m_turn = BLACK;
    int m_firstColor = BLACK;
    int m_playing = 0;
    int m_setupMode = 0;
    float m_evalValue = 0;
    double m_blackTime = 0;
    double m_whiteTime = 0;
    std::atomic<int> m_thinking{0};
    int m_hintShown = 0;
    int m_paintMode = 0;  // setup-mode drag painting: 0 none, 1 black, 2 white, 3 erase
    int m_keyX = 1;
    int m_keyY = 1;
    static constexpr int m_margin = 20;
    int m_playStartChoice = 0;  // the playback dialog's start choice of this run

private:
    void PlayMove(int x, int y, int color);
    void AddTime(int color, double seconds);
    void AnnouncePass(int color);
    int SingleMove(int color, int& x, int& y) const;
    void Navigate(int index);
    void BackToPreviousOwnMove();
    void ToggleSetupMode();
    void Transform(void (*transform)(CBoard&));
    void SetupEdit(int x, int y, bool ctrl, bool shift, int color);
    void Save();
    void Open();
    void Copy();
    void Paste();
    void PlayRecord();
    void PlayerSettings();
    std::string Think(CPlayer& player, int& x, int& y);

    IUiPort& m_port;
    CSettings& m_settings;
    std::unique_ptr<CPlayer> m_pBlackPlayer;
    std::unique_ptr<CPlayer> m_pWhitePlayer;
    COpeningTree m_book;
    CBoard m_setupSnapshot;
    CMoveClock m_clock;
    bool m_humanClock = false;
};
