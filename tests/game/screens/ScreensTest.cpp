/*
 * Drives the screens of the real content from outside: it starts the game, ticks frames, sends
 * pointer or touch input, and then looks up clips by their path below the current GUI clip. Input
 * goes by position and not by object, so a press reaches whatever lies on top there, and the
 * frames run between presses are part of what is tested. The slot test is the exception, as it
 * makes its objects straight from the library without starting the game.
 */
#include "game/screens/ScreensTest.h"

#include "game/levels/SavePoints.h"
#include "game/screens/Advertisement.h"
#include "game/screens/LevelScore.h"
#include "game/text/TextManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST_F(ScreensTest, PromotionSlotsNeedIdsOfTheirOwn) {
    // Parses one line of content and makes the object from it, so the attributes take the same way
    // as in a layout, and then registers the result.
    const auto add = [&](const std::string& words) {
        const auto slot = std::static_pointer_cast<Advertisement>(
            m_runtime.GetLibrary().Make(rt::ParseLines("promotionSlot " + words, "test").at(0)));
        AdvertisementManager::AddAdvertisement(slot);
        return slot;
    };
    EXPECT_THAT([&] { add(""); }, ThrowsMessage<std::range_error>(StrEq("id должен быть больше 0")));
    EXPECT_TRUE(add("id=0")->Child("fake")->Visible());
    // A clip that cannot be found must not use up the id, since the next slot takes 3 again and
    // succeeds.
    EXPECT_THROW(add("id=3 clip=nothing"), rt::ContentError);

    const auto slot = add("id=3 clip=promotionBalloon");
    EXPECT_EQ(slot->Children().front()->SymbolName(), "promotionBalloon");
    EXPECT_FALSE(slot->Child("fake")->Visible());
    EXPECT_THAT([&] { add("id=3"); }, ThrowsMessage<std::range_error>(StrEq("id >>> 3 уже использовался")));
    // Destroy forgets the ids in use, which is why 3 can be registered once more.
    AdvertisementManager::Destroy();
    EXPECT_NO_THROW(add("id=3"));
}

TEST_F(ScreensTest, LevelButtonsShowLocksAndStars) {
    // With level 3 opened, levels 1 and 2 count as passed and show star1. The wheel flag at index
    // 0 lights star2 of level 1, and the Rumbly flags at indices 2 and 3 light star3 of levels 3
    // and 4. That gives 2 + 1 + 1 + 1 = 5 stars, the one on the locked level included.
    Store(kProgress, R"({"visits": 1, "m_levelOpened": 3, "m_questWheel": [true], "m_questRumbly": [0, 0, 1, 1]})");
    StartGame();
    GUIManager::ChangeGUI(GUIManager::SELECT_LEVEL);

    std::vector<std::string> looks;
    for (int n = 1; n <= 5; ++n) {
        const ClipRef button = Screen("levelButtons.level" + std::to_string(n) + ".bubble.button");
        std::string look;
        for (const char* star : {"star1", "star2", "star3"})
            look += button->Child(star)->CurrentFrame() == 2 ? '*' : '.';
        looks.push_back(look + (button->Child("lock")->Visible() ? " locked" : ""));
    }
    EXPECT_THAT(looks, ElementsAre("**.", ".*.", "..*", "..* locked", "... locked"));
    EXPECT_EQ(Screen("levelButtons")->ChildAs<rt::TextField>("txtStars")->Text(), "5");
    EXPECT_EQ(LevelManager::GetStarsCount(), 5);

    // A press on a locked level leaves the index at 0, while the same press on an open one sets
    // it.
    Click(Screen("levelButtons.level4.hit"));
    EXPECT_EQ(LevelManager::GetCorrectLevelIndex(), 0);
    Click(Screen("levelButtons.level1.hit"));
    EXPECT_EQ(LevelManager::GetCorrectLevelIndex(), 1);
}

TEST_F(ScreensTest, TheSignboardsWaitUntilTheyStandAndTheLastPressDecides) {
    StartGame();
    // After 43 frames the signboards are still on their way, so this press must have no effect.
    // Had it counted, the menu would be gone by the time of the next presses.
    Run(43);
    Click(Screen("menuButton.b_play.hit"));
    Run(60);
    Click(Screen("menuButton.b_play.hit"));
    // Pressed in the same frame as b_play, with no tick between them; the later press wins.
    Click(Screen("menuButton.b_about.hit"));
    Run(30);
    EXPECT_TRUE(Screen("about")->Visible());
}

TEST_F(ScreensTest, TheLanguageListOpensUnderThePointerAndItsLeaveHandlerGoesWithIt) {
    StartGame();
    const ClipRef selector = Screen("hostGame.langSelect");
    const ClipRef popup = selector->Child("popup");
    // Hovering several times shows that the leave handler is added anew at each opening and
    // removed at each closing, so that none is left over from an earlier round.
    for (int hover = 0; hover < 3; ++hover) {
        rt::GetStage().PointerMove(selector->Child("flag")->StageBounds().Centre());
        Run(1);
        EXPECT_TRUE(popup->Visible());
        EXPECT_TRUE(selector->HasListener(event::kMouseOut));
        rt::GetStage().PointerMove({500, 400});
        Run(1);
        EXPECT_FALSE(popup->Visible());
        EXPECT_FALSE(selector->HasListener(event::kMouseOut)) << "after hover " << hover;
    }
}

TEST_F(ScreensTest, AFingerCanChooseALanguage) {
    StartGame();
    // Begin and End come from one finger at one point with no tick between them, so the list has
    // to open and react without a hover before it.
    const auto tap = [](Vec2 point) {
        rt::GetStage().Touch(rt::TouchPhase::Begin, 0, point);
        rt::GetStage().Touch(rt::TouchPhase::End, 0, point);
    };
    tap(Screen("hostGame.langSelect")->LocalToStage());
    tap(Screen("hostGame.langSelect.popup.lang_TR")->LocalToStage());
    EXPECT_EQ(TextManager::GetCurrLanguage(), 8);
    // A tap away from the list closes it.
    tap({400, 300});
    EXPECT_FALSE(Screen("hostGame.langSelect.popup")->Visible());
}

TEST_F(ScreensTest, OutboundButtonsAreHandedToThePublisher) {
    StartGame();
    // The press lands on the inner hit clip, but the name recorded is that of the button around
    // it, such as b_twitter for hostGame.b_twitter.hit.
    for (const char* path : {"hostGame.b_twitter.hit", "hostGame.addToSite", "adRumbly4.hit"}) Click(Screen(path));
    Levels().Create(1);
    Click(Screen("buttons.walkthrough.hit"));
    Levels().ShowLevelResult(false);
    // The panel needs these frames before its buttons are pressed.
    Run(12);
    const ClipRef panel = Levels().GetShownResult()->GetClip();
    for (const char* path : {"res.b_walkthrough.hit", "randomRumbly54.adRumbly5.hit"}) Click(panel->Child(path));
    EXPECT_THAT(m_promoted,
                ElementsAre("b_twitter", "addToSite", "adRumbly4", "walkthrough", "b_walkthrough", "adRumbly5"));
}

TEST_F(ScreensTest, AWinPanelTakesNoPressWhileItWaitsAndThenLightsTheStarsEarned) {
    StartGame();
    Levels().Create(1);
    // Set before the panel is made, for a level that is already created, so that the panel can
    // count this star as earned.
    Levels().GetQuestRumbly()[0] = true;
    LevelScore panel(true, false);
    const ClipRef res = panel.GetClip()->Child("res");
    // Before Show, a hit test at the place of b_next must find something outside the panel.
    // HitTest can be dereferenced here because it gives some object at this point.
    EXPECT_FALSE(panel.GetClip()->Contains(*rt::GetStage().HitTest(res->Child("b_next")->LocalToStage())));

    panel.Show();
    Run(12);
    EXPECT_EQ(res->Child("star1")->CurrentFrame(), 1);
    EXPECT_GT(res->Child("star2")->CurrentFrame(), 1);
    EXPECT_GT(res->Child("star3")->CurrentFrame(), 1);

    // A save point left over from play must not outlive the way back to the menu, so the button
    // has to clear it.
    SavePoints::m_cubeSavepoint = 5;
    Click(res->Child("b_menu.hit"));
    EXPECT_EQ(SavePoints::m_cubeSavepoint, 0);
    EXPECT_TRUE(Screen("levelButtons")->Visible());
}

}  // namespace
}  // namespace game
