// CMoveClock.
#include "controller/CMoveClock.h"

#include <ctime>

// Takes a monotonic and a wall-clock reading together at the start, then turns the two differences
// into one elapsed time.
void CMoveClock::StartClock() {
    m_ticks = std::chrono::steady_clock::now();
    m_wallSeconds = static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t CMoveClock::ChooseElapsed(std::int64_t t, std::int64_t s) {
    // With s = 60000, t = 64000 is kept, but t = 70000 gives way to s.
    std::int64_t elapsed = (t >= s - 5000 && t <= s + 5000) ? t : s;
    if (elapsed > 7200000) elapsed = 0;
    return elapsed;
}

double CMoveClock::ElapsedSeconds() const {
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - m_ticks)
                           .count();
    const std::int64_t wall =
        1000 * (static_cast<std::int64_t>(std::time(nullptr)) - m_wallSeconds);
    return 0.001 * static_cast<double>(ChooseElapsed(ticks, wall));
}
