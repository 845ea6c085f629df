#pragma once

#include "runtime/display/Scope.h"
#include "shell/Context.h"
#include "shell/text/ServerReplies.h"

namespace shell {

/// Shows banners and interstitials from the network that the publisher's server names for the device. It has no
/// picture, and starts when it reaches the stage.
class AdManager : public rt::Clip {
public:
    static constexpr const char *BAIDU = "BAIDU", *ADMOB = "ADMOB";
    static constexpr const char *LEFT = "LEFT", *RIGHT = "RIGHT", *CENTER = "CENTER", *TOP = "TOP", *BOTTOM = "BOTTOM";
    static constexpr const char *BANNER = "BANNER", *IAB_BANNER = "IAB_BANNER", *IAB_LEADERBOARD = "IAB_LEADERBOARD",
                                *IAB_MRECT = "IAB_MRECT";
    static constexpr std::string_view GET_DATA_SUCCESS = "AD_MANAGER_GET_DATA_SUCCESS";
    static constexpr std::string_view GET_AD_FAIL = "AD_MANAGER_GET_AD_FAIL";

    static constexpr int kNotConfigured = -1;
    static constexpr int kNoBannerKey = 101;

    explicit AdManager(std::string id);

    /// Takes the banner down, and puts it up again half a second later. An empty word means the default.
    void runBanner(const std::string& bannerH = "", const std::string& bannerV = "");
    void hideBanner();
    void cacheInterstitial();
    /// Adds the configured percent to a counter, and shows an interstitial for each 100.
    void showInterstitial();
    virtual void moregames();

    int errorCode() const { return m_errorCode; }

    const std::string ad_id;

protected:
    virtual void loadConfig();
    virtual void showBannerC(const std::string& bannerH, const std::string& bannerV);
    static std::optional<rt::BannerPosition> positionOf(const std::string& bannerH, const std::string& bannerV);

    int m_errorCode = kNotConfigured;

private:
    bool isWorking() const { return m_errorCode == 0 && !m_mode.empty(); }
    void configure(const AdReply& reply);
    void setUpNetwork(const std::string& name);
    void listenToNetwork(rt::EventDispatcher& network, std::map<std::string_view, std::string> failureLines);
    void onInterstitialDismissEvent();
    void present(std::function<void()> show);

    std::string m_mode;
    AdEntry m_entry;  ///< Of the network in use.
    bool m_cacheInUse = false;
    int m_currentCount = 0;
    std::string m_defaultH, m_defaultV;
    rt::Listener m_arrival, m_bannerTimer;
    rt::Scope m_scope;
};

/// For a build whose provider is Baitong: a banner and a more-apps screen, and no request to the server.
class BaitongAd final : public AdManager {
public:
    using AdManager::AdManager;
    void moregames() override;

private:
    void loadConfig() override;
    void showBannerC(const std::string& bannerH, const std::string& bannerV) override;
};

}  // namespace shell
