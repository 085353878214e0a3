// CLongWork on a port without a screen: the work runs on a thread of its own while the caller
// waits in the port, Escape during the wait sets the stop flag, the worker's exception comes
// back to the caller, and work asked to run on the caller runs there without a wait.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "controller/CLongWork.h"
#include "controller/CNullUiPort.h"

namespace {

// Records each wait; with `escapeAtStart` the wait with Escape finds the key pressed at once.
class CWaitPort : public CNullUiPort {
public:
    std::vector<std::string> waits;
    bool escapeAtStart = false;

    void WaitForWorker(const std::atomic<bool>& finished) override {
        waits.push_back("plain");
        CNullUiPort::WaitForWorker(finished);
    }
    void WaitForWorkerOrEscape(const std::atomic<bool>& finished,
                               std::atomic<bool>& escape) override {
        waits.push_back("escape");
        if (escapeAtStart) escape = true;
        CNullUiPort::WaitForWorker(finished);
    }
};

// Until `stop` is set, for ten seconds at most, so that a stop never seen fails the test
// instead of hanging it.
bool WaitForStop(const std::atomic<bool>& stop) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!stop && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return stop;
}

TEST(LongWork, RunsOnAWorkerWhileTheCallerWaits) {
    for (const bool withStop : {false, true}) {
        SCOPED_TRACE(withStop ? "with a stop flag" : "without one");
        CWaitPort port;
        std::atomic<bool> stop{false};
        std::thread::id ranOn;
        CLongWork(port, withStop ? &stop : nullptr).Run([&] {
            // The caller is in the wait by now or soon: the work outlives the call's start.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ranOn = std::this_thread::get_id();
        });
        EXPECT_NE(ranOn, std::thread::id{});
        EXPECT_NE(ranOn, std::this_thread::get_id());
        EXPECT_EQ(port.waits, std::vector<std::string>{withStop ? "escape" : "plain"});
        EXPECT_FALSE(stop);
    }
}

TEST(LongWork, EscapeSetsTheStopFlagAndTheWaitEnds) {
    CWaitPort port;
    port.escapeAtStart = true;
    std::atomic<bool> stop{false};
    bool sawStop = false;
    CLongWork(port, &stop).Run([&] { sawStop = WaitForStop(stop); });
    EXPECT_TRUE(sawStop);
    EXPECT_TRUE(stop);
    EXPECT_EQ(port.waits, std::vector<std::string>{"escape"});
}

TEST(LongWork, TheWorkersExceptionIsThrownOnTheCaller) {
    for (const bool withStop : {false, true}) {
        SCOPED_TRACE(withStop ? "with a stop flag" : "without one");
        CWaitPort port;
        std::atomic<bool> stop{false};
        const CLongWork work(port, withStop ? &stop : nullptr);
        try {
            work.Run([] { throw std::runtime_error("out of memory in the search"); });
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "out of memory in the search");
        }
        EXPECT_EQ(port.waits.size(), 1u);
        // The same helper runs the next work as before.
        bool ran = false;
        work.Run([&] { ran = true; });
        EXPECT_TRUE(ran);
    }
}

TEST(LongWork, OnTheCallerTheWorkRunsInlineWithoutAWait) {
    CWaitPort port;
    std::atomic<bool> stop{false};
    std::thread::id ranOn;
    CLongWork(port, &stop)
        .Run([&] { ranOn = std::this_thread::get_id(); }, CLongWorkThread::Caller);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(port.waits.empty());
    EXPECT_THROW(CLongWork(port).Run([] { throw std::logic_error("x"); }, CLongWorkThread::Caller),
                 std::logic_error);
}

}  // namespace
