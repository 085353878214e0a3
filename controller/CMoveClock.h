// CMoveClock: the move clocks' stopwatch. Millisecond ticks from a monotonic clock, checked
// against the wall clock in whole seconds so that a jump of either cannot count wildly.
#pragma once

#include <chrono>
#include <cstdint>

class CMoveClock {
public:
    void StartClock();
    // Seconds since the last StartClock: the tick count when it agrees with the wall clock
    // within five seconds, else the wall clock; anything above two hours counts as 0.
    double ElapsedSeconds() const;

    // The rule itself, on the two measurements in milliseconds.
    static std::int64_t ChooseElapsed(std::int64_t ticks, std::int64_t wallMilliseconds);

private:
    std::chrono::steady_clock::time_point m_ticks{};
    std::int64_t m_wallSeconds = 0;
};
