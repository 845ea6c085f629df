#include "shell/ShellTest.h"
#include "shell/api/Locale.h"
#include "shell/api/NameUtil.h"
#include "shell/settings/GameInfo.h"
#include "shell/settings/Screen.h"
#include "shell/settings/SystemUtil.h"
#include "shell/text/Properties.h"

namespace shell {

TEST(Properties, ReadsKeysAndValues) {
    const std::pair<const char*, const char*> cases[] = {
        {" a = 1 \r\nb=2#3\n # c=4\nd=\n=5\nlone", "a=1\nb=2#3\n"},
        {"a=1\na=x=y = z", "a=x y   z\n"},
        {"b=2\na=1\nb=3", "b=3\na=1\n"},
        {"a=one\\\n\n# note\n two=2\\\r\nthree\nb=end\\", "a=onetwo=2three\nb=end\\\n"},
    };
    for (const auto& [text, values] : cases) EXPECT_EQ(Properties::readBytes(text, "=").toString(), values);

    Properties::Values output{{"a", ""}, {"z", "kept"}};
    Properties::readBytes("a caf\xe9  noir\nb 2", " ", "iso-8859-1", &output);
    EXPECT_EQ(output, (Properties::Values{{"a", "café  noir"}, {"z", "kept"}}));
}

TEST(TabTxtPaser, ReadsRowsThatEndInCrLf) {
    using Row = TabTxtPaser::Row;
    EXPECT_THAT(TabTxtPaser::parse("Id\t*note\tName\r\n 7 \tx\t\"7a\"\textra\r\n\r\n1\t2\tb\nc\r\n5\tunended", "lower"),
                ElementsAre(Row{{"id", 7.0}, {"name", "7a"}}, Row{{"id", 0.0}}, Row{{"id", 1.0}}, Row{{"id", "bc"}}));
}

TEST(GameInfo, HasATextForm) {
    GameInfo info;
    info.setGameName("EN-us: Hello :there\rcn:你好\rfr:Salut");
    EXPECT_EQ(info.getGameName(), "en:Hello\rzh-CN:你好\rzh-TW:你好");
    const std::string text = info.serialize();
    EXPECT_EQ(std::ranges::count(text, '\n'), 17);
    EXPECT_THAT(text, testing::AllOf(HasSubstr("\nfile_name=tandolo\n"), testing::EndsWith("\nscaleMode=exactFit")));

    GameInfo read;
    read.unserialize(text);
    EXPECT_EQ(read.serialize(), text);
    read.unserialize("adPosition=BOTTOM-LEFT-X\nad_provider=");
    EXPECT_THAT((Lines{read.version, read.AD_provider, read.bannerV(), read.bannerH()}),
                ElementsAre("", "default", "BOTTOM", "LEFT"));
}

using SettingsTest = ShellTest;

TEST_F(SettingsTest, TheDesignSizeTakesTheScreensProportionsOnce) {
    const std::tuple<rt::Vec2, bool, rt::Vec2> cases[] = {{{1280, 720}, false, {1422, 800}},
                                                          {{720, 1280}, false, {480, 853}},
                                                          {{1280, 720}, true, {480, 270}},
                                                          {{720, 1280}, true, {450, 800}}};
    for (const auto& [size, fitLarge, design] : cases) {
        Screen screen;
        rt::GetStage().SetScreenSize(size);
        screen.initialize(rt::GetStage(), true, fitLarge);
        rt::GetStage().SetScreenSize({100, 100});
        screen.initialize(rt::GetStage());
        EXPECT_EQ(rt::Vec2(screen.designW, screen.designH), design);
        EXPECT_NEAR(screen.n2aScaleFactor, 1, 0.002);
    }
}

TEST_F(SettingsTest, CallsWaitWhileTheAppIsInactive) {
    std::string calls;
    SystemUtil::executeWhenApplicationIsActive([&] { calls += "a"; });
    dispatch(rt::GetStage(), rt::event::kDeactivate);
    for (const char* name : {"b", "c"}) SystemUtil::executeWhenApplicationIsActive([&calls, name] { calls += name; });
    EXPECT_EQ(calls, "a");
    for (int i = 0; i < 2; ++i) dispatch(rt::GetStage(), rt::event::kActivate);
    EXPECT_EQ(calls, "abc");
}

TEST_F(SettingsTest, TranslationFallsBackToChinese) {
    const char* table = "ZH-CN\tEN\tzh-tw\r\n确定\tOK\t確定\r\n取消\t\t\r\n";
    Locale::getInstance().initialize(table, "zh-tw");
    EXPECT_THAT((Lines{i18n("确定"), i18n("取消"), i18n("提示")}), ElementsAre("OK", "取消", "提示"));
    phone.info.language = "zh-CN";
    Locale::getInstance().initialize(table);
    EXPECT_EQ(i18n("确定"), "确定");
}

TEST_F(SettingsTest, APathNameLeavesOutTheStagesOwnChild) {
    rt::Clip* clip = &rt::GetStage();
    for (const char* name : {"root", "menu", "button"}) {
        clip->AddChild(rt::Clip::Create());
        clip = clip->Children().back().get();
        clip->SetName(name);
    }
    clip->Attachments()["id"] = std::string("share");
    EXPECT_EQ(NameUtil::displayObjectToString(*clip), "menu.share");
    EXPECT_EQ(NameUtil::displayObjectToString(*rt::GetStage().Child("root")), "");
}

}  // namespace shell
