#include <fmt/core.h>

#include "runtime/system/Decoding.h"
#include "shell/ShellTest.h"
#include "shell/api/KELAPI.h"
#include "shell/settings/Screen.h"
#include "shell/share/ShareUtil.h"

namespace shell {

using ShareTest = ShellTest;

TEST_F(ShareTest, AScreenshotGoesToTheAlbumWithANoticeOrElseToASaveDialog) {
    boot();
    EXPECT_FALSE(ShareUtil::getInstance().saveLocal());
    kelapi().call("saveToLocal");
    phone.hasAlbum = false;
    game->SetVisible(false);
    kelapi().call("saveToLocal");

    ASSERT_EQ(phone.album.size(), 1u);
    EXPECT_EQ(phone.album[0].At(799, 599), kGameBlue);
    ASSERT_EQ(phone.alerts.size(), 1u);
    EXPECT_EQ(phone.alerts[0].message, "已经将照片保存到您的相册");
    ASSERT_EQ(phone.offered.size(), 1u);
    EXPECT_EQ(rt::DecodePicture(phone.offered[0]).value().At(799, 599), 0xff000000);
}

TEST_F(ShareTest, TheWatermarkSuitsTheScreen) {
    for (const int width : {769, 770}) {
        startRun();
        Screen::getInstance().STAGE_WIDTH = width;
        ShareUtil::getInstance().initialize("missing", "missing");
        EXPECT_THAT(trace, ElementsAre("no watermark"));
        ShareUtil::getInstance().initialize();
        ShareUtil::getInstance().snap(rt::Pixels(width, 300, kGameBlue));
        ShareUtil::getInstance().saveLocal();
        const rt::Pixels& stamped = phone.album.back();
        EXPECT_NE(stamped.At(80, 280), kGameBlue);
        EXPECT_EQ(stamped.At(140, 280) != kGameBlue, width > 769);
        EXPECT_EQ(stamped.At(80, 296), kGameBlue);
    }
}

TEST_F(ShareTest, AReducedCopyGoesToWeChatOrAfterALoginToFacebook) {
    struct Networks : rt::WeChat, rt::SocialSharing {
        void RegisterApp(const std::string& id) override { calls.push_back(id); }
        void SendImage(const std::filesystem::path& file, const std::string& caption, int scene) override {
            calls.push_back(
                fmt::format("{} {} {}", caption, rt::DecodePicture(*rt::ReadFile(file)).value().width, scene));
        }
        bool IsSupported() const override { return true; }
        bool SupportsFacebook() const override { return true; }
        void InitFacebook(const std::string& id) override { throw std::runtime_error(calls.emplace_back(id)); }
        void LogIn(const std::string& permission) override { calls.push_back(permission); }
        void PostPhoto(const std::string& caption, const rt::Pixels& photo) override {
            calls.push_back(fmt::format("{} {}", caption, photo.width));
        }
        Lines calls;
    };
    const auto networks = std::make_shared<Networks>();
    phone.extensions = {.weChat = networks, .social = networks};
    publisher = {.facebookID = "fb", .weChatID = "wx", .weChatCaption = "look", .gamesSite = "site"};
    for (const char* language : {"zh-CN", "de"}) {
        phone.info.language = language;
        startRun();
        ShareUtil& sharing = ShareUtil::getInstance();
        sharing.initialize();
        sharing.share();
        sharing.snap(rt::Pixels(101, 50));
        sharing.share();
        for (int login = 0; login < 2; ++login) dispatch(*networks, rt::social_event::kLoggedIn);
    }
    EXPECT_THAT(networks->calls, ElementsAre("wx", "look 60 1", "fb", "public_profile", "免费手机游戏尽在site 60"));
}

}  // namespace shell
