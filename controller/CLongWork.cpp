// CLongWork: the worker thread, the painted wait with or without Escape, the wake-up and the
// join, and the worker's exception carried back to the caller.
#include "controller/CLongWork.h"

#include <exception>
#include <thread>

void CLongWork::Run(const std::function<void()>& work, CLongWorkThread where) const {
    if (where == CLongWorkThread::Caller) {
        work();
        return;
    }
    std::atomic<bool> finished{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Set before the wake-up, so the waiter that is woken finds it.
        finished = true;
        m_port.WakeWaiter();
    });
    try {
        if (m_stop)
            m_port.WaitForWorkerOrEscape(finished, *m_stop);
        else
            m_port.WaitForWorker(finished);
    } catch (...) {
        // The thread must not outlive the frame whose locals it uses: stop the work if it can
        // be stopped, and wait for it without the port.
        if (m_stop) *m_stop = true;
        worker.join();
        throw;
    }
    worker.join();
    if (failure) std::rethrow_exception(failure);
}
