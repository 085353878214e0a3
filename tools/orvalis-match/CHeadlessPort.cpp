// CHeadlessPort: the answers of the screenless port and the record of what a game showed.
#include "tools/orvalis-match/CHeadlessPort.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "model/Colors.h"

namespace {
const char kComputerGameQuestion[] = "コンピュータ同士の対局です";
}

void CHeadlessPort::BeginGame() {
    m_resultShown = false;
    m_resultCaption.clear();
    m_resultText.clear();
    m_errors.clear();
    m_messages.clear();
    m_times[0] = m_times[1] = CMoveTimes{};
    m_lastMessage[0].clear();
    m_lastMessage[1].clear();
    m_replyOf = -1;
}

CUiAnswer CHeadlessPort::Ask(const std::string& text, CUiButtons buttons, CUiIcon icon) {
    // Watching a game between computers is what we are here for.
    if (buttons == CUiButtons::YesNo && text.rfind(kComputerGameQuestion, 0) == 0)
        return CUiAnswer::Yes;
    (icon == CUiIcon::Error ? m_errors : m_messages).push_back(text);
    // Any other question is one the game should not be asking here; Ok stops nothing that
    // is in progress and is what an Ok box returns.
    return CUiAnswer::Ok;
}

void CHeadlessPort::ShowInformation(const std::string& text, const std::string&) {
    m_messages.push_back(text);
}

void CHeadlessPort::ShowMessage(const std::string& text) {
    m_messages.push_back(text);
}

std::string CHeadlessPort::SwapCaption(const std::string& caption) {
    std::string previous = m_caption;
    m_caption = caption;
    return previous;
}

void CHeadlessPort::Sleep(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool CHeadlessPort::GameEndDialog(const std::string& caption, const std::string& text) {
    m_resultShown = true;
    m_resultCaption = caption;
    m_resultText = text;
    return false;  // close: no new game
}

void CHeadlessPort::ComputerMoveTimed(int color, double seconds) {
    if (color != BLACK && color != WHITE) return;
    CMoveTimes& times = m_times[color];
    ++times.moves;
    times.totalSeconds += seconds;
    times.maxSeconds = std::max(times.maxSeconds, seconds);
    // The controller shows the reply's message as the status text once the move is timed.
    m_replyOf = color;
}

void CHeadlessPort::SetStatusText(const std::string& text) {
    if (m_replyOf != BLACK && m_replyOf != WHITE) return;
    m_lastMessage[m_replyOf] = text;
    m_replyOf = -1;
}
