/*
 * Fetches the ad configuration for one id, sets up AdMob or Baidu from it, and shows that
 * network's banners and interstitials. Arrival on the stage starts loadConfig; configure stores
 * the reply and dispatches GET_DATA_SUCCESS, whose listener caches an interstitial and starts the
 * banner. A dismissed interstitial leads to the next one being cached. The managers share the
 * switches in AdManagers, so one that is caching holds back the others. BaitongAd skips the
 * request and goes straight to its banner.
 */
#include "shell/ads/AdManager.h"

#include "shell/ads/AdConfig.h"
#include "shell/ads/AdManagers.h"
#include "shell/debug/Trace.h"
#include "shell/resources/CallLater.h"
#include "shell/resources/ResManager.h"
#include "shell/settings/GameInfo.h"
#include "shell/settings/SystemUtil.h"
#include "shell/sound/SoundManager.h"

namespace shell {
namespace {

constexpr double kDelayMs = 500;
constexpr int kFullCount = 100;
constexpr int kVideoMode = 3;

rt::AdMob& adMob() { return *device().extensions.adMob; }
rt::BaiduAds& baidu() { return *device().extensions.baidu; }
AdManagers& shared() { return AdManagers::getInstance(); }

const std::string& orElse(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace

AdManager::AdManager(std::string id)
    : ad_id(std::move(id)),
      m_defaultH(GameInfo::getInstance().bannerH()),
      m_defaultV(GameInfo::getInstance().bannerV()) {
    // Loading waits for the stage because a virtual call in the constructor would not reach
    // BaitongAd's loadConfig, and shared_from_this does not work there yet. The listener removes
    // itself, so a second arrival neither asks the server again nor doubles the kShowAD listener.
    m_arrival = m_scope.On(*this, rt::event::kAddedToStage, [this] {
        m_arrival.Remove();
        m_scope.On(rt::GetStage(), stage_event::kShowAD, [](rt::Event& event) { shared().show(event.text); });
        loadConfig();
    });
    m_scope.On(*this, GET_DATA_SUCCESS, [this] {
        if (AdManagers::autoCache) cacheInterstitial();
        runBanner();
    });
}

void AdManager::loadConfig() {
    const std::string address = AdConfig::addressFor(ad_id);
    if (address.empty()) return;
    // The captured self keeps the manager alive until the callback is dropped. It needs a manager
    // owned by a shared_ptr, as AdManagers::create makes it.
    const auto onComplete = [this, self = shared_from_this()](Res& res) {
        configure(*dynamic_cast<AdConfig&>(res).json);
    };
    ResManager::getInstance().getResAsync(address, onComplete, {ResLoaderNames::DoubleThreading, kindOf<AdConfig>});
}

void AdManager::configure(const AdReply& reply) {
    m_errorCode = reply.errorCode;
    if (m_errorCode != 0) return;
    // When isCN is false and AdMob is not supported, m_mode stays empty and isWorking stays false,
    // but the success event still goes out.
    if (SystemUtil::isCN() || adMob().IsSupported()) {
        const std::string network = SystemUtil::isCN() ? BAIDU : ADMOB;
        if (reply.entries.contains(network)) m_entry = reply.entries.at(network);
        setUpNetwork(network);
    }
    dispatch(*this, GET_DATA_SUCCESS);
}

void AdManager::setUpNetwork(const std::string& name) {
    m_mode = name;
    if (m_entry.bannerKey.empty()) {
        // This code makes isWorking false, so the success listener's calls to cache and to show a
        // banner return early.
        m_errorCode = kNoBannerKey;
    } else if (m_mode == ADMOB) {
        adMob().Initialize(m_entry.bannerKey);
        listenToNetwork(adMob(), {{rt::ad_event::kFailed, "获得google广告失败："}});
    } else {
        baidu().SetKey(m_entry.bannerKey);
        listenToNetwork(baidu(), {{rt::ad_event::kBannerFailed, "获得baidu banner广告失败："},
                                  {rt::ad_event::kFailed, "获得baidu全屏广告失败："}});
    }
}

void AdManager::listenToNetwork(rt::EventDispatcher& network, std::map<std::string_view, std::string> failureLines) {
    for (const auto& failure : failureLines) {
        // Each line is copied into its listener, because the map is gone once this method returns.
        m_scope.On(network, failure.first, [this, line = failure.second](rt::Event& event) {
            debug(line + event.text);
            dispatch(*this, GET_AD_FAIL);
        });
    }
    m_scope.On(network, rt::ad_event::kDismissed, [this] { onInterstitialDismissEvent(); });
    for (const auto type : {rt::ad_event::kReceived, rt::ad_event::kPresented, rt::ad_event::kLeftApp})
        m_scope.On(network, type, [type] { debug(type); });
}

void AdManager::runBanner(const std::string& bannerH, const std::string& bannerV) {
    // A default that is already set wins, and the arguments only fill an empty one. With LEFT as
    // the default and RIGHT passed in, m_defaultH stays LEFT, while this one banner still goes to
    // RIGHT.
    m_defaultH = orElse(m_defaultH, bannerH);
    m_defaultV = orElse(m_defaultV, bannerV);
    if (m_errorCode != 0) return;
    hideBanner();
    m_bannerTimer = m_scope.After(
        kDelayMs, [this, bannerH, bannerV] { showBannerC(orElse(bannerH, m_defaultH), orElse(bannerV, m_defaultV)); });
}

void AdManager::showBannerC(const std::string& bannerH, const std::string& bannerV) {
    if (shared().bannersDisabled || !isWorking() || !GameInfo::getInstance().bannerAvaliable()) return;
    // The position is written back to the entry, so the entry's own words count only when both the
    // caller and the defaults are empty.
    m_entry.bannerH = orElse(bannerH, m_entry.bannerH);
    m_entry.bannerV = orElse(bannerV, m_entry.bannerV);
    if (m_entry.bannerPercent <= 1) return;

    const std::string size = orElse(m_entry.bannerType, BANNER);
    if (m_mode == ADMOB && adMob().IsSupported()) {
        adMob().ShowBanner(size, m_entry.bannerH, m_entry.bannerV, {0, 0});
        if (adMob().IsInterstitialReady()) adMob().ShowInterstitial();
    } else if (m_mode == BAIDU && baidu().IsSupported()) {
        if (const auto position = positionOf(m_entry.bannerH, m_entry.bannerV)) baidu().ShowBanner(size, *position);
    }
}

// Walks a three by three grid row by row, counting up from TOP_LEFT, so the enum must list its
// values in that order. TOP with RIGHT is two past TOP_LEFT, and BOTTOM with CENTER is seven past
// it. Other words give nothing: Baidu then shows no banner.
std::optional<rt::BannerPosition> AdManager::positionOf(const std::string& bannerH, const std::string& bannerV) {
    int code = static_cast<int>(rt::BannerPosition::TOP_LEFT);
    for (const char* vertical : {TOP, CENTER, BOTTOM}) {
        for (const char* horizontal : {LEFT, CENTER, RIGHT}) {
            if (bannerV == vertical && bannerH == horizontal) return static_cast<rt::BannerPosition>(code);
            ++code;
        }
    }
    return std::nullopt;
}

void AdManager::hideBanner() {
    if (m_mode == ADMOB && adMob().IsSupported()) adMob().DestroyBanner();
    if (m_mode == BAIDU && baidu().IsSupported()) baidu().HideBanner();
}

void AdManager::cacheInterstitial() {
    if (!isWorking()) return;
    // Set before the checks below, so showInterstitial looks for a cached ad even if this call
    // loads none.
    m_cacheInUse = true;
    if (!shared().interstitialAvaiable || !(m_mode == ADMOB ? adMob().IsSupported() : baidu().IsSupported())) return;
    shared().interstitialAvaiable = false;
    if (m_mode == BAIDU && shared().videoPreferred) return baidu().CacheVideo();
    if (m_entry.interstitialKey.empty()) return;
    m_mode == ADMOB ? adMob().LoadInterstitial(m_entry.interstitialKey)
                    : baidu().CacheInterstitial(m_entry.interstitialKey);
}

void AdManager::showInterstitial() {
    if (!isWorking() || m_entry.interstitialKey.empty() || m_entry.interstitialPercent == 0) return;
    // With 40 percent the count runs 40, 80, 120: the third call presents and leaves 20, and the
    // fifth reaches 100 and presents again. If nothing is ready the count stays, and the next call
    // tries again.
    m_currentCount = toInteger(static_cast<double>(m_currentCount) + m_entry.interstitialPercent);
    if (m_currentCount < kFullCount) return;

    if (m_cacheInUse && m_mode == ADMOB && adMob().IsSupported()) {
        if (adMob().IsInterstitialReady()) present([] { adMob().ShowInterstitial(); });
    } else if (shared().videoPreferred) {
        const rt::Vec2 screen = rt::GetStage().ScreenSize();
        present([screen] { baidu().ShowVideo(kVideoMode, {0, 0, screen.x, screen.y}); });
    } else if (m_cacheInUse && m_mode == BAIDU && baidu().IsSupported() && baidu().IsInterstitialReady()) {
        present([] { baidu().ShowInterstitial(); });
    }
}

void AdManager::present(std::function<void()> show) {
    m_currentCount -= kFullCount;
    // Sound stops half a second before the ad is asked for, and resumes after the network reports
    // the dismissal.
    SoundManager::getInstance().pause();
    m_scope.After(kDelayMs, std::move(show));
}

void AdManager::onInterstitialDismissEvent() {
    debug("onInterstitialDismissEvent");
    shared().interstitialAvaiable = true;
    callLater([this, self = shared_from_this()] {
        SoundManager::getInstance().resume();
        if (AdManagers::autoCache) cacheInterstitial();
    });
}

void AdManager::moregames() { dispatch(rt::GetStage(), stage_event::kShowCrossPromotion); }

// No reply comes to clear the error code, and runBanner would return early without this. m_mode
// stays empty, so the inherited interstitial calls and hideBanner do nothing.
void BaitongAd::loadConfig() {
    m_errorCode = 0;
    runBanner();
}

void BaitongAd::showBannerC(const std::string& bannerH, const std::string& bannerV) {
    rt::Baitong& baitong = *device().extensions.baitong;
    // An unknown or empty position falls back to the bottom centre, so the banner still shows.
    if (baitong.IsSupported())
        baitong.ShowBanner(positionOf(bannerH, bannerV).value_or(rt::BannerPosition::BOTTOM_CENTER));
}

void BaitongAd::moregames() { device().extensions.baitong->ShowMoreApps(); }

}  // namespace shell
