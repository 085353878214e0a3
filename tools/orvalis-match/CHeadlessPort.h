// CHeadlessPort: a UI port without a screen for running games from the command line. It answers
// every question so that play goes on, and keeps what a game showed: the result dialog, the
// error boxes and the thinking time of each computer move.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "IUiPort.h"

// Thinking times of one colour in one game.
struct CMoveTimes {
    int moves = 0;
    double totalSeconds = 0;
    double maxSeconds = 0;
};

class CHeadlessPort : public IUiPort {
public:
    // Forgets what the previous game showed.
    void BeginGame();

    // What the current game showed.
    bool m_resultShown = false;
    std::string m_resultCaption;
    std::string m_resultText;
    std::vector<std::string> m_errors;    // error boxes, in order
    std::vector<std::string> m_messages;  // every other box, in order
    CMoveTimes m_times[2];                // by colour

    UiAnswer Ask(const std::string& text, UiButtons buttons, UiIcon icon) override;
    void ShowInformation(const std::string& text, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;
    void AppendOutput(const std::string&) override {}

    void SetStatusText(const std::string&) override {}
    void SetBusyIcon(bool) override {}
    std::string SwapCaption(const std::string& caption) override;
    void Redraw() override {}
    void DrawHints(int) override {}
    void ShowSetupToolbar(bool) override {}
    void SetWaitCursor(bool) override {}
    void RefreshCursor() override {}
    void BringToForeground() override {}
    void ShowContextMenu(int, int) override {}
    // No board on screen: every client point is off the board.
    int SquareSize() const override { return 0; }

    void PumpEvents(UiPump) override {}
    void RunIdle() override {}
    void WaitForWorker(const std::atomic<bool>& finished) override;
    void WakeWaiter() override;
    bool IsEscapeHeld() override { return false; }
    void Sleep(int milliseconds) override;

    void Beep() override {}
    void PlaySoundFile(const std::string&) override {}

    ClipboardResult SetClipboardText(const std::string&) override {
        return ClipboardResult::CannotOpen;
    }
    bool GetClipboardText(std::string& text, bool& hasText) override;
    bool ClipboardHasText() override { return false; }
    bool AskSavePath(const std::string&, std::string&) override { return false; }
    bool AskOpenPath(std::string&) override { return false; }

    bool GameEndDialog(const std::string& caption, const std::string& text) override;
    bool PlayRecordDialog(int&, int&) override { return false; }
    bool PlayerSettingsDialog(int&, int&, int&, int&, std::string&, std::string&) override {
        return false;
    }

    OrvalisWindow Window() override { return nullptr; }
    void ComputerMoveTimed(int color, double seconds) override;

private:
    std::string m_caption;
    std::mutex m_mutex;
    std::condition_variable m_woken;
};
