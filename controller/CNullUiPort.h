// CNullUiPort: a UI port without a screen that does nothing and declines everything, so that
// command-line tools and tests override only the calls they care about.
#pragma once

#include <condition_variable>
#include <mutex>

#include "controller/IUiPort.h"

class CNullUiPort : public IUiPort {
public:
    // Boxes are not shown: an Ok box answers Ok, a question No, a three-way question Cancel,
    // so that nothing a question guards goes ahead.
    CUiAnswer Ask(const std::string& text, CUiButtons buttons, CUiIcon icon) override;
    void ShowInformation(const std::string&, const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    void AppendOutput(const std::string&) override {}

    void SetStatusText(const std::string&) override {}
    void SetBusyIcon(bool) override {}
    // There is no caption: the one it "had" is empty.
    std::string SwapCaption(const std::string&) override { return {}; }
    void Redraw() override {}
    void RebuildBrushes() override {}
    void DrawHints(int) override {}
    void DrawMarks(const std::vector<CUiSquare>&, std::int32_t) override {}
    void DrawSquareNumbers(const std::vector<CUiSquareNumber>&, std::int32_t) override {}
    void ShowOutputWindow() override {}
    void ShowSetupToolbar(bool) override {}
    void SetWaitCursor(bool) override {}
    void RefreshCursor() override {}
    void BringToForeground() override {}
    void ShowContextMenu(int, int) override {}
    // No board on screen: every client point is off the board.
    int SquareSize() const override { return 0; }

    void PumpEvents(CUiPump) override {}
    void RunIdle() override {}
    // A real wait on a condition variable: the controller's worker thread needs one even
    // without a screen.
    void WaitForWorker(const std::atomic<bool>& finished) override;
    void WakeWaiter() override;
    // There is no keyboard: Escape is never pressed.
    void WaitForWorkerOrEscape(const std::atomic<bool>& finished, std::atomic<bool>&) override {
        WaitForWorker(finished);
    }
    bool IsEscapeHeld() override { return false; }
    void ForgetEscape() override {}
    void Sleep(int) override {}

    void Beep() override {}
    void PlaySoundFile(const std::string&) override {}

    // No clipboard: it cannot be opened.
    CClipboardResult SetClipboardText(const std::string&) override {
        return CClipboardResult::CannotOpen;
    }
    bool GetClipboardText(std::string& text, bool& hasText) override;
    bool ClipboardHasText() override { return false; }
    // Every dialog is cancelled.
    bool AskSavePath(const std::string&, std::string&) override { return false; }
    bool AskOpenPath(std::string&) override { return false; }
    bool AskSaveGgfPath(const std::string&, std::string&) override { return false; }
    bool ChooseGame(const std::vector<CUiGameRow>&, int, int, int&) override { return false; }
    bool GameEndDialog(const std::string&, const std::string&) override { return false; }
    bool PlayRecordDialog(int&, int&) override { return false; }
    bool EvaluationDialog(const std::vector<int>&, const std::vector<int>&, int&) override {
        return false;
    }
    bool PlayerSettingsDialog(int&, int&, int&, int&, std::string&, std::string&) override {
        return false;
    }
    bool NewGameDialog(int&, int&, std::string&) override { return false; }
    bool SettingsSheet(CSettings&) override { return false; }

    OrvalisWindow Window() override { return nullptr; }
    std::string ProgramDirectory() override { return {}; }

private:
    std::mutex m_wakeMutex;
    std::condition_variable m_woken;
};
