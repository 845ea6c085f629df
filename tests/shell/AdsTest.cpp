#include <fmt/core.h>

#include "shell/ShellTest.h"
#include "shell/WebServer.h"
#include "shell/ads/AdManagers.h"
#include "shell/api/Globals.h"
#include "shell/api/KELAPI.h"
#include "shell/resources/ResLoader.h"
#include "shell/settings/GameInfo.h"

namespace shell {
namespace {

/// A network's service that writes what it is asked into a common list.
template <class Network>
struct Recording : Network {
    // Keeps a reference to the fixture's list, so calls to different networks end up in one
    // sequence.
    explicit Recording(Lines& list) : calls(list) {}
    bool IsSupported() const override { return true; }
    Lines& calls;
    // Set by a test, since no real ad is loaded that could become ready.
    bool ready = false;
};

struct AdMob : Recording<rt::AdMob> {
    using Recording::Recording;
    void Initialize(const std::string& key) override { calls.push_back("admob " + key); }
    void ShowBanner(const std::string& size, const std::string& h, const std::string& v, rt::Vec2) override {
        calls.push_back(fmt::format("{} {} {}", size, h, v));
    }
    void LoadInterstitial(const std::string& key) override { calls.push_back("load " + key); }
    bool IsInterstitialReady() const override { return ready; }
    void ShowInterstitial() override { calls.push_back("show"); }
};

struct Baidu : Recording<rt::BaiduAds> {
    using Recording::Recording;
    void SetKey(const std::string& key) override { calls.push_back("baidu " + key); }
    void ShowBanner(const std::string& size, rt::BannerPosition at) override {
        calls.push_back(fmt::format("{} {}", size, static_cast<int>(at)));
    }
    void CacheInterstitial(const std::string& key) override { calls.push_back("cache " + key); }
    void CacheVideo() override { calls.push_back("cache video"); }
    void ShowVideo(int mode, const rt::Rect& area) override {
        calls.push_back(fmt::format("video {} {}", mode, area.width));
    }
};

struct Baitong : Recording<rt::Baitong> {
    using Recording::Recording;
    void ShowBanner(rt::BannerPosition at) override {
        calls.push_back(fmt::format("baitong {}", static_cast<int>(at)));
    }
    void ShowMoreApps() override { calls.push_back("more apps"); }
};

// Each percentage stands once as text and once as a number, the other way round for the second
// network, so both forms have to be understood. Doubled braces come out of the formatting as
// single ones.
std::string reply(int bannerPercent, int interstitialPercent = 100) {
    return fmt::format(R"({{"errorCode":0,"result":[
        {{"adtype":"ADMOB","bannerKey":"ab","interstitialKey":"ai","bannerPercent":"{0}","interstitialPercent":{1}}},
        {{"adtype":"BAIDU","bannerKey":"bb","interstitialKey":"bi","bannerPercent":{0},"interstitialPercent":"{1}",
          "bannerType":"IAB_MRECT"}}]}})",
                       bannerPercent, interstitialPercent);
}

class AdsTest : public ShellTest {
protected:
    AdsTest() {
        // Both addresses lead to the local server, so the language cannot send a request
        // elsewhere.
        publisher.server = publisher.serverCN = server.address();
        phone.extensions = {
            .adMob = adMob, .baidu = std::make_shared<Baidu>(calls), .baitong = std::make_shared<Baitong>(calls)};
    }

    void bootWith(const std::string& configuration, const std::string& position = "TOP-CENTER") {
        server.answer(kAdPath, {configuration});
        // Several cases boot within one test, and the lines of the one before must not count.
        calls.clear();
        startRun();
        GameInfo::getInstance().adPosition = position;
        boot();
        // The answer comes over a real connection and takes no fixed number of ticks, so the wait
        // is for the loader to be idle. The ticks after it give the ads time to be set up.
        ASSERT_TRUE(runUntil([] { return ResLoader::getInstance("DoubleThreading").state == ResLoaderState::Idle; }));
        tick(30);
    }

    WebServer server;
    Lines calls;
    std::shared_ptr<AdMob> adMob = std::make_shared<AdMob>(calls);
};

TEST_F(AdsTest, TheConfigurationAndTheLanguageDecideWhatIsSetUp) {
    // AdMob serves en and zh-TW, Baidu zh-CN. Two percent brings a banner at this first start and
    // one percent does not; NONE-NONE and the unknown ASKEW bring none even at 100, though the
    // interstitial is still loaded. A server's own error code is passed on (7), a result without a
    // usable entry gives 101, and an answer that is not JSON gives -1.
    const struct {
        std::string language, configuration, position;
        int errorCode;
        Lines calls;
    } cases[] = {
        {"zh-TW", reply(2), "TOP-CENTER", 0, {"admob ab", "load ai", "BANNER CENTER TOP"}},
        {"en", reply(1), "TOP-CENTER", 0, {"admob ab", "load ai"}},
        {"en", reply(100), "NONE-NONE", 0, {"admob ab", "load ai"}},
        {"zh-CN", reply(100), "BOTTOM-LEFT", 0, {"baidu bb", "cache bi", "IAB_MRECT 7"}},
        {"zh-CN", reply(100), "ASKEW-LEFT", 0, {"baidu bb", "cache bi"}},
        {"en", R"({"errorCode":7})", "TOP-CENTER", 7, {}},
        {"en", R"({"errorCode":0,"result":[3,{"adtype":"ADMOB","bannerKey":[]}]})", "TOP-CENTER", 101, {}},
        {"en", "<html>", "TOP-CENTER", -1, {}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.language + one.configuration + one.position);
        phone.info.language = one.language;
        bootWith(one.configuration, one.position);
        EXPECT_EQ(AdManagers::getInstance().instance->errorCode(), one.errorCode);
        EXPECT_EQ(calls, one.calls);
    }
}

TEST_F(AdsTest, AnInterstitialShowsForEveryHundredAndTheNextIsThenPrepared) {
    bootWith(reply(0, 30));
    adMob->ready = true;
    std::vector<int> shownAt;
    for (int request = 1; request <= 10; ++request) {
        calls.clear();
        // An unknown type must add nothing to the count. If it added 30 as well, the first ad
        // would come at the second request.
        showAD("unknown");
        // Odd requests take the direct call and even ones the stage's event, so both ways have to
        // share one count.
        request % 2 ? showPopup() : dispatch(rt::GetStage(), "showAD", "128");
        // The ad comes with the 30th tick after the request, not before.
        tick(29);
        EXPECT_THAT(calls, IsEmpty());
        tick();
        if (calls.empty()) continue;
        shownAt.push_back(request);
        // Closing the ad is what has the next one loaded.
        dispatch(*adMob, rt::ad_event::kDismissed);
        tick();
        EXPECT_THAT(calls, ElementsAre("show", "load ai"));
    }
    // Each request adds 30, and reaching 100 shows an ad and takes 100 off: the 4th makes 120 and
    // leaves 20, the 7th makes 110 and leaves 10, the 10th makes exactly 100.
    EXPECT_THAT(shownAt, ElementsAre(4, 7, 10));
}

TEST_F(AdsTest, AManagedClipOfAnotherTypeAsksForAnAdWhichMayBeAVideo) {
    phone.info.language = "zh-CN";
    bootWith(reply(0));
    calls.clear();
    kelapi().call("manage", {game, std::string("ad")});
    // The click with video off leaves no line, as this Baidu records the caching of an
    // interstitial but not its showing.
    for (const bool video : {false, true}) {
        kelapi().set("useVideoAD", video);
        dispatch(*game, rt::event::kClick);
        tick(30);
    }
    dispatch(*phone.extensions.baidu, rt::ad_event::kDismissed);
    tick();
    EXPECT_THAT(calls, ElementsAre("video 3 800", "cache video"));
    EXPECT_THROW(kelapi().call("unknown"), std::invalid_argument);
    // A name that can be called is not thereby one that can be set.
    EXPECT_THROW(kelapi().set("showAD", true), std::invalid_argument);
}

TEST_F(AdsTest, BaitongAsksTheServerNothing) {
    startRun();
    GameInfo::getInstance().AD_provider = "baitong";
    GameInfo::getInstance().adPosition = "NONE-NONE";
    boot();
    tick(30);
    showAD();
    promote();
    EXPECT_THAT(calls, ElementsAre("baitong 8", "more apps"));
    // The provider is named in the game's own settings, so no configuration is fetched.
    EXPECT_EQ(timesTraced("url request: " + server.address() + kAdPath), 0);
}

}  // namespace
}  // namespace shell
