/*
 * Runs the magic tower, where two arms slide symbol strips to pick a spell and a target, and a
 * button casts the result. UpdateStrips moves a strip until it meets an end, and the button is
 * ignored while either strip is moving. Casting disarms all the controls, so the choice can't
 * change before CastMagic reads it from the strips' positions. EndMagic arms them again unless the
 * hero has died.
 */
#include "game/levels/Level6.h"

namespace game {
namespace {

// Where the strips rest. The left one chooses the spell, the right one its target.
constexpr double kChickenY = 140;
constexpr double kLightningY = 188;
constexpr double kHeroY = 30;
constexpr double kKnightY = 85;
// With the left strip clamped to 140..188, lightning counts as chosen from 183 to 188.
constexpr double kStripTolerance = 5;

/// Spell clouds are centred this far from the hero's origin.
constexpr Vec2 kHeroMiddle{0, -10};

constexpr std::array kControls = {"back.leftWindow.arm.handler", "back.rightWindow.arm.handler",
                                  "back.magicTower.button"};

}  // namespace

void Level6::CreateTower() {
    m_magicTower = Art("back.magicTower");
    m_leftStrip = Art("back.leftWindow.symbols");
    m_rightStrip = Art("back.rightWindow.symbols");
    ArmTower();
    const ClipRef roof = m_magicTower->Child("roof");
    // Both callbacks hang on the roof's animation: the spell takes effect 39 frames before the
    // end, and the last frame gives the controls back.
    OnFrame(roof, roof->TotalFrames() - 39, [this] { CastMagic(); });
    OnFrame(roof, roof->TotalFrames(), [this] { EndMagic(); });
    // The opening choice is lightning aimed at the hero, so pressing the button at once strikes
    // him.
    m_leftStrip->SetY(kLightningY);
    m_rightStrip->SetY(kHeroY);

    for (const char* effect : {"front.lightning", "front.magicAnim", "back.magicTower.lightning"}) {
        Art(effect)->Stop();
        Art(effect)->SetVisible(false);
    }
    Art("back.chickenMagic")->SetVisible(false);
    HelperMovieClip::StopMovieClip(m_magicTower->Child("wheels"));
}

void Level6::ArmTower() {
    for (const char* path : kControls) {
        const ClipRef control = Art(path);
        InitClicableElements(control);
        m_towerPresses.On(control->Child("hit"), event::kMouseDown, [this, control] { ClickMagicTower(control); });
    }
}

// One handler serves all three controls. A handler lies inside its arm's clip, so Contains tells
// the arms apart, and what remains is the button.
void Level6::ClickMagicTower(const ClipRef& control) {
    const ClipRef leftArm = Art("back.leftWindow.arm"), rightArm = Art("back.rightWindow.arm");
    if (leftArm->Contains(*control)) return PullArm(leftArm, updateLeft, leftDirection);
    if (rightArm->Contains(*control)) return PullArm(rightArm, updateRight, rightDirection);
    if (updateLeft || updateRight) return;

    for (const char* path : kControls) DisableClicableElements(Art(path));
    // Clearing the listeners keeps the strips still and rules out a second cast until ArmTower
    // runs again.
    m_towerPresses.Clear();
    m_magicTower->Child("roof")->GotoAndPlay("magic");
    m_leftStrip->Child(IsLightningChosen() ? "symbol1" : "symbol2")->Play();
    m_rightStrip->Child(IsKnightChosen() ? "symbol3" : "symbol4")->Play();
}

// The flag and the direction are references to the members of the chosen side, so one body serves
// both arms.
void Level6::PullArm(const ClipRef& arm, bool& moving, int& direction) {
    if (arm->IsPlaying() || moving) return;
    PlaySound("s_lvl6_armClick", {.overlap = true});
    arm->Play();
    moving = true;
    HelperMovieClip::PlayMovieClip(m_magicTower->Child("wheels"));
    // Turned before the strip moves, so each pull sends it back the way it came.
    direction = -direction;
}

void Level6::UpdateStrips() {
    if (updateLeft) updateLeft = MoveStrip(m_leftStrip, leftDirection, kChickenY, kLightningY);
    if (updateRight) updateRight = MoveStrip(m_rightStrip, rightDirection, kHeroY, kKnightY);
}

// False once the strip has run into an end.
bool Level6::MoveStrip(const ClipRef& strip, int direction, double top, double bottom) {
    const double y = strip->Y() + direction;
    strip->SetY(std::clamp(y, top, bottom));
    // Landing exactly on an end still counts as moving. From 188 with a direction of 1, y becomes
    // 189, the strip stays at 188 and the result is false.
    if (y >= top && y <= bottom) return true;
    HelperMovieClip::StopMovieClip(m_magicTower->Child("wheels"));
    return false;
}

bool Level6::IsLightningChosen() const { return std::abs(m_leftStrip->Y() - kLightningY) <= kStripTolerance; }

bool Level6::IsKnightChosen() const { return std::abs(m_rightStrip->Y() - kKnightY) <= kStripTolerance; }

// Four outcomes from two choices. Lightning on the knight sends him away, while a chicken aimed at
// him is only a flying clip. Either spell harms the hero, but not once rumblyGetExcalibur is set.
void Level6::CastMagic() {
    if (IsLightningChosen()) {
        m_magicTower->Child("lightning")->SetVisible(true);
        m_magicTower->Child("lightning")->GotoAndPlay(1);
        if (IsKnightChosen()) {
            StrikeThirdCar();
        } else if (!rumblyGetExcalibur) {
            ShowLightning(m_rumbly->GetPosition());
            RumblyLighting();
        }
    } else if (IsKnightChosen()) {
        AddClip(m_magicTower, "flyChicken_mc", {40, -270})->RemoveAtLastFrame();
        PlaySound("s_lvl6_checken");
    } else if (!rumblyGetExcalibur) {
        const ClipRef cloud = Art("front.magicAnim");
        cloud->SetVisible(true);
        cloud->SetPosition(m_rumbly->GetPosition() + kHeroMiddle);
        cloud->GotoAndPlay(1);
        cloud->RemoveAtLastFrame();
        RumblyChicken();
    }
}

void Level6::EndMagic() {
    if (rumblyDied) return;
    // Both symbols of each strip are rewound, so there is no need to remember which one played.
    for (const char* symbol : {"symbol1", "symbol2"}) m_leftStrip->Child(symbol)->GotoAndStop(1);
    for (const char* symbol : {"symbol3", "symbol4"}) m_rightStrip->Child(symbol)->GotoAndStop(1);
    ArmTower();
}

void Level6::ShowLightning(Vec2 target) const {
    PlaySound("s_lightning");
    const ClipRef strike = Art("front.lightning");
    strike->SetVisible(true);
    strike->SetPosition(target);
    strike->Child("lightning")->GotoAndPlay(1);
}

void Level6::RumblyLighting() {
    DefeatRumbly(50);
    m_rumbly->SetRumblyEyes(Rumbly::SQUINT);
    m_rumbly->GetUserData()->Child("corpus.shock")->GotoAndPlay(33);
}

void Level6::RumblyChicken() {
    PlaySound("s_lvl6_rumblyHexed");
    // The position is read before the hero is defeated and hidden, and it places both the chicken
    // and the beam.
    const Vec2 hero = m_rumbly->GetPosition();
    const ClipRef chicken =
        AddClip(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP), "chickenRumbly_mc", hero + kHeroMiddle);
    chicken->Child("eye.eyes")->GotoAndPlay("idle1");
    chicken->SetRotation(HelperMath::RadiansToDegrees(m_rumbly->GetCar()->GetBody()->Rotation()));
    OnFrame(chicken, 49, [] { PlaySound("s_lvl6_checken", {.volume = 0.7}); });
    DefeatRumbly(80);
    m_rumbly->Hide(true);

    const ClipRef beam = Art("back.chickenMagic");
    const Vec2 toOrb = Vec2{310, 90} - hero * Game::SCALE;
    beam->SetVisible(true);
    beam->Child("magic")->Play();
    // The beam is turned and stretched to span the gap between hero and orb. An angle of 0 gives a
    // rotation of 95 degrees, and a distance of 280 gives a height of 200.
    beam->SetRotation(HelperMath::RadiansToDegrees(toOrb.Angle()) + 95);
    beam->SetHeight(toOrb.Length() / 1.4);
}

}  // namespace game
