#pragma once

#include <algorithm>
#include <cmath>

namespace desktop {

/// Hands out ticks at a fixed rate, whatever the display's is.
class FramePacer {
public:
    /// After a longer stall the lost time is dropped, not made up.
    static constexpr int kMaxCatchUp = 5;

    explicit FramePacer(double ticksPerSecond) : m_interval(1000 / ticksPerSecond) {}

    /// How many ticks to run now.
    int TakeDue(double nowMs) {
        if (nowMs < m_next) return 0;
        const double due = std::floor((nowMs - m_next) / m_interval) + 1;
        m_next += due * m_interval;
        return static_cast<int>(std::min<double>(due, kMaxCatchUp));
    }

    /// Goes on after a pause as if no time had passed: the time away is not made up.
    void Resume(double nowMs) { m_next = nowMs; }

    double MillisecondsToNext(double nowMs) const { return std::max(0.0, m_next - nowMs); }

private:
    double m_interval;
    double m_next = 0;
};

}  // namespace desktop
