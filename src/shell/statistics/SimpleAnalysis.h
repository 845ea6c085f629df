#pragma once

#include "runtime/display/Scope.h"
#include "runtime/system/Http.h"
#include "shell/Context.h"

namespace shell {

/// Counts launches in a store, and tells the publisher of those that it has not confirmed yet.
class SimpleAnalysis : public PerRun<SimpleAnalysis> {
public:
    SimpleAnalysis();

    /// Counts this launch and sends the count. A failed send is made up for by the next launch.
    void setAnalytics(const std::string& appID, const std::string& storeKey);

    bool newUser() const { return m_newUser; }
    long playTimes() const { return m_playTimes; }

private:
    void awaitReply();
    void save() const;

    std::string m_address;
    std::string m_storeName;
    bool m_newUser = false;
    long m_playTimes = 0;
    long m_cachePlayTimes = 0;
    std::unique_ptr<rt::HttpTransfer> m_transfer;
    rt::Scope m_scope;
};

}  // namespace shell
