/*
 * Plays the whole game from the preloader on, without a window, and checks what holds across
 * levels: results, pauses, restarts, music, sound effects, quality and buttons. Each test calls
 * Start, then drives the game through the level manager or the stage's pointer and keys, and lets
 * frames pass with Run. Time comes from the fixture's own clock, so delays and frame rates are
 * exact. Sounds are judged by how often the audio has played them.
 */
#include <gmock/gmock.h>

#include "game/frame/Main.h"
#include "game/frame/Preloader.h"
#include "game/levels/BaseLevel.h"
#include "game/screens/LevelScore.h"
#include "game/text/MultiText.h"
#include "game/world/PhysObjectManager.h"
#include "runtime/content/Library.h"
#include "runtime/system/Files.h"

namespace game {
namespace {

class Flow : public testing::Test {
protected:
    LevelManager& Start(Host host = {}) {
        RegisterClasses(runtime.GetLibrary());
        rt::GetStage().AddChild(Preloader::Create(std::move(host)));
        return *Game::GetLevelManager();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the tick, so the tick sees a frame of frameMs behind it.
            now += frameMs;
            runtime.Tick();
        }
    }
    int Played(const std::string& sound) { return runtime.GetAudio().TimesPlayed(sound); }
    int MusicPlayed() { return Played("music3") + Played("music4") + Played("music5"); }

    double now = 0;
    double frameMs = 16;
    rt::TemporaryFolder data;
    // Comes last because it uses the members above: the folder's path when made, and now whenever
    // the clock is asked.
    rt::Runtime runtime{{.contentFolder = CONTENT_FOLDER, .dataFolder = data.Path(), .clock = [this] { return now; }}};
};

TEST_F(Flow, TheFirstResultCountsAndShowsAfterItsDelay) {
    LevelManager& levels = Start();
    levels.Create(1);
    // The refused call must not count as the first result, or the failure below would be ignored.
    EXPECT_THROW(levels.ShowLevelResult(false, false, -1), std::invalid_argument);
    levels.ShowLevelResult(false, false, 40);
    levels.ShowLevelResult(true);
    Run(40);
    // A delay of 40 lets 40 frames pass and shows the result on the 41st.
    EXPECT_EQ(levels.GetShownResult(), nullptr);
    Run(1);
    ASSERT_NE(levels.GetShownResult(), nullptr);
    EXPECT_EQ(Played("levelFail"), 1);
    EXPECT_EQ(levels.GetLevelOpened(), 1);
}

TEST_F(Flow, TheFirstResultThatComesDuringAPauseWaitsForItsEndButNotForARestart) {
    LevelManager& levels = Start();
    const auto pause = [&] {
        levels.ShowLevelResult(false, true);
        Run(20);
    };
    levels.Create(1);
    pause();
    levels.ShowLevelResult(false);
    // Has to drop the waiting failure. If that stayed, it would be the first result and the win
    // below would be lost.
    levels.RestartLevel();

    pause();
    // Another call for a pause is no result, so the win after it is still the first, and the
    // failure after that is ignored.
    levels.ShowLevelResult(false, true);
    levels.ShowLevelResult(true, false, 50);
    levels.ShowLevelResult(false);
    // Twice the win's delay goes by without counting; its 50 frames start at HideLevelResult.
    Run(100);
    EXPECT_TRUE(levels.IsInPause());
    levels.HideLevelResult();
    Run(50);
    EXPECT_EQ(levels.GetShownResult(), nullptr);
    Run(1);
    ASSERT_NE(levels.GetShownResult(), nullptr);
    EXPECT_TRUE(levels.GetShownResult()->LevelResult());
    EXPECT_EQ(levels.GetLevelOpened(), 2);
}

TEST_F(Flow, OnlyWinningTheHighestPositionOpensTheNext) {
    LevelManager& levels = Start();
    levels.Create(1);
    // The second round wins the same level again, which must add neither a level nor a star.
    for (int round = 1; round <= 2; ++round) {
        levels.ShowLevelResult(true, false, 50);
        EXPECT_EQ(levels.GetLevelOpened(), 2);
        EXPECT_EQ(LevelManager::GetStarsCount(), 1);
        levels.RestartLevel();
        EXPECT_EQ(MultiText::RESTARTS_COUNT, round);
        // Longer than the delay of 50, which shows that the restart has cancelled the pending
        // result.
        Run(60);
        EXPECT_EQ(levels.GetShownResult(), nullptr);
    }
    levels.DestroyLevel();
    EXPECT_EQ(MultiText::RESTARTS_COUNT, 0);
    EXPECT_EQ(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP)->Mask(), nullptr);
    EXPECT_TRUE(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2)->MouseChildren());
}

TEST_F(Flow, ALevelLeavesNothingBehindEvenInTheMiddleOfAPress) {
    LevelManager& levels = Start();
    levels.Create(1);
    Run(20);
    // Weak pointers watch the old level without keeping it alive, so they expire only if nothing
    // else still holds its parts.
    const std::weak_ptr<Clip> art = levels.GetCurrentLevelClip()->Child("back"),
                              hero = levels.GetRumbly()->GetUserData();
    const std::weak_ptr<Body> portrait = LevelManager::GetPhysicObjectManager().Require("dragPicture")->GetBody();
    rt::GetStage().PointerMove(portrait.lock()->Position() / Game::SCALE);
    rt::GetStage().PointerDown();
    // The level restarts while the pointer is still down on the portrait, and no release follows.
    rt::GetStage().Key('R', true);
    Run(1);
    EXPECT_TRUE(art.expired() && hero.expired() && portrait.expired());

    const ClipRef wheel = levels.GetCurrentLevelClip()->Child("back.questWheel");
    rt::GetStage().PointerMove(wheel->LocalToStage({15, 15}));
    EXPECT_EQ(wheel->Child("body")->CurrentLabel(), "over") << "the held press would have kept buttons from reacting";
}

TEST_F(Flow, RolesMatchWholeOrInPartAndPassTheLastDigit) {
    const std::string hero = "mainBody";
    // The digit is the last character alone: "12" at the end gives 2, and a name that ends in a
    // letter gives 0.
    for (const auto& [name, digit] :
         {std::pair<std::string, int>{"checkpoint3", 3}, {"checkpoint", 0}, {"a checkpoint 12", 2}}) {
        EXPECT_TRUE(Role::Containing("checkpoint").Matches(name));
        EXPECT_EQ((Contact{hero, name}.Digit()), digit);
    }
    EXPECT_FALSE(Role("stopCar").Matches("stopCar1"));
}

TEST_F(Flow, TheTwentyFifthMoveStartsTheMusicOnce) {
    Start();
    for (int move = 1; move <= 60; ++move) {
        rt::GetStage().PointerMove({});
        // The bool compares as 0 or 1, so a second track would fail this as well as an early or
        // missing one.
        ASSERT_EQ(MusicPlayed(), move >= 25);
    }
}

TEST_F(Flow, ASlowGameLowersItsQuality) {
    Start().Create(1);
    frameMs = 20;
    // 61 frames of 20 ms are 1.22 s at 50 a second. The 30 of 50 ms below are 1.5 s at 20 a
    // second, and that rate costs quality.
    Run(61);
    EXPECT_EQ(FpsCounter::LAST_FPS, 50);
    EXPECT_EQ(rt::GetStage().GetQuality(), rt::Quality::High);
    frameMs = 50;
    Run(30);
    EXPECT_EQ(rt::GetStage().GetQuality(), rt::Quality::Medium);
}

TEST_F(Flow, OnlyThePortalHearsOfStars) {
    struct Portal : PortalApi {
        MOCK_METHOD(void, Connect, (), (override));
        MOCK_METHOD(void, SubmitStatistic, (const std::string&, int), (override));
    };
    // Wrong in turn are the scheme, a host with the allowed name in its middle, a host that ends
    // in it without a dot before, and a file path. The address used below is a true subdomain.
    for (const char* address : {"app:/game", "https://pallune.example.evil.test/", "https://notpallune.example/",
                                "file:///pallune.example"}) {
        EXPECT_FALSE(Main::isUrl(address, {"pallune.example"})) << address;
    }
    const auto portal = std::make_shared<Portal>();
    // Set before Start, since connecting is part of starting.
    EXPECT_CALL(*portal, Connect());
    EXPECT_CALL(*portal, SubmitStatistic("StarsFound", 7));
    Start({.address = "https://games.pallune.example/rumbly",
           .openPortal = [portal](const std::string&) { return portal; }});
    LevelManager::SetStarsCount(7);
}

TEST_F(Flow, TrackedEffectsPlayOneAtATimeUnderTheirKey) {
    Start();
    // The empty key stops nothing and the sound starts. The full name is not its key, so it plays
    // on and the second call adds nothing. The third key stops it, and it starts again: 2 in all.
    for (const char* key : {"", "s_lvl9_fireNoise", "_lvl9_fireNoise"}) {
        SoundManager::StopSound(key);
        SoundManager::PlaySound("s_lvl9_fireNoise");
    }
    EXPECT_EQ(Played("s_lvl9_fireNoise"), 2);
    SoundManager::PlaySound("s_lvl9_fireNoise", {.overlap = true});
    // 900 frames of 16 ms are 14.4 s, after which the sound has ended and may start without
    // overlap.
    Run(900);
    SoundManager::PlaySound("s_lvl9_fireNoise");
    EXPECT_EQ(Played("s_lvl9_fireNoise"), 4);
}

TEST_F(Flow, UnmutingRestartsLongLoopsOnlyAndEndsEvenWithNoChannelFree) {
    Start();
    const auto muteAndUnmute = [] {
        SoundManager::SetMutedSFX(true);
        SoundManager::SetMutedSFX(false);
    };
    SoundManager::SetMutedSFX(true);
    SoundManager::PlaySound("s_lvl8_ambient", {.loops = 9999});
    SoundManager::PlaySound("s_lvl1_ambient", {.loops = 999});
    muteAndUnmute();
    // Neither call counts while muted. Unmuting then starts the loop of 9999, but not the one of
    // 999.
    EXPECT_EQ(std::pair(Played("s_lvl8_ambient"), Played("s_lvl1_ambient")), std::pair(1, 0));

    SoundManager::StopSound("_lvl8_ambient");
    // Asks for as many clicks as there are channels, so the next unmuting finds none free for the
    // loop and must still return.
    for (std::size_t i = 0; i < rt::Audio::kMaxChannels; ++i) SoundManager::PlayClickButton();
    muteAndUnmute();
    Run(120);
    muteAndUnmute();
    SoundManager::ClearSound();
    muteAndUnmute();
    // Three unmutings follow the stop by key, and together they add a single start to the first.
    EXPECT_EQ(Played("s_lvl8_ambient"), 2);
}

TEST_F(Flow, AHeldButtonKeepsAllOthersStill) {
    Start();
    const ClipRef first = MakeClip("hiddenWheel"), second = MakeClip("hiddenWheel");
    second->SetPosition({200, 200});
    for (const ClipRef& button : {first, second}) {
        rt::GetStage().AddChild(button);
        HelperMovieClip::MouseOutOver(button->Child("hit"), button->Child("body"));
    }
    const auto looks = [&] {
        return first->Child("body")->CurrentLabel() + " " + second->Child("body")->CurrentLabel();
    };
    // The pointer begins at the stage's corner, where the first button lies; the second is 200
    // away both ways.
    EXPECT_EQ(looks(), "over out");
    rt::GetStage().PointerDown();
    rt::GetStage().PointerMove({200, 200});
    // The pointer is now over the second button, but the press belongs to the first.
    EXPECT_EQ(looks(), "down out");
    rt::GetStage().PointerUp();
    HelperMovieClip::RemoveEventListener(second->Child("hit"));
    rt::GetStage().PointerDown();
    // Released away from the first button, the pointer leaves it "out". The second has lost its
    // listeners and ignores the press.
    EXPECT_EQ(looks(), "out off");
    EXPECT_THROW(HelperMovieClip::RemoveEventListener(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace game
