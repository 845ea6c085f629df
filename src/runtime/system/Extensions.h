/*
 * Interfaces to ad, statistics and social services, whose default methods do nothing or answer
 * false, so callers can use them on a device without such services. A device that has one puts a
 * derived object into Extensions, which Device holds by value. Methods return at most a yes or no;
 * the classes built on EventDispatcher can also report later, through events.
 */
#pragma once

#include <filesystem>
#include <string>

#include "runtime/display/Events.h"
#include "runtime/display/Pixels.h"

// Services that only phones have. Each class as it stands is the service of a device that lacks it.

namespace rt {

/// What the ad networks report. A failure carries its reason as the event's text.
namespace ad_event {
// These are views of string literals, so they stay valid for the whole run and can be kept without
// a copy.
constexpr std::string_view kReceived = "adReceived";
constexpr std::string_view kFailed = "adFailed";
constexpr std::string_view kBannerFailed = "bannerFailed";  ///< Baidu only; its `kFailed` is an interstitial's.
constexpr std::string_view kPresented = "adPresented";
constexpr std::string_view kDismissed = "adDismissed";
constexpr std::string_view kLeftApp = "adLeftApp";
}  // namespace ad_event

// The calls that load or show an ad return nothing, which leaves events to tell how they went.
// Loading and showing an interstitial are separate steps, with IsInterstitialReady to ask in
// between; in this class it stays false whatever was loaded.
class AdMob : public EventDispatcher {
public:
    virtual bool IsSupported() const { return false; }
    virtual void Initialize(const std::string& /*key*/) {}
    virtual void ShowBanner(const std::string& /*size*/, const std::string& /*horizontal*/,
                            const std::string& /*vertical*/, Vec2 /*offset*/) {}
    virtual void DestroyBanner() {}
    /// Without showing it.
    virtual void LoadInterstitial(const std::string& /*key*/) {}
    virtual bool IsInterstitialReady() const { return false; }
    virtual void ShowInterstitial() {}
};

// Numbered from 1, row by row, so (value - 1) / 3 is the row and (value - 1) % 3 the column:
// MIDDLE_RIGHT is 6, which gives row 1 and column 2. A name inserted in the middle would shift all
// that follow.
enum class BannerPosition {
    TOP_LEFT = 1,
    TOP_CENTER,
    TOP_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT
};

class BaiduAds : public EventDispatcher {
public:
    virtual bool IsSupported() const { return false; }
    virtual void SetKey(const std::string& /*key*/) {}
    virtual void ShowBanner(const std::string& /*size*/, BannerPosition) {}
    virtual void HideBanner() {}
    virtual void CacheInterstitial(const std::string& /*key*/) {}
    virtual void CacheVideo() {}
    virtual bool IsInterstitialReady() const { return false; }
    virtual void ShowInterstitial() {}
    virtual void ShowVideo(int /*mode*/, const Rect& /*area*/) {}
};

// Not an EventDispatcher, so it has no events to report with and declares its own virtual
// destructor.
class Baitong {
public:
    virtual ~Baitong() = default;
    virtual bool IsSupported() const { return false; }
    virtual void ShowBanner(BannerPosition) {}
    virtual void ShowMoreApps() {}
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual bool IsSupported() const { return false; }
    virtual void Start(const std::string& /*propertyId*/) {}
    virtual void SendScreenView(const std::string& /*name*/) {}
};

// There is no IsSupported to ask here: without the service both calls simply pass without effect.
class WeChat {
public:
    virtual ~WeChat() = default;
    virtual void RegisterApp(const std::string& /*appId*/) {}
    virtual void SendImage(const std::filesystem::path& /*file*/, const std::string& /*caption*/, int /*scene*/) {}
};

namespace social_event {
constexpr std::string_view kLoggedIn = "loggedIn";
constexpr std::string_view kLoginCancelled = "loginCancelled";
constexpr std::string_view kLoginFailed = "loginFailed";
constexpr std::string_view kDialogCancelled = "dialogCancelled";
constexpr std::string_view kDialogFailed = "dialogFailed";
constexpr std::string_view kRequestFailed = "requestFailed";
constexpr std::string_view kGraphReply = "graphReply";
constexpr std::string_view kAdIdReply = "adIdReply";
}  // namespace social_event

class SocialSharing : public EventDispatcher {
public:
    virtual bool IsSupported() const { return false; }
    virtual void SetUp() {}
    virtual bool SupportsFacebook() const { return false; }
    /// May throw.
    virtual void InitFacebook(const std::string& /*appId*/) {}
    virtual bool IsLoggedIn() const { return false; }
    virtual void LogIn(const std::string& /*permission*/) {}
    virtual void PostPhoto(const std::string& /*caption*/, const Pixels&) {}
};

// Each pointer starts out with a working object, so callers need no null test as long as a
// replacement is never null. Copies of this struct share the same services.
struct Extensions {
    std::shared_ptr<AdMob> adMob = std::make_shared<AdMob>();
    std::shared_ptr<BaiduAds> baidu = std::make_shared<BaiduAds>();
    std::shared_ptr<Baitong> baitong = std::make_shared<Baitong>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<WeChat> weChat = std::make_shared<WeChat>();
    std::shared_ptr<SocialSharing> social = std::make_shared<SocialSharing>();
};

}  // namespace rt
