// CHeadlessPort: a UI port without a screen for running games from the command line. It answers
// every question so that play goes on, and keeps what a game showed: the result dialog, the
// error boxes, the thinking time of each computer move and the message of its reply.
#pragma once

#include <string>
#include <vector>

#include "controller/CNullUiPort.h"

// Thinking times of one colour in one game.
struct CMoveTimes {
    int moves = 0;
    double totalSeconds = 0;
    double maxSeconds = 0;
};

// Everything not overridden here is the null port's: no board, no clipboard, every dialog
// cancelled, a real wait for the worker thread.
class CHeadlessPort : public CNullUiPort {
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
    std::string m_lastMessage[2];         // the message of each colour's last reply (UTF-8)

    CUiAnswer Ask(const std::string& text, CUiButtons buttons, CUiIcon icon) override;
    void ShowInformation(const std::string& text, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;
    std::string SwapCaption(const std::string& caption) override;
    void Sleep(int milliseconds) override;
    bool GameEndDialog(const std::string& caption, const std::string& text) override;
    void ComputerMoveTimed(int color, double seconds) override;
    void SetStatusText(const std::string& text) override;

private:
    std::string m_caption;
    int m_replyOf = -1;  // the colour whose reply's message the status text shows next
};
