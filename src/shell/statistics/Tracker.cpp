/*
 * Starts the analytics service if there is an id and support for it; without that, trackView only
 * writes the page to the debug log.
 */
#include "shell/statistics/Tracker.h"

#include "shell/debug/Trace.h"

namespace shell {

void Tracker::initialize(const std::string& trackerID) {
    rt::Analytics& analytics = *device().extensions.analytics;
    if (trackerID.empty() || !analytics.IsSupported()) return;
    analytics.Start(trackerID);
    m_started = true;
}

void Tracker::trackView(const std::string& page) const {
    if (m_started) device().extensions.analytics->SendScreenView(page);
    debug("[GA]:" + page);
}

}  // namespace shell
