/*
 * Runs the desktop device against a temporary home folder, and its alerts against the test stage.
 * Alerts and questions are answered by clicking buttons on the stage's last child, while albums
 * and saved files are checked on disk.
 */
#include "desktop/DesktopDevice.h"
#include "shell/ShellTest.h"

namespace fs = std::filesystem;

namespace shell {

class DesktopDeviceTest : public ShellTest {
protected:
    DesktopDeviceTest() {
        // desk is already constructed at this point, so the device must look at the variables when
        // it is used. With PATH moved as well, a program is found by name only if a test puts it
        // into home.
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "PATH"}) setenv(variable, home.Path().c_str(), 1);
    }

    /// On the topmost alert.
    void clickButton(const std::string& name) {
        tick(20);
        click(rt::GetStage().Children().back()->Children()[0]->Child("card." + name)->StageBounds().Centre());
    }

    rt::TemporaryFolder home;
    desktop::DesktopDevice desk{"game", {}};
};

TEST(LanguageOfLocale, KeepsARegionOnlyForChinese) {
    // de_AT@euro loses both region and modifier, while zh_HK is mapped to zh-TW rather than
    // keeping its own region.
    const std::pair<const char*, const char*> cases[] = {
        {"", "en"}, {"C.UTF-8", "en"}, {"de_AT@euro", "de"}, {"zh_CN.UTF-8", "zh-CN"}, {"zh_HK", "zh-TW"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(desktop::LanguageOfLocale(locale), language);
}

TEST_F(DesktopDeviceTest, AlertsKeepPressesFromTheGameAndCloseTopmostFirst) {
    boot();
    Lines heard;
    scope.On(rt::GetStage(), rt::event::kMouseDown, [&] { heard.push_back("press"); });
    for (const std::string name : {"lower", "upper"})
        desk.ShowAlert(
            {name, "?", {"yes", "no"}, [&heard, name](int button) { heard.push_back(name + std::to_string(button)); }});
    // Both alerts are open, so this press must not reach the stage: "press" may appear once, from
    // the click after they have closed.
    click(kPromotionButton);
    clickButton("second");
    clickButton("first");
    click(kPromotionButton);
    EXPECT_THAT(heard, ElementsAre("upper1", "lower0", "press"));
}

TEST_F(DesktopDeviceTest, TheAlbumIsTheUsersPicturesFolderAndNothingIsOverwritten) {
    EXPECT_FALSE(desk.HasPhotoAlbum());
    rt::WriteFileAtomically(home.Path() / "user-dirs.dirs",
                            "XDG_MUSIC_DIR=\"/m\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // With number 1 taken, the new picture has to become game-2.png.
    rt::WriteFileAtomically(home.Path() / "Bilder/game-1.png", "older");
    ASSERT_TRUE(desk.HasPhotoAlbum());
    desk.AddToPhotoAlbum(rt::Pixels(2, 2));
    EXPECT_EQ(rt::ReadFile(home.Path() / "Bilder/game-1.png"), "older");
    EXPECT_EQ(rt::ReadFile(home.Path() / "Bilder/game-2.png"), rt::Pixels(2, 2).EncodePng());
}

TEST_F(DesktopDeviceTest, TheSaveDialogIsTheDesktopsChooserOrElseAQuestion) {
    // The second button declines and must leave no file, so number 1 is still free when the first
    // button accepts.
    for (const char* button : {"second", "first"}) {
        desk.ShowSaveDialog(button);
        clickButton(button);
    }
    EXPECT_EQ(rt::ReadFile(home.Path() / "game-1.png"), "first");

    // Stands in for the desktop's chooser and prints a path with a space and a line end; the space
    // belongs to the name, the line end does not.
    rt::WriteFileAtomically(home.Path() / "zenity", "#!/bin/sh\necho \"$HOME/my choice.png\"\n");
    fs::permissions(home.Path() / "zenity", fs::perms::owner_all);
    desk.ShowSaveDialog("chosen");
    EXPECT_TRUE(runUntil([&] { return rt::ReadFile(home.Path() / "my choice.png") == "chosen"; }));
}

}  // namespace shell
