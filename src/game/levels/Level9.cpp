/*
 * Ties the forge's pictures, bodies and contacts to what befalls the hero downstairs. Create hooks
 * presses, picture frames and bodies to the handlers below, and contacts reach them through
 * MakeContactRows. The handlers mostly set flags, which Update reads on its next pass. Checkpoint
 * 6 releases the fire car and opens the valve; the running water then puts the car out, and its
 * ashes bring checkpoint 7, the helmet. The pool and hero flags are shared with the nozzle's code.
 */
#include "game/levels/Level9.h"

#include "game/world/CarTurner.h"

namespace game {
namespace {

constexpr int kHeroGroups = 3072;

// Frames of the press.
constexpr int kPressStrikes = 46;
// Later than the strike, so a hero who runs in between frames 46 and 51 is still caught, by
// PressIsDown.
constexpr int kPressIsDown = 51;

// Frames of the fire car's picture.
constexpr int kFireCarSetsOff = 76;
// Past this frame a dead car no longer burns. It comes before the ashes, because there the car
// becomes a sensor again and the hero has to pass through it.
constexpr int kFireCarIsCold = 120;
constexpr int kFireCarIsAshes = 146;

/// Left of here the water does not reach the fire car.
constexpr double kWaterReach = 105;

}  // namespace

ContactRows Level9::MakeContactRows() {
    // The press's platform answers to the rock and to anything whose role contains "whee".
    return {.sensor = {{"mainBody", "sensorPress", [this] { PressCrushedRumbly(); }},
                       {"mainBody", "fireCar", [this] { FireCarHitRumbly(); }}},
            .dynamic = {{"rock", "platform", [this] { PressSensorCollision(false); }},
                        {"platform", Role::Containing("whee"), [this] { PressSensorCollision(true); }}}};
}

void Level9::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);

    AddActiveObject(std::make_shared<CarTurner>(Art("trampline"), 1, false));

    m_head = Art("front.head");
    InitClicableElements(Art("front.fireButton"), Art("front.frostButton"), m_head);
    OnPress(m_head->Child("hit"), [this] { StartDragHead(); });
    OnPress(Art("front.fireButton.hit"), [this] { StartFire(); });
    OnPress(Art("front.frostButton.hit"), [this] { StartCold(); });

    m_pressBody = Object("topPress");
    OnFrame(Art("front.topPress"), kPressStrikes, [this] { PressPreDown(); });
    OnFrame(Art("front.topPress"), kPressIsDown, [this] { PressIsDown(); });

    m_rock = Object("rock");
    m_rock->SetCanDrag(true);
    InitClicableElements(m_rock->GetUserData());

    m_fireCar = Object("fireCar");
    InitQuestWheel(Art("back.questWheel"));
    m_platformSensor = Object("platform");
}

// Particles go before the car: water that kills the car in this pass also keeps its wheels from
// turning.
void Level9::Update(double dt) {
    BaseLevel::Update(dt);
    UpdateParticles();
    UpdatePressBody();
    UpdateRedCar();
}

// The hero.

void Level9::RumblyCheckPoint(int n) {
    RemoveCheckpoint(n);
    switch (n) {
        case 1:  // There is no stopping on the pool's edge, nor on the slide.
        case 3:
            m_rumbly->SetIgnoreClick(true);
            return m_rumbly->SetState(true);
        case 2:
            m_rumbly->SetIgnoreClick(false);
            if (m_rumbly->RumblyDrowned()) m_rumbly->SetState(false);
            return;
        case 4:
            return m_rumbly->SetIgnoreClick(false);
        case 6:
            return ReleaseFireCar();
        case 7:
            return TakeHelmet();
        default:
            return;
    }
}

void Level9::RumblyDrowned() {
    BaseLevel::RumblyDrowned();
    RemoveObjects({"waterSensor"});
    Lose(55);
}

// A frozen hero does not burn. If the car is under way it also stops for good: with updateFireCar
// cleared, water no longer reaches FireCarDied, so the valve is shut off too.
void Level9::RumblyFlames() {
    if (rumblyFrized) return;
    BaseLevel::RumblyFlames();
    Lose(50);
    if (!updateFireCar) return;
    DisableValve();
    m_fireCar->SetSensor(false);
    updateFireCar = false;
    m_fireCar->GetBody()->SetVelocity({});
}

// The press.

void Level9::PressSensorCollision(bool /*byWheel*/) {
    // The first touch sets the flag, so a rock that comes to rest on the platform does not spring
    // the press again.
    if (stoneActivatedPress) return;
    stoneActivatedPress = true;
    if (Art("front.topPress")->IsPlaying()) return;
    PressMoveDown();
    PlaySound("s_lvl9_platformSensor");
}

// Opens the time in which a touch counts as crushing; PressIsDown closes it.
void Level9::PressMoveDown() {
    pressMoveDown = true;
    PlaySound("s_lvl9_platformMove");
    // A hero that is under the press already touches its sensor no more, and is caught all the same.
    rumblyCrushed = !BodyOf("sensorPress").Bounds().Intersected(m_rumbly->GetCar()->GetBody()->Bounds()).Empty();
    Art("front.topPress")->GotoAndPlay("down");
    Art("back.pressShaft")->GotoAndPlay(2);
}

// Touching the press while it is at rest does no harm.
void Level9::PressCrushedRumbly() {
    if (pressMoveDown) rumblyCrushed = true;
}

void Level9::PressPreDown() {
    if (!rumblyCrushed) return;
    PlaySound("s_lvl9_rumblyCrash");
    PlaySound("s_lvl8_rumblyCrushed");
    DisfigureRumbly("crash");
    m_pressBody->SetCollisionMask(kHeroGroups);
    m_platformSensor->SetCollisionMask(kHeroGroups);
    HaltRumbly();
    Lose(60);
}

// The flag falls even when nobody was caught, or a later touch of the resting press would count.
void Level9::PressIsDown() {
    pressMoveDown = false;
    if (!rumblyCrushed || m_rumbly->IsHide()) return;
    m_rumbly->RumblyExplosion({});
    // A hero that ran into the press after it struck has not lost yet.
    Lose(60);
}

// The body has no motion of its own: it follows the picture, with stage units turned into the
// world's by Game::SCALE.
void Level9::UpdatePressBody() {
    // Also at rest, for the press may have risen during a pause.
    m_pressBody->GetBody()->SetPosition(Art("front.topPress.pressBody")->LocalToStage() * Game::SCALE);
}

// The fire car.

void Level9::ReleaseFireCar() {
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
    m_fireCar->GetUserData()->GotoAndPlay(2);
    // The car gets its speed at this frame of its picture, not at the checkpoint. Until then
    // updateFireCar is false and water does not kill it.
    OnFrame(m_fireCar->GetUserData(), kFireCarSetsOff, [this] { StartUpdateFireCar(); });
    Object("closeWall")->SetSensor(false);
    // The valve cannot be pressed before this checkpoint. The listener is kept so that
    // DisableValve can remove it.
    m_valvePress = OnPress(Art("front.rotator"), [this] { StartWater(); });
    InitClicableElements(Art("front.rotator"));
    m_rumbly->SetState(false);
    Art("front.topPress.door")->GotoAndPlay(2);
    PlaySound("s_lvl9_closeDoor");
    PlaySound("s_lvl9_fireCarEmergence");
}

void Level9::StartUpdateFireCar() {
    if (updateFireCar && fireCarDestroyed) return;
    updateFireCar = true;
    m_fireCar->GetBody()->SetVelocity({18, 0});
}

void Level9::UpdateRedCar() {
    // updateFireCar stays true while the dying picture plays, hence the second test.
    if (!updateFireCar || fireCarDestroyed) return;
    for (const char* name : {"wheel1", "wheel2"}) {
        const ClipRef wheel = m_fireCar->GetUserData()->Child(name);
        wheel->SetRotation(wheel->Rotation() + 2);
    }
}

void Level9::FireCarHitRumbly() {
    // The dying car still burns: a touch at frame 120 hurts, one at frame 121 does not.
    if (fireCarDestroyed && m_fireCar->GetUserData()->CurrentFrame() > kFireCarIsCold) return;
    PlaySound("s_lvl9_fireCarAttack");
    RumblyFlames();
}

void Level9::FireCarDied() {
    // Asked on each update while the water runs. A car at x 104 drives on; at 105 it dies. The
    // flag keeps the death from starting twice.
    if (fireCarDestroyed || m_fireCar->GetBody()->Position().x < kWaterReach) return;
    PlaySound("s_lvl9_fireCarDeath");
    fireCarDestroyed = true;
    // The wreck is solid until it is ashes, when FireCarDestroy lets the hero through.
    m_fireCar->SetSensor(false);
    m_fireCar->GetBody()->SetVelocity({});
    const ClipRef picture = m_fireCar->GetUserData();
    for (const char* wheel : {"wheel1", "wheel2"}) picture->Child(wheel)->SetVisible(false);
    picture->GotoAndPlay("died");
    OnFrame(picture, kFireCarIsAshes, [this] { FireCarDestroy(); });
}

void Level9::FireCarDestroy() {
    m_fireCar->SetSensor(true);
    updateFireCar = false;
    // The helmet's checkpoint moves to the ashes and keeps its own height: a car that stopped at x
    // 110 puts it at 140.
    Body& helmet = BodyOf("checkpoint7");
    helmet.SetPosition({m_fireCar->GetBody()->Position().x + 30, helmet.Position().y});
}

void Level9::TakeHelmet() {
    m_fireCar->GetUserData()->SetVisible(false);
    PlaySound("s_lvl9_takeHelmet", {.volume = 3});
    m_rumbly->ShowKnightEquipment(true, true, false);
    m_rumbly->GetBodyImage()->Child("helmet")->GotoAndPlay("wear");
}

// The valve.

void Level9::StartWater() {
    // From now on frost cannot freeze the pool. If it is frozen already, its blur stays until
    // ThawPool hides it.
    emptyPool = true;
    if (!waterFrozen) HidePoolBlur();
    DisableValve();
    Art("front.rotator")->GotoAndPlay(2);
    const ClipRef water = Pool()->Child("water");
    water->GotoAndPlay(2);
    updateWater = true;
    PlaySound("s_lvl9_valve");
    PlaySound("s_lvl9_waterNoise", {.loops = 99});
    // A car that has not come within reach by this frame stays alight, for StopWater also ends the
    // checks.
    OnFrame(water, water->TotalFrames() - 1, [this] { StopWater(); });
}

void Level9::StopWater() {
    updateWater = false;
    SoundManager::StopSound("_lvl9_waterNoise");
}

// Called by StartWater, and by RumblyFlames even if the valve has been used, so it must bear a
// second call.
void Level9::DisableValve() {
    DisableClicableElements(Art("front.rotator"));
    m_valvePress.Remove();
}

}  // namespace game
