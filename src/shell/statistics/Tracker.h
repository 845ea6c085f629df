#pragma once

#include "shell/Context.h"

namespace shell {

/// Reports screen views to the analytics service, on a device that has one.
class Tracker : public PerRun<Tracker> {
public:
    /// An empty id starts nothing.
    void initialize(const std::string& trackerID);
    void trackView(const std::string& page) const;

private:
    bool m_started = false;
};

}  // namespace shell
