// CLongWork: long work off the user-interface thread. The work runs on a worker thread while
// the user-interface thread waits in the port, painting and taking no input but Escape; Escape
// sets the given stop flag, which the work is to watch. The worker wakes the waiter, is joined,
// and an exception it threw is thrown again on the caller. User-interface thread only; the
// work itself runs on the worker (or on the caller, when asked to).
#pragma once

#include <atomic>
#include <functional>

#include "controller/ILongWorkPort.h"

// Where Run runs the work.
enum class CLongWorkThread {
    Worker,  // a thread of its own, the caller waiting in the port
    Caller,  // the calling thread, in the call (the window does not paint meanwhile)
};

class CLongWork {
public:
    // Without a stop flag the wait takes no Escape (WaitForWorker); with one, Escape pressed
    // during the wait, or held at its start, sets it (WaitForWorkerOrEscape).
    explicit CLongWork(ILongWorkPort& port, std::atomic<bool>* stop = nullptr)
        : m_port(port), m_stop(stop) {}

    // Runs `work` to its end and returns then, or throws what the work threw.
    void Run(const std::function<void()>& work,
             CLongWorkThread where = CLongWorkThread::Worker) const;

private:
    ILongWorkPort& m_port;
    std::atomic<bool>* m_stop;
};
