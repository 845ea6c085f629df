#pragma once

#include "shell/ads/AdManager.h"

namespace shell {

/// The run's ad managers by managed id, and the switches that they share.
class AdManagers : public PerRun<AdManagers> {
public:
    /// A manager prepares its next interstitial by itself.
    static constexpr bool autoCache = true;

    /// `special` is the ad provider. The new manager becomes `instance`.
    std::shared_ptr<AdManager> create(const std::string& id, const std::string& special);

    /// Asks for an interstitial. An empty id means the device's managed id.
    void show(const std::string& id = "", const std::string& type = "interst");
    void moregames();
    void preferVideo() { videoPreferred = true; }

    /// The banner that is up stays.
    void disableBanner() { bannersDisabled = true; }
    void enableBanner();
    void runBanner(const std::string& bannerH = "", const std::string& bannerV = "");
    void hideBanner();

    std::shared_ptr<AdManager> instance;
    bool videoPreferred = false;
    bool interstitialAvaiable = true;  ///< No interstitial is being prepared or waiting to be shown.
    bool bannersDisabled = false;

private:
    AdManager* find(const std::string& id) const;

    std::map<std::string, std::shared_ptr<AdManager>> m_managers;
};

}  // namespace shell
