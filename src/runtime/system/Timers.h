#pragma once

#include <map>
#include <memory>

#include "runtime/display/Events.h"

namespace rt {

/// One-shot timers on the tick clock. Start one with `Scope::After`.
class Timers {
public:
    void Add(double delayMs, const std::shared_ptr<Handler>& handler) { m_pending.emplace(m_now + delayMs, handler); }

    /// Runs what has come due, earliest first. A timer started meanwhile waits for the next call.
    void AdvanceTo(double nowMs) {
        m_now = nowMs;
        const auto end = m_pending.upper_bound(nowMs + 1e-6);
        const decltype(m_pending) due(m_pending.begin(), end);
        m_pending.erase(m_pending.begin(), end);
        for (const auto& [time, weak] : due) {
            if (const auto handler = weak.lock()) {
                Event event("timer");
                handler->Call(event);
                handler->Remove();
            }
        }
    }

private:
    double m_now = 0;
    std::multimap<double, std::weak_ptr<Handler>> m_pending;
};

}  // namespace rt
