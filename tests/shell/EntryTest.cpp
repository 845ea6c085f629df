/*
 * Follows the app from its launch to its end: the intro, loading of the second stage frame02, the
 * preload list, the back key, uncaught errors and analytics. Most tests change files or phone
 * settings first, then start a run and launch it, and read the outcome from the trace, the exit
 * code or the alerts. The tests that watch the intro or a failed start use launch and count the
 * frames themselves, the others boot straight into the game.
 */
#include "runtime/system/Decoding.h"
#include "shell/ShellTest.h"
#include "shell/debug/LogImpl.h"
#include "shell/entry/GameConfig.h"
#include "shell/resources/LibRes.h"
#include "shell/resources/ResManager.h"
#include "shell/settings/GameInfo.h"

namespace shell {

using EntryTest = ShellTest;

TEST_F(EntryTest, TheIntroGivesWayToTheGameWithinASecondAndAHalf) {
    screenSize = {1200, 700};
    startRun();
    int readies = 0;
    // Adds one only if the game is already on the stage when the event comes.
    scope.On(rt::GetStage(), "gameReady", [&] { readies += game->IsOnStage(); });
    launch();
    tick(40);
    // At frame 40 the intro is still the topmost child, and its centre is half the screen size,
    // {600, 350}. The game must be there by frame 90, a second and a half at 60 frames a second.
    const rt::Rect intro = rt::GetStage().Children().back()->StageBounds();
    EXPECT_EQ(intro.Centre(), screenSize / 2);
    EXPECT_FALSE(game);

    tick(50);
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(rt::GetStage().Children().size(), 2u) << "only the entry and the app frame are left";
    EXPECT_EQ(rt::GetStage().GetScaleMode(), rt::ScaleMode::ExactFit);
    EXPECT_THAT(trace, ElementsAre("what is the problem?", "url request: frame02", "[GA]:gameload"));
}

TEST_F(EntryTest, AMissingOrBrokenSecondStageEndsTheAppWithAMessage) {
    for (const char* text :
         {"", "\x89PNG\"", "class frame03\nclip a\n  empty", "clip a\n  nothing", "clip a\n  empty", "gone"}) {
        SCOPED_TRACE(text);
        writeAppFile("frame02", text);
        // This pass writes the file like the others and then deletes it, to cover a missing file
        // as well as unusable contents.
        if (text == std::string("gone")) std::filesystem::remove(appFolder.Path() / "frame02");
        startRun();
        launch();
        tick(100);
        EXPECT_EQ(runtime->ExitCode(), 1);
        EXPECT_THAT(trace.back(), testing::AllOf(HasSubstr("cannot start"), HasSubstr("frame02")));
        EXPECT_FALSE(game);
    }
}

TEST_F(EntryTest, PreloadsInOrderAndSkipsWhatFails) {
    // Covers a comment line, blanks around names, a blank line, and one.PNG listed twice but
    // requested once.
    writeAppFile("res.txt", "# art\r\n one.PNG , lost.txt\r\n\r\nextra.movie,bad.png,one.PNG");
    writeAppFile("one.PNG", rt::Pixels(3, 2, 0xffff0000).EncodePng());
    writeAppFile("extra.movie", "clip extraRoot\n  rect 10x20");
    writeAppFile("bad.png", "<svg/>");
    boot();

    // Has to come before the erase below, which drops these lines from the trace.
    EXPECT_EQ(timesTraced("cannot preload lost.txt") + timesTraced("cannot preload bad.png"), 2);
    std::erase_if(trace, [](const std::string& line) { return !line.starts_with("url request"); });
    EXPECT_THAT(trace, ElementsAre("url request: frame02", "url request: res.txt", "url request: one.PNG",
                                   "url request: lost.txt", "url request: extra.movie", "url request: bad.png"));
    EXPECT_EQ(dynamic_cast<ImageRes&>(*ResManager::getInstance().getRes("one.PNG")).bitmap->Width(), 3);
    EXPECT_EQ(rt::MakeClip("extraRoot")->Height(), 20);
}

TEST(PreloadList, EndsLinesAtCarriageReturnsOnly) {
    // The line feed inside "a\nb" stays part of the name, while the one at the end is trimmed. In
    // the next list the comment is recognised behind a line feed and blanks.
    EXPECT_THAT(parsePreloadList("a\nb,c\n"), ElementsAre("a\nb", "c"));
    EXPECT_THAT(parsePreloadList("\r\n  # a,b\r\n"), IsEmpty());
}

TEST_F(EntryTest, TheBackKeyAsksAndTheFirstButtonQuits) {
    boot();
    EXPECT_TRUE(rt::GetStage().Key('R', true));
    EXPECT_FALSE(rt::GetStage().Key(16777238, true));
    // Set between the two questions, so the second one has the title with asterisks.
    GameInfo::getInstance().isDebug = true;
    rt::GetStage().Key(rt::key::kBack, true);

    ASSERT_EQ(phone.alerts.size(), 2u);
    EXPECT_THAT(phone.alerts[0].buttons, ElementsAre("确定", "取消"));
    EXPECT_EQ(phone.alerts[1].title, "**退出游戏**");
    phone.alerts[1].onClose(1);
    // The exit code is optional: this checks that there is none yet, whereas the 0 below is a real
    // exit code.
    EXPECT_FALSE(runtime->ExitCode());
    phone.alerts[0].onClose(0);
    EXPECT_EQ(runtime->ExitCode(), 0);
}

TEST_F(EntryTest, AnUncaughtErrorIsLoggedAndFatalOnlyUntilTheGameRuns) {
    const auto isSurvived = [](const std::string& message) {
        rt::Event error(rt::event::kUncaughtError);
        error.text = message;
        rt::GetStage().Dispatch(error);
        return error.defaultPrevented;
    };
    launch();
    // Nothing prevents the default here, which leaves the error fatal; 90 frames later, with the
    // game running, the app prevents it.
    EXPECT_FALSE(isSurvived("early"));
    tick(90);
    EXPECT_TRUE(isSurvived("late"));
    EXPECT_THAT(trace.back(), HasSubstr("late"));
    // The file has the early error but not the late one, which is found in the trace alone.
    EXPECT_EQ(rt::ReadFile(dataFolder.Path() / "log" / LogImpl::getFormattedDateTime() / "pelto-log.txt"),
              "what is the problem?\rerror occured: [0] ,early\r");
}

TEST_F(EntryTest, ScreenViewsReachAnalyticsExceptOnWindows) {
    struct Analytics : rt::Analytics {
        bool IsSupported() const override { return true; }
        void Start(const std::string& id) override { calls.push_back(id); }
        void SendScreenView(const std::string& name) override { calls.push_back(name); }
        Lines calls;
    };
    const auto analytics = std::make_shared<Analytics>();
    phone.extensions.analytics = analytics;
    publisher.analyticsID = "XY-12345678-1";
    for (const char* os : {"Android 9", "Windows 10"}) {
        phone.info.os = os;
        startRun();
        boot();
        // The same object collects the calls of both launches, so an unchanged list after the
        // second pass shows that Windows added nothing.
        EXPECT_THAT(analytics->calls, ElementsAre("XY-12345678-1", "gameload"));
    }
}

}  // namespace shell
