// CNullUiPort: the answers of the port that shows nothing, and its wait for the worker thread.
#include "controller/CNullUiPort.h"

CUiAnswer CNullUiPort::Ask(const std::string&, CUiButtons buttons, CUiIcon) {
    switch (buttons) {
        case CUiButtons::YesNo:
            return CUiAnswer::No;
        case CUiButtons::YesNoCancel:
            return CUiAnswer::Cancel;
        case CUiButtons::Ok:
            break;
    }
    return CUiAnswer::Ok;
}

void CNullUiPort::WaitForWorker(const std::atomic<bool>& finished) {
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    m_woken.wait(lock, [&] { return finished.load(); });
}

void CNullUiPort::WakeWaiter() {
    // Taking the lock orders the wake-up after the waiter's test of the flag, so a worker that
    // finishes between that test and the wait cannot leave the waiter asleep.
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_woken.notify_all();
}

bool CNullUiPort::GetClipboardText(std::string& text, bool& hasText) {
    text.clear();
    hasText = false;
    return false;
}
