/*
 * Drives the on-screen pad with touches and records the key events that reach the stage. touch
 * sends one touch, runs some frames and returns the keys heard meanwhile as text, such as
 * "-D+A+S", so a single comparison checks both the keys and their order. The tests cover the
 * cross, the buttons, the stage's focus, key maps with unknown names and switching the pad on and
 * off.
 */
#include <fmt/core.h>

#include <utility>

#include "shell/ShellTest.h"
#include "shell/api/KELAPI.h"
#include "shell/joypad/VirtualCrossController.h"
#include "shell/settings/GameInfo.h"

namespace shell {

using enum rt::TouchPhase;

class JoypadTest : public ShellTest {
protected:
    // The map lists up, down, left and right first, then the buttons. It has to be in GameInfo
    // before boot, and the listeners follow after it.
    void bootWithPad(const std::string& map = "W,S,A,D,K,J,U,I,ENTER,SPACE") {
        GameInfo::getInstance().joyPadEnabled = "1";
        GameInfo::getInstance().joyPadSettings = map;
        boot();
        scope.On(rt::GetStage(), rt::event::kKeyDown, [this](rt::Event& key) {
            m_keys += fmt::format("+{:c}", key.keyCode);
            lastCharCode = key.charCode;
        });
        scope.On(rt::GetStage(), rt::event::kKeyUp,
                 [this](rt::Event& key) { m_keys += fmt::format("-{:c}", key.keyCode); });
    }

    /// The keys that go down (+) and up (-) from the touch and the frames after it.
    std::string touch(rt::TouchPhase phase, rt::Vec2 point, int frames = 1, int finger = 1) {
        rt::GetStage().Touch(phase, finger, point);
        tick(frames);
        // Empties the record, so the next call returns just its own keys.
        return std::exchange(m_keys, {});
    }

    static constexpr rt::Vec2 kCentre{95, 375};
    int lastCharCode = -1;

private:
    std::string m_keys;
};

TEST_F(JoypadTest, TheCrossRepeatsItsDirectionsEveryFrame) {
    bootWithPad();
    EXPECT_EQ(touch(Begin, kCentre + rt::Vec2{26, 0}), "") << "half the travel is 27";
    EXPECT_EQ(touch(Move, kCentre + rt::Vec2{28, 0}, 3), "+D+D+D");
    EXPECT_EQ(lastCharCode, 'd');
    // The travel is 54, twice the 27 above. Pulled back to that circle, {400, -100} becomes about
    // {52, -13}, and 13 is too little for up. The diagonals below end at about 38 each way, enough
    // for two keys.
    EXPECT_EQ(touch(Move, kCentre + rt::Vec2{400, -100}), "+D") << "the dot stays on its circle";
    EXPECT_EQ(touch(Move, kCentre + rt::Vec2{-60, 60}), "-D+A+S");
    EXPECT_EQ(touch(Move, kCentre + rt::Vec2{60, -60}), "-A+D-S+W");
    EXPECT_EQ(touch(Move, {0, 599}, 1, 2), "+D+W") << "another finger does not steer";
    EXPECT_EQ(touch(End, {700, 20}, 3, 2), "-W-D") << "but it ends the touch";

    // No frame passes between this touch and its end, so no key goes down.
    EXPECT_EQ(touch(Begin, kCentre + rt::Vec2{50, 0}, 0), "");
    EXPECT_EQ(touch(End, kCentre, 3), "");
}

TEST_F(JoypadTest, TheButtonsLieInADiamondAndPressOnce) {
    bootWithPad();
    const std::pair<rt::Vec2, std::string> buttons[] = {
        {{680, 430}, "K"}, {{620, 490}, "J"}, {{680, 540}, "U"}, {{740, 490}, "I"}};
    for (const auto& [point, key] : buttons) {
        // Three frames give one "+", unlike the cross, and lifting the finger far from the button
        // still releases its key.
        EXPECT_EQ(touch(Begin, point, 3), "+" + key);
        EXPECT_EQ(touch(End, {10, 10}), "-" + key);
    }
}

// The object that has the stage's focus at a key's release hears that key and the later ones first.
TEST_F(JoypadTest, AReleaseRemembersTheFocusForTheKeysAfterIt) {
    bootWithPad();
    const auto field = rt::Clip::Create();
    rt::GetStage().AddChild(field);
    std::string heard;
    for (const auto& [type, sign] : {std::pair{rt::event::kKeyDown, '+'}, {rt::event::kKeyUp, '-'}}) {
        scope.On(*field, type, [&heard, sign](rt::Event& key) { heard += fmt::format("{}{:c}", sign, key.keyCode); });
    }
    EXPECT_EQ(touch(Begin, {680, 430}), "+K");
    rt::GetStage().SetFocus(field);
    EXPECT_EQ(touch(End, {10, 10}), "-K");
    rt::GetStage().SetFocus(nullptr);
    EXPECT_EQ(touch(Begin, {620, 490}), "+J");
    EXPECT_EQ(touch(End, {10, 10}), "-J");
    // K goes down with no focus, so the field misses it and hears the release. That release makes
    // the field the target for J's press, although the focus is gone by then. J's own release
    // finds no focus, so the field no longer hears it.
    EXPECT_EQ(heard, "-K+J");
}

TEST_F(JoypadTest, UnknownNamesLeaveTheirSlotsEmpty) {
    // "up" in small letters and " A" with its blank are not recognised. That leaves the cross and
    // the button for B, which keeps the second place instead of moving up.
    bootWithPad("up,DOWN,LEFT,RIGHT, A,B");
    EXPECT_EQ(touch(Begin, kCentre + rt::Vec2{0, -50}), "");
    EXPECT_EQ(touch(Move, kCentre + rt::Vec2{0, 50}), fmt::format("+{:c}", rt::key::kDown));
    const auto& parts = rt::GetStage().Child("joypad")->Children();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1]->Position(), (rt::Vec2{650, 450}));
}

TEST_F(JoypadTest, ThePadCanBeSwitchedOffAheadAndStaysRoundOnAWideScreen) {
    screenSize = {1600, 600};
    startRun();
    // Comes before the pad exists and outweighs the enabling in bootWithPad.
    VirtualCrossController::disable();
    bootWithPad("ARROW");
    EXPECT_FALSE(rt::GetStage().Find("joypad"));
    kelapi().set("joypad", false);
    kelapi().set("joypad", true);
    const rt::Rect cross = rt::GetStage().Child("joypad.cross")->StageBounds();
    // The stage is stretched twice as far across as down, so 75 by 150 looks round on the screen.
    EXPECT_EQ((rt::Vec2{cross.width, cross.height}), (rt::Vec2{75, 150}));
    EXPECT_EQ(touch(Begin, {700, 430}), "+Z");
    EXPECT_EQ(lastCharCode, 0);
}

}  // namespace shell
