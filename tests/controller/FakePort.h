// A scripted UI port for the controller's tests: it records every call as a line of text and
// answers questions and dialogs from queues (Yes/Ok and "close" when a queue is empty); the
// calls it has no use for are the null port's.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "controller/CNullUiPort.h"
#include "model/SquareText.h"
#include "settings/CSettings.h"

class CFakePort : public CNullUiPort {
public:
    std::vector<std::string> log;
    std::deque<CUiAnswer> answers;
    std::deque<bool> newGameAnswers;
    std::vector<std::string> asked;  // the texts of Ask, in order
    std::vector<std::string> output;
    std::vector<int> sleeps;
    std::string status;
    std::string caption = "Orvalis Version 1.33";
    std::string clipboard;
    bool clipboardHasText = false;
    bool clipboardOpens = true;
    CClipboardResult clipboardResult = CClipboardResult::Ok;
    std::string openPath, savePath;
    bool dialogOk = true;
    int playStartChoice = 0;
    int playInterval = 1000;
    int escapeAfterChecks = -1;  // IsEscapeHeld turns true after this many calls (-1 never)
    int escapeChecks = 0;
    int squareSize = 50;                // a 440 x 440 client area
    std::vector<std::string> gameEnds;  // "caption|text"
    int redraws = 0;
    std::function<void()> onRedraw;     // called at every redraw, to see the state drawn
    std::vector<std::string> statuses;  // every text of the first status pane, in order
    std::vector<std::string> captions;  // every caption set, in order
    std::vector<bool> waitCursors;      // every change of the wait cursor, in order
    // The marks over the picture as "f5" squares, forgotten at each full redraw as the
    // window forgets them, and the colour of the last ones drawn.
    std::vector<std::string> marks;
    std::int32_t markColor = -1;
    // What the settings sheet does to its copy; it ends with OK when this returns true.
    std::function<bool(CSettings&)> settingsSheet = [](CSettings&) { return false; };
    // The lookahead's numbers as "f5:+4", forgotten at each full redraw, and their colour.
    std::vector<std::string> numbers;
    std::int32_t numberColor = -1;
    // Waits for a worker that may see Escape: the one with this number (from 1) gets it at its
    // start, as if the key were pressed at once (0: never).
    int escapeAtWait = 0;
    int escapeWaits = 0;
    // Escape pressed and its release never seen (a box closed with it, say): held for every
    // wait and check, as the window sees it, until ForgetEscape.
    bool escapeHeld = false;
    // The evaluation dialog's rows as "c4:+0.12", and the square it answers (-1: cancel).
    std::vector<std::string> evaluationRows;
    int evaluationChoice = -1;
    std::string programDir;
    // The game chooser's rows as "black|white|result|date|moves" and skipped count, and the
    // row it answers (-1: cancel).
    std::vector<std::string> gameRows;
    int refusedGames = -1;
    int unreadGames = -1;
    int gameChoice = 0;

    CUiAnswer Ask(const std::string& text, CUiButtons buttons, CUiIcon) override {
        asked.push_back(text);
        log.push_back("ask:" + text);
        if (!answers.empty()) {
            const CUiAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        return buttons == CUiButtons::Ok ? CUiAnswer::Ok : CUiAnswer::Yes;
    }
    void ShowInformation(const std::string& text, const std::string& title) override {
        log.push_back("info:" + title + ":" + text);
    }
    void ShowMessage(const std::string& text) override {
        asked.push_back(text);
        log.push_back("message:" + text);
    }
    void AppendOutput(const std::string& line) override {
        output.push_back(line);
        log.push_back("out:" + line);
    }
    void SetStatusText(const std::string& text) override {
        status = text;
        statuses.push_back(text);
    }
    void SetBusyIcon(bool busy) override { log.push_back(busy ? "busy" : "idle"); }
    std::string SwapCaption(const std::string& text) override {
        std::string old = caption;
        caption = text;
        captions.push_back(text);
        return old;
    }
    void Redraw() override {
        ++redraws;
        marks.clear();
        numbers.clear();
        if (onRedraw) onRedraw();
    }
    void RebuildBrushes() override { log.push_back("brushes"); }
    void DrawMarks(const std::vector<CUiSquare>& squares, std::int32_t color) override {
        for (const CUiSquare& square : squares) marks.push_back(SquareText(square.x, square.y));
        markColor = color;
    }
    void DrawSquareNumbers(const std::vector<CUiSquareNumber>& values,
                           std::int32_t color) override {
        for (const CUiSquareNumber& n : values) {
            char text[16];
            std::snprintf(text, sizeof text, "%+02d", n.value);
            numbers.push_back(SquareText(n.x, n.y) + ":" + text);
        }
        numberColor = color;
        log.push_back("numbers");
    }
    void ShowOutputWindow() override { log.push_back("showoutput"); }
    void SetWaitCursor(bool wait) override { waitCursors.push_back(wait); }
    void DrawHints(int color) override { log.push_back("hints:" + std::to_string(color)); }
    void ShowSetupToolbar(bool shown) override {
        log.push_back(shown ? "setupbar:on" : "setupbar:off");
    }
    void ShowContextMenu(int, int) override { log.push_back("contextmenu"); }
    int SquareSize() const override { return squareSize; }
    void WaitForWorker(const std::atomic<bool>& finished) override {
        CNullUiPort::WaitForWorker(finished);
        log.push_back("waited");
    }
    void WaitForWorkerOrEscape(const std::atomic<bool>& finished,
                               std::atomic<bool>& escape) override {
        if (++escapeWaits == escapeAtWait || escapeHeld) escape = true;
        CNullUiPort::WaitForWorker(finished);
        log.push_back("waited");
    }
    bool IsEscapeHeld() override {
        ++escapeChecks;
        return escapeHeld || (escapeAfterChecks >= 0 && escapeChecks > escapeAfterChecks);
    }
    void ForgetEscape() override { escapeHeld = false; }
    void Sleep(int ms) override { sleeps.push_back(ms); }
    void Beep() override { log.push_back("beep"); }
    void PlaySoundFile(const std::string& path) override { log.push_back("sound:" + path); }
    CClipboardResult SetClipboardText(const std::string& text) override {
        if (clipboardResult == CClipboardResult::Ok) {
            clipboard = text;
            clipboardHasText = true;
        }
        return clipboardResult;
    }
    bool GetClipboardText(std::string& text, bool& hasText) override {
        if (!clipboardOpens) return false;
        text = clipboard;
        hasText = clipboardHasText;
        return true;
    }
    bool ClipboardHasText() override { return clipboardHasText; }
    bool AskSavePath(const std::string& proposed, std::string& path) override {
        log.push_back("savedialog:" + proposed);
        path = savePath;
        return dialogOk;
    }
    bool AskOpenPath(std::string& path) override {
        path = openPath;
        return dialogOk;
    }
    bool AskSaveGgfPath(const std::string& proposed, std::string& path) override {
        log.push_back("ggfsavedialog:" + proposed);
        path = savePath;
        return dialogOk;
    }
    bool ChooseGame(const std::vector<CUiGameRow>& games, int refused, int notRead,
                    int& chosen) override {
        for (const CUiGameRow& g : games)
            gameRows.push_back(g.black + "|" + g.white + "|" + g.result + "|" + g.date + "|" +
                               std::to_string(g.moves));
        refusedGames = refused;
        unreadGames = notRead;
        log.push_back("choosegame");
        if (gameChoice < 0) return false;
        chosen = gameChoice;
        return true;
    }
    bool GameEndDialog(const std::string& cap, const std::string& text) override {
        gameEnds.push_back(cap + "|" + text);
        log.push_back("gameend:" + cap + "|" + text);
        if (newGameAnswers.empty()) return false;
        const bool again = newGameAnswers.front();
        newGameAnswers.pop_front();
        return again;
    }
    bool PlayRecordDialog(int& startChoice, int& interval) override {
        log.push_back("playdialog:" + std::to_string(startChoice) + ":" + std::to_string(interval));
        if (!dialogOk) return false;
        startChoice = playStartChoice;
        interval = playInterval;
        return true;
    }
    bool EvaluationDialog(const std::vector<int>& squares, const std::vector<int>& values,
                          int& chosen) override {
        for (std::size_t i = 0; i < squares.size(); ++i) {
            char text[32];
            std::snprintf(text, sizeof text, ":%+02.2f", values[i] * 0.01);
            evaluationRows.push_back(SquareText(squares[i] % 9, squares[i] / 9) + text);
        }
        log.push_back("evaldialog");
        if (evaluationChoice < 0) return false;
        chosen = evaluationChoice;
        return true;
    }
    std::string ProgramDirectory() override { return programDir; }

    // The study view: tasks posted from other threads wait until RunPosted runs them here;
    // every set of move values shown is kept, and onMoveValues sees the state at that moment.
    std::vector<CUiMoveValues> moveValues;
    std::function<void(const CUiMoveValues&)> onMoveValues;
    std::vector<CUiGraph> graphs;
    bool graphShown = false;
    std::vector<std::string> progress;  // "done/total"
    void PostToUi(std::function<void()> task) override {
        const std::lock_guard<std::mutex> lock(m_postedMutex);
        m_posted.push_back(std::move(task));
    }
    // Runs the tasks posted so far; how many there were.
    int RunPosted() {
        std::deque<std::function<void()>> tasks;
        {
            const std::lock_guard<std::mutex> lock(m_postedMutex);
            tasks.swap(m_posted);
        }
        for (const std::function<void()>& task : tasks) task();
        return static_cast<int>(tasks.size());
    }
    void ShowMoveValues(const CUiMoveValues& values) override {
        moveValues.push_back(values);
        if (onMoveValues) onMoveValues(values);
    }
    void ShowGraph(const CUiGraph& graph) override { graphs.push_back(graph); }
    bool GraphShown() override { return graphShown; }
    void SetProgress(int done, int total) override {
        progress.push_back(std::to_string(done) + "/" + std::to_string(total));
    }
    bool PlayerSettingsDialog(int&, int&, int&, int&, std::string&, std::string&) override {
        log.push_back("playerdialog");
        return dialogOk;
    }
    // The new-game dialog's answer: false cancels, else the colour and opponent below.
    bool newGameOk = true;
    int newGameColor = 0;
    int newGameConnect = 0;
    std::string newGameName;
    bool NewGameDialog(int& humanColor, int& opponentConnect, std::string& opponentName) override {
        log.push_back("newgamedialog:" + std::to_string(humanColor) + ":" +
                      std::to_string(opponentConnect) + ":" + opponentName);
        if (!newGameOk) return false;
        humanColor = newGameColor;
        opponentConnect = newGameConnect;
        opponentName = newGameName;
        return true;
    }
    bool SettingsSheet(CSettings& settings) override {
        log.push_back("sheet");
        return settingsSheet(settings);
    }

    // Forgets what was recorded so far.
    void ClearRecords() {
        log.clear();
        asked.clear();
        output.clear();
        sleeps.clear();
        gameEnds.clear();
    }

    // The number of Ask calls whose text equals `text`.
    int Asked(const std::string& text) const {
        int n = 0;
        for (const std::string& a : asked) n += a == text;
        return n;
    }

private:
    std::mutex m_postedMutex;
    std::deque<std::function<void()>> m_posted;
};
