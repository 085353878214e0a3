// ILongWorkPort: what long work needs of the event loop — pumping chosen events, the idle
// update, waiting for a worker thread while the window paints, Escape, sleeping, and tasks
// posted back to the user-interface thread. Every call comes from the user-interface thread
// except WakeWaiter and PostToUi, which any thread may call. CLongWork runs work on top of it.
#pragma once

#include <atomic>
#include <functional>

// Which events a pump dispatches; every other pending event is discarded.
enum class CUiPump {
    PaintTimerKeys,  // before a computer move: paint, timer and key-down events
    PaintTimer,      // while a computer thinks on a worker thread
    PaintOnly,       // during record playback
};

class ILongWorkPort {
public:
    virtual ~ILongWorkPort() = default;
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
    // May be called from any thread: `task` runs on the user-interface thread at its next
    // chance (a port without one drops it).
    virtual void PostToUi(std::function<void()> /*task*/) {}
};
