/*
 * Plays a scene in which two wardens shoot at the hero, one after the other, and checkpoints start
 * the stages. One m_crossbow and one m_arrow serve both wardens: TakeUpCrossbow picks the weapon,
 * ArmCrossbow makes its animation fire, and firstWardenDead tells the aiming and shooting code
 * whose turn it is. Update keeps angleVec fresh for ArrowShoot, which is called from an animation
 * frame. The shield, the wheel that lifts the grating and the piles of dirt answer to the player's
 * presses.
 */
#include "game/levels/Level11.h"

namespace game {
namespace {

constexpr int kCrossbowAtRest = 15;
constexpr int kCrossbowCreaks = 17;
constexpr int kEyesAiming = 14;
constexpr int kEyesOnWatch = 30;
constexpr int kFramesBetweenShots = 130;
constexpr double kArrowSpeed = 400;
constexpr Vec2 kFirstCrossbow{490, 206};
constexpr Vec2 kSecondCrossbow{668, 328};
constexpr Vec2 kArrowParking{-400, -400};

constexpr int kShieldRaised = 8;
constexpr int kGratingDown = 150;

constexpr int kPileCrumbled = 4;
constexpr int kPileCount = 3;

// Has to match the objects in the level: pile 2 gives dirt2Part1 to dirt2Part3, while piles 1 and
// 3 run up to Part6.
int PartsOfPile(int pile) { return pile == 2 ? 3 : 6; }
std::string PileArt(int pile) { return "front.secret" + std::to_string(pile); }
std::string DirtPart(int pile, int part) { return "dirt" + std::to_string(pile) + "Part" + std::to_string(part); }

}  // namespace

ContactRows Level11::MakeContactRows() {
    return {.sensor = {{"mainBody", "arrow", [this] { RumblyHited(); }},
                       {"catapultBody", "taranSensor", [this] { TaranDoors(); }},
                       {"rock", "catapultSensor", [this] { RockInCatapult(); }},
                       {"flyingRock", "wardenDeathSensor", [this] { WardenHits(); }},
                       {"catapultBody", "deleteTaran", [this] { GratingDown(); }}},
            .dynamic = {{"catapultArm", "catapultShootSensor", [this] { CatapultShootCollision(); }}}};
}

void Level11::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);

    InitQuestWheel(Art("front.questWheel"));
    InitLittleRumbly(Art("front.littleRumbly"));
    for (int pile = 1; pile <= kPileCount; ++pile) {
        Art(PileArt(pile))->SetHandCursor(true);
        OnPress(Art(PileArt(pile)), [this, pile] { SecretRockClick(pile); });
    }

    m_rock = Object("rock");
    InitClicableElements(Art("back.rocks"), m_rock->GetUserData());
    OnPress(Art("back.rocks.hit"), [this] { StartDragRock(); });

    m_arrow = Object("arrow");
    m_arrow->GetUserData()->SetVisible(false);
    for (const char* crossbow : {"crossbow1", "crossbow2"}) PictureOf(crossbow)->GotoAndStop(kCrossbowAtRest);
    // This hooks up only the creak. The shot itself is added by ArmCrossbow at checkpoint 2.
    TakeUpCrossbow("crossbow1");

    m_catapultBody = Object("catapultBody");
    m_catapultArm = Object("catapultArm");
    InitClicableElements(m_catapultArm->GetUserData());
    m_armPress = OnPress(m_catapultArm->GetUserData()->Child("hit"), [this] { StartDragCatapult(); });
    Art("front.progress")->SetVisible(false);
    Art("front.progress")->Stop();

    m_flyingRock = Object("flyingRock");
    InitClicableElements(m_flyingRock->GetUserData());
    OnPress(m_flyingRock->GetUserData()->Child("hit"), [this] { StartDragFlyingRock(); });

    Art("front.shield.body.shieldMagic")->SetVisible(false);
    for (const char* name : {"wardenBody2", "crossbow2"}) PictureOf(name)->SetScaleX(-1);
    for (int pile = 1; pile <= kPileCount; ++pile) {
        for (int part = 1; part <= PartsOfPile(pile); ++part) PictureOf(DirtPart(pile, part))->SetVisible(false);
    }
    for (const char* name : {"doorPart1", "doorPart2"}) PictureOf(name)->SetVisible(false);
    PictureOf("wardenBody")->Child("eye")->GotoAndPlay(kEyesOnWatch);
}

void Level11::Update(double dt) {
    BaseLevel::Update(dt);
    UpdateCrossbow();
    UpdateCatapultArm();
    UpdateOpenDoor();
    UpdateWarden2();
    UpdateStonePosition();
}

void Level11::RumblyCheckPoint(int n) {
    RemoveCheckpoint(n);
    if (n == 1) {
        ReleaseRam();
    } else if (n == 2 && !firstWardenDead) {
        ArmCrossbow();
        m_crossbow->GetUserData()->Play();
        PictureOf("wardenBody")->Child("eye")->GotoAndStop(kEyesAiming);
    } else if (n == 3) {
        HaltRumbly();
        // The order matters: TakeUpCrossbow changes m_crossbow, and ArmCrossbow hooks the shot to
        // whatever that holds. The new crossbow is not played until checkpoint 4 wakes its warden.
        TakeUpCrossbow("crossbow2");
        ArmCrossbow();
        BringShield();
    } else if (n == 4) {
        InitDoorWheel();
        m_rumbly->SetState(false);
        WakeSecondWarden();
    } else if (n == 5) {
        m_crossbow->GetUserData()->Stop();
        SoundManager::StopSound("_lvl11_shootBow");
        secondWardenUpdate = false;
    }
}

void Level11::Park(const PhysicObjectRef& object, Vec2 place) {
    object->GetBody()->SetVelocity({});
    object->GetBody()->SetPosition(place);
}

// The wardens.

void Level11::TakeUpCrossbow(std::string_view name) {
    m_crossbow = Object(name);
    OnFrame(m_crossbow->GetUserData(), kCrossbowCreaks, [] { PlaySound("s_lvl11_shootBow", {.startMs = 950}); });
}

void Level11::ArmCrossbow() {
    const ClipRef& picture = m_crossbow->GetUserData();
    OnFrame(picture, picture->TotalFrames() - 1, [this] { ArrowShoot(); });
}

void Level11::UpdateCrossbow() {
    // Points from the hero to the crossbow, and is refreshed even when nobody aims. The weapon
    // turns with it while the first warden lives or the second is awake; in between, its rotation
    // is left alone.
    angleVec = m_crossbow->GetBody()->Position() - m_rumbly->GetPosition();
    if (!firstWardenDead || secondWardenUpdate) m_crossbow->GetBody()->SetRotation(angleVec.Angle());
}

void Level11::ArrowShoot() {
    m_arrow->GetUserData()->SetVisible(true);
    Body& arrow = *m_arrow->GetBody();
    arrow.SetRotation(angleVec.Angle() - 0.1);
    // The minus turns the vector towards the hero: an angleVec of {300, -400} has length 500, so
    // the velocity is {-240, 320}, to the left and down.
    arrow.SetVelocity(angleVec.Normalized() * -kArrowSpeed);
    arrow.SetPosition(firstWardenDead ? kSecondCrossbow : kFirstCrossbow);
}

void Level11::WardenHits() {
    // The flag also stops the aiming, makes checkpoint 2 pass without arming crossbow 1, and moves
    // the arrow's start to the second crossbow.
    firstWardenDead = true;
    PlaySound("s_lvl11_hitWarden");
    DestroyJoints({"crossbowJoin1"});
    RemoveObjects({"wardenDeathSensor"});
    const PhysicObjectRef warden = Object("wardenBody");
    warden->SetType(BodyType::Dynamic);
    warden->GetBody()->ApplyImpulse({1000, -100});
    warden->GetUserData()->Child("eye")->GotoAndPlay("hit");
}

void Level11::WakeSecondWarden() {
    const ClipRef crossbow = PictureOf("crossbow2");
    // An x flip looks the same as a y flip with a half turn. From now on UpdateCrossbow sets the
    // rotation, which is about a half turn when the hero is to the right, so the y flip keeps the
    // picture upright.
    crossbow->SetScaleX(1);
    crossbow->SetScaleY(-1);
    PictureOf("wardenBody2")->Child("eye")->GotoAndStop(kEyesAiming);
    secondWardenUpdate = true;
    m_crossbow->GetUserData()->Play();
}

void Level11::UpdateWarden2() {
    // The count runs only while the second warden is awake. Calls 1 to 129 return here; the 130th
    // resets the count and shoots.
    if (!secondWardenUpdate || ++wardenShootStep != kFramesBetweenShots) return;
    wardenShootStep = 0;
    m_crossbow->GetUserData()->GotoAndPlay("shoot");
}

void Level11::RumblyHited() {
    const Body& arrow = *m_arrow->GetBody();
    const Vec2 onStage = arrow.Position() / Game::SCALE;
    const ClipRef stuck = MakeClip("lvl11_arrow_mc");
    // The stuck arrow becomes a child of a picture on the car, so the car's own rotation is taken
    // off first: an arrow at 0.5 radians on a car at 0.2 is stuck on at 0.3, given in degrees.
    stuck->SetRotation(HelperMath::RadiansToDegrees(arrow.Rotation() - m_rumbly->GetCar()->GetBody()->Rotation()));

    if (rumblyProtectShield) {
        const ClipRef shield = rumblyShield->Child("body");
        stuck->SetPosition(shield->StageToLocal(onStage) + Vec2{HelperMath::Random(-7, 7), HelperMath::Random(-8, 4)});
        shield->AddChild(stuck);
        PlaySound("s_lvl11_arrowHitShield");
        rumblyShield->GotoAndPlay("defense");
        // Spent by this hit, so one raising of the shield stops one arrow.
        rumblyProtectShield = false;
    } else {
        // The shield is null until InitShield has run, so an arrow from the first warden can
        // arrive without one.
        if (rumblyShield) DisableClicableElements(rumblyShield->Child("body"));
        m_shieldPress.Remove();
        PlaySound("s_lvl11_arrowHitRumbly");
        Lose(40);
        HaltRumbly();
        m_rumbly->SetRumblyEyes(Rumbly::HITED);
        const ClipRef& car = m_rumbly->GetUserData();
        stuck->SetPosition(car->StageToLocal(onStage) + Vec2{0, -2});
        car->AddChildAt(stuck, 0);
    }
    Park(m_arrow, kArrowParking);
}

// The shield.

void Level11::BringShield() {
    const ClipRef arrival = Art("front.shield");
    // The hero gets his shield only when its arrival has played to the last frame but one.
    OnFrame(arrival, arrival->TotalFrames() - 1, [this] { InitShield(); });
    arrival->GotoAndPlay(2);
    const ClipRef magic = arrival->Child("body.shieldMagic");
    magic->Play();
    magic->SetVisible(true);
}

void Level11::InitShield() {
    m_rumbly->ShowKnightEquipment(true, true, true);
    rumblyShield = m_rumbly->GetBodyImage()->Child("shield");
    InitClicableElements(rumblyShield->Child("body"));
    m_shieldPress = OnPress(rumblyShield->Child("body.hit"), [this] { ShieldUp(); });
    OnFrame(rumblyShield, kShieldRaised, [this] { ShildPrepared(); });

    shieldGlow = AddClip(rumblyShield->Child("body.body"), "lvl11_shieldGlow_mc");
    shieldGlow->SetRotation(90);
    shieldGlow->GotoAndPlay(2);
}

void Level11::ShieldUp() {
    // Presses are ignored while the shield is moving or already protects. The first accepted press
    // also lets the hero be clicked again and puts out the glow.
    if (rumblyShield->IsPlaying() || rumblyProtectShield) return;
    rumblyShield->GotoAndPlay("start");
    m_rumbly->SetIgnoreClick(false);
    shieldGlow->SetVisible(false);
    shieldGlow->Stop();
}

// The grating.

void Level11::InitDoorWheel() {
    const ClipRef wheel = Art("front.wheelArm");
    m_rotatingArm = std::make_shared<RotatingElement>(wheel);
    AddActiveObject(m_rotatingArm);
    // The grating starts at frame 150, and UpdateOpenDoor steps back from there.
    Art("back.door2")->GotoAndStop(kGratingDown);
    OnPress(wheel->Child("hit"), [this] { StartOpenDoor(); });
    InitClicableElements(wheel);
}

void Level11::StartOpenDoor() {
    m_rotatingArm->updateElement(true);
    m_wheelRelease = OnNextRelease([this] { StopOpenDoor(); });
}

// Only an anticlockwise turn winds it up, and a leap of the pointer is no turn.
void Level11::UpdateOpenDoor() {
    // m_rotatingArm is null until checkpoint 4 sets up the wheel, yet Update calls this from the
    // start.
    if (!m_rotatingArm || !m_rotatingArm->updateElement()) return;
    const double change = m_rotatingArm->GetAngleChange();
    // A change above 1 and up to 100 earns one step, whatever its size: 5 and 90 both move picture
    // and body by one, while 0.5, -5 and 150 do nothing.
    if (change <= 1 || change > 100) return;
    Art("back.door2")->PrevFrame();
    Body& grating = BodyOf("door2");
    grating.SetPosition(grating.Position() - Vec2{0, 1});
}

// The piles of dirt.

void Level11::SecretRockClick(int pile) {
    const ClipRef art = Art(PileArt(pile));
    art->NextFrame();
    // Counting from frame 1, the third click reaches frame 4 and brings the dirt down.
    if (art->CurrentFrame() == kPileCrumbled) RocksFall(pile, PartsOfPile(pile));
}

void Level11::RocksFall(int pile, int parts) {
    // The clods are in place from the start, hidden by Create. Showing them and making them
    // dynamic lets them fall.
    for (int part = 1; part <= parts; ++part) {
        const PhysicObjectRef clod = Object(DirtPart(pile, part));
        clod->GetUserData()->SetVisible(true);
        clod->SetType(BodyType::Dynamic);
    }
}

}  // namespace game
