// IUiPort: everything the game controller needs of the screen, the keyboard, the clock and the
// desktop. The desktop program implements it with Qt; tests and command-line tools with fakes.
// All calls come from the user-interface thread except WakeWaiter.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "players/IPlayerMessages.h"
#include "players/contract/PluginExport.h"

class CSettings;

enum class CUiButtons { Ok, YesNo, YesNoCancel };
enum class CUiIcon { None, Information, Question, Warning, Error };
enum class CUiAnswer { Ok, Yes, No, Cancel };

// Which events a pump dispatches; every other pending event is discarded.
enum class CUiPump {
    PaintTimerKeys,  // before a computer move: paint, timer and key-down events
    PaintTimer,      // while a computer thinks on a worker thread
    PaintOnly,       // during record playback
};

// A board square: x the column, y the row, 1 to 8 each.
struct CUiSquare {
    int x = 0;
    int y = 0;
    bool operator==(const CUiSquare&) const = default;
};

// A value the complete lookahead writes into a square.
struct CUiSquareNumber {
    int x = 0;
    int y = 0;
    int value = 0;
    bool operator==(const CUiSquareNumber&) const = default;
};

// One game of a file that holds several, as the chooser lists it (outside text, shown plain).
struct CUiGameRow {
    std::string black;
    std::string white;
    std::string result;
    std::string date;
    int moves = 0;
};

// The study view's value of one legal move, drawn in its square.
struct CUiMoveValue {
    int x = 0;
    int y = 0;
    std::string text;    // "+3.5", or "+4" when exact
    bool exact = false;  // from the exact solver (or a search to the end of the game)
    bool best = false;   // the best move (emphasised)
    bool operator==(const CUiMoveValue&) const = default;
};
// The values of every legal move of one position: drawn only while the board shows exactly
// that position with that side to move, so a value never outlives its position.
struct CUiMoveValues {
    std::uint64_t black = 0;  // a1 = bit 0, b1 = bit 1, ..., h8 = bit 63
    std::uint64_t white = 0;
    int side = 0;  // BLACK or WHITE to move
    std::vector<CUiMoveValue> values;
    bool operator==(const CUiMoveValues&) const = default;
};

// One point of the evaluation graph: black's value after a move of the record.
struct CUiGraphPoint {
    int move = 0;        // the move's number, 1 for the first
    bool known = false;  // the value has been found
    double value = 0;    // discs, black's point of view
    bool exact = false;
    int mark = 0;     // 0 none, 1 a disc or more lost to the best move, 2 also one of its
                      // side's three worst
    double loss = 0;  // discs lost against the best move (marked points only)
    bool operator==(const CUiGraphPoint&) const = default;
};
struct CUiGraph {
    std::vector<CUiGraphPoint> points;  // one per move of the record, in order
    int current = 0;                    // the shown position: after this many moves
    bool operator==(const CUiGraph&) const = default;
};

// What putting text on the clipboard did.
enum class CClipboardResult { Ok, NoMemory, CannotLock, CannotOpen, CannotEmpty, CannotSet };

class IUiPort : public IPlayerMessages {
public:
    // A modal message box with the program's caption (the application title).
    virtual CUiAnswer Ask(const std::string& text, CUiButtons buttons, CUiIcon icon) = 0;

    // First status pane: the text, and the busy icon (thinking) or the idle icon.
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetBusyIcon(bool busy) = 0;
    // Replaces the main window's caption and returns the one it had.
    virtual std::string SwapCaption(const std::string& caption) = 0;
    // Full redraw of the board.
    virtual void Redraw() = 0;
    // Remakes the drawing brushes from the colour settings, for the next redraw.
    virtual void RebuildBrushes() = 0;
    // The hint display: the legal squares of `color` and the last move, until RedrawBoard.
    virtual void DrawHints(int color) = 0;
    // Fills the disc ellipse of each square with `color` (red + 256 green + 65536 blue), without
    // an outline, over the current picture; the marks stay until the next full redraw.
    virtual void DrawMarks(const std::vector<CUiSquare>& squares, std::int32_t color) = 0;
    // Writes each value as "%+02d" centred on one line into its square's cell, in `textColor`
    // on an opaque background of the complementary colour, over the current picture; the
    // numbers stay until the next full redraw.
    virtual void DrawSquareNumbers(const std::vector<CUiSquareNumber>& numbers,
                                   std::int32_t textColor) = 0;
    // Shows the output window if it is hidden, and lets it paint at once.
    virtual void ShowOutputWindow() = 0;
    // The board-setup toolbar.
    virtual void ShowSetupToolbar(bool shown) = 0;
    virtual void SetWaitCursor(bool wait) = 0;
    // Sets the mouse cursor where it is, so that its shape follows the game state.
    virtual void RefreshCursor() = 0;
    virtual void BringToForeground() = 0;
    // The board window's context menu at a client point.
    virtual void ShowContextMenu(int px, int py) = 0;
    // Edge of one board square in pixels.
    virtual int SquareSize() const = 0;

    // Dispatches pending events of the given kinds, discarding the others.
    virtual void PumpEvents(CUiPump pump) = 0;
    // Refreshes command states and the status panes until there is nothing left to do.
    virtual void RunIdle() = 0;
    // Blocks until `finished` is true, keeping the window painted and the timer running
    // (PaintTimer) but taking no input. Woken by WakeWaiter.
    virtual void WaitForWorker(const std::atomic<bool>& finished) = 0;
    // Called by the worker thread once it has set its finished flag. Thread-safe.
    virtual void WakeWaiter() = 0;
    // WaitForWorker that also sets `escape` as soon as Escape is pressed during the wait, or
    // is found held down (already at its start, too).
    virtual void WaitForWorkerOrEscape(const std::atomic<bool>& finished,
                                       std::atomic<bool>& escape) = 0;
    // Whether Escape is held down right now (asked of the keyboard, not of events).
    virtual bool IsEscapeHeld() = 0;
    // From now on Escape counts as held only after its next press: a press from before (whose
    // release may never have been seen) is forgotten. Every command starts with it.
    virtual void ForgetEscape() = 0;
    virtual void Sleep(int milliseconds) = 0;

    virtual void Beep() = 0;
    // Plays a wave file without waiting for it.
    virtual void PlaySoundFile(const std::string& path) = 0;

    virtual CClipboardResult SetClipboardText(const std::string& text) = 0;
    // false when the clipboard cannot be opened; `text` empty when it holds no text.
    virtual bool GetClipboardText(std::string& text, bool& hasText) = 0;
    virtual bool ClipboardHasText() = 0;

    // File dialogs for records ("*.kif", and "*.ggf" to open); false on cancel.
    virtual bool AskSavePath(const std::string& proposedName, std::string& path) = 0;
    virtual bool AskOpenPath(std::string& path) = 0;
    // The save dialog for "*.ggf"; false on cancel.
    virtual bool AskSaveGgfPath(const std::string& proposedName, std::string& path) = 0;
    // The chooser of one of the games of a file or text (besides the games listed, `refused`
    // could not be read and `notRead` were past the most that are read); true with the index
    // of the chosen row, false on cancel.
    virtual bool ChooseGame(const std::vector<CUiGameRow>& games, int refused, int notRead,
                            int& chosen) = 0;

    // The result dialog; true when the user asks for a new game.
    virtual bool GameEndDialog(const std::string& caption, const std::string& text) = 0;
    // The playback dialog on the start choice (0 first move, 1 current position) and the
    // interval; false on cancel.
    virtual bool PlayRecordDialog(int& startChoice, int& interval) = 0;
    // The evaluation list: square numbers (column + 9 * row) and values in hundredths, at the
    // same index, in list order. True with the chosen square on 着手, false on cancel.
    virtual bool EvaluationDialog(const std::vector<int>& squares, const std::vector<int>& values,
                                  int& chosen) = 0;
    // The player dialog on copies of the six player settings; false on cancel.
    virtual bool PlayerSettingsDialog(int& blackPlayer, int& whitePlayer, int& blackConnect,
                                      int& whiteConnect, std::string& blackName,
                                      std::string& whiteName) = 0;
    // The settings sheet on a copy of the settings; true on OK with the copy as the sheet left
    // it, false on cancel.
    virtual bool SettingsSheet(CSettings& settings) = 0;

    // Owner of the plug-ins' windows (null when there is none).
    virtual OrvalisWindow Window() = 0;
    // The running program's own directory, searched first for libraries named without one;
    // empty when there is none to search.
    virtual std::string ProgramDirectory() = 0;
    // A computer move finished after `seconds` of thinking (for tools that time players).
    virtual void ComputerMoveTimed(int /*color*/, double /*seconds*/) {}

    // The study view. PostToUi may be called from any thread: `task` runs on the
    // user-interface thread at its next chance (a port without one drops it).
    virtual void PostToUi(std::function<void()> /*task*/) {}
    // The move values to draw over the board from now on, until the next call; empty clears.
    virtual void ShowMoveValues(const CUiMoveValues& /*values*/) {}
    // The evaluation graph's contents, and whether its window is shown.
    virtual void ShowGraph(const CUiGraph& /*graph*/) {}
    virtual bool GraphShown() { return false; }
    // The progress bar of the status bar; a total of 0 hides it.
    virtual void SetProgress(int /*done*/, int /*total*/) {}
};
