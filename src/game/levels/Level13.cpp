/*
 * Leads the hero past a bat, a skeleton and a mind controller, all fought with one sword button.
 * Checkpoints draw the sword, let the enemies loose and put the sword away, while Update watches
 * the bat and contacts report the skeleton and the shots. SwordAttack tests all three targets in a
 * single swing. Flags such as swordKillBat, skeletonAlive and rumblyLose settle each fight once,
 * so late contacts and swings change nothing. Animation frames time the shots, the skeleton's
 * start and the bat's fall.
 */
#include "game/levels/Level13.h"

#include <utility>

#include "game/helpers/Driving.h"
#include "game/world/PhysObjectManager.h"

namespace game {
namespace {

constexpr double kBatReach = 200;
constexpr double kSkeletonReach = 180;
/// The hero must be left of this point and below it to strike the mind controller.
constexpr Vec2 kControllerReach{470, 450};

}  // namespace

ContactRows Level13::MakeContactRows() {
    return {.sensor =
                {
                    {"mainBody", "rumblyGhost", [this] { RumblyGhost(); }},
                    {"mainBody", "dragonBall", [this] { ShootHitRumbly(kFireball); }},
                    {"mainBody", "magBall", [this] { ShootHitRumbly(kMagicBall); }},
                    {"secretSensor", "magBall", [this] { HitSecret(); }},
                    {"movedPlatform", "stopPlatform", [this] { PlatformStop(); }},
                },
            .dynamic = {{"mainBody", "skeletonBody", [this] { SkeletHitedRumbly(); }}}};
}

void Level13::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);

    m_bat = Art("front.batAnim");
    m_bat->SetVisible(false);
    m_bat->Stop();
    Art("front.swordButton")->SetVisible(false);
    m_swordPress = OnPress(Art("front.swordButton.hit"), [this] { SwordAttack(); });
    InitClicableElements(Art("front.swordButton"));
    m_sword = m_rumbly->GetBodyImage()->Child("sword");

    m_skeletonBody = Object("skeletonBody");
    m_platform = Object("movedPlatform");
    // A kinematic body moves by the velocity it is given, so the hero's weight does not push the
    // platform down.
    m_platform->SetType(BodyType::Kinematic);
    Art("front.dragon")->Stop();
    HelperMovieClip::StopMovieClip(Art("front.lightning"));
    Art("front.lightning")->SetVisible(false);

    InitQuestWheel(Art("back.questWheel"));
    if (IsLittleRumblyFound()) Art("front.secret.littleRumbly")->SetVisible(false);

    m_upPress = OnPress(Art("front.upButton.hit"), [this] { ButtonDown(-1); });
    OnPress(Art("front.downButton.hit"), [this] { ButtonDown(1); });
    InitClicableElements(Art("front.upButton"), Art("front.downButton"));

    m_dragonBall = Object("dragonBall");
    m_magBall = Object("magBall");
    m_cast = Art("front.dragon.mag.mag.cast");
    // The shots are tied to frames of the animations, so that a ball leaves at the same point of
    // the movement however the clip is started.
    OnFrame(Art("front.dragon"), 21, [this] { ShootDragonBall(); });
    OnFrame(m_cast, 31, [this] { ShootMagBall(); });
    m_magicStaff = Object("magicStaff");
    m_magicStaff->GetUserData()->SetVisible(false);
    Object("secretSensor")->SetType(BodyType::Kinematic);

    // Holds the bones at the start of their appearance until WakeSkeleton plays it.
    m_skeletonBody->GetUserData()->Child("body")->GotoAndStop("appear");
    ShowSkeletonEyes(false);
}

void Level13::Update(double dt) {
    BaseLevel::Update(dt);
    UpdateBatPosition();
    UpdateMovedPlatform();
    UpdateShoots();
    UpdateMagLightning();
    UpdateMagicParts();
}

// The route passes them in the order 1, 9, 2, 3, 4, 5, 7, 6, 8.
void Level13::RumblyCheckPoint(int n) {
    RemoveCheckpoint(n);
    switch (n) {
        case 1:
            // The sword comes first: its button is hidden until DrawSword, and the player needs it
            // against the bat.
            DrawSword();
            return ReleaseBat();
        case 9:
            return WakeSkeleton();
        case 2:
            SheatheSword();
            m_rumbly->SetKeepAngle(false);
            m_rumbly->SetIgnoreClick(true);
            return m_rumbly->SetState(true);
        case 3:
            return m_rumbly->GetCar()->GetBody()->SetAngularVelocity(26);
        case 4:
            // The hero is turned round once. If rumblyDirection is already set, the checkpoint
            // neither stops nor turns him.
            if (std::exchange(rumblyDirection, true)) return;
            m_rumbly->SetState(false);
            return m_rumbly->ChangeDirection();
        case 5:
            return BoardLift();
        case 7:
            return ReachController();
        case 6:
            return SheatheSword();
        case 8:
            return FlyAway();
        default:
            return;
    }
}

ClipRef Level13::AddEffect(std::string_view symbol, Vec2 position) {
    return AddClip(GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2), symbol, position);
}

// The sword.

void Level13::DrawSword() {
    PlaySound("s_lvl3_swordAttack");
    m_sword->GotoAndPlay("appear");
    Art("front.swordButton")->SetVisible(true);
    Art("front.swordButton.body.anima")->GotoAndPlay("play");
}

void Level13::SheatheSword() {
    PlaySound("s_lvl3_swordAttack");
    m_sword->GotoAndPlay("hide");
    Art("front.swordButton")->SetVisible(false);
}

void Level13::SwordAttack() {
    // Drawing, hiding and striking share this clip, so a new swing has to wait until the last
    // movement is over.
    if (m_sword->IsPlaying()) return;
    m_sword->GotoAndPlay("hit");

    const Vec2 hero = m_rumbly->GetPosition();
    // m_bat is null once its fight is settled, so it is tested before the distance. swordKillBat
    // must be set before CheckBatState, which reads it to choose the outcome.
    if (m_bat && BatDistance() < kBatReach) {
        swordKillBat = true;
        SoundManager::StopSound("_lvl13_batFlying");
        PlaySound("s_lvl13_batDestroy");
        CheckBatState();
    }
    // With the hero at x 300, a skeleton at 470 is 170 away and falls, while one at 490 is out of
    // reach.
    if (skeletonAlive && m_skeletonBody->GetBody()->Position().x - hero.x < kSkeletonReach) SkeletonDied();
    if (rumblyOnPosition && !destroyMindController && hero.x < kControllerReach.x && hero.y > kControllerReach.y)
        DestroyMindController();
}

void Level13::RumblyDead() {
    // The exchange lets the first defeat through and turns later ones away. The sword's listener
    // goes too, so a beaten hero cannot strike.
    if (std::exchange(rumblyLose, true)) return;
    m_swordPress.Remove();
    DisableClicableElements(Art("front.swordButton"));
    HaltRumbly();
}

// The bat.

void Level13::ReleaseBat() {
    m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
    PlaySound("s_lvl13_batFlying", {.loops = 999});
    PlaySound("s_lvl13_batEmergence");
    m_bat->Play();
    m_bat->SetVisible(true);
    m_rumbly->SetState(false);
}

void Level13::UpdateBatPosition() {
    // Both ways of dropping m_bat set one of these flags first, so the distance is not asked for
    // once the bat is gone. A distance below 0 means that the bat has caught the hero.
    if (batKillRumbly || swordKillBat || BatDistance() >= 0) return;
    batKillRumbly = true;
    CheckBatState();
    PlaySound("s_lvl13_batAttack");
    SoundManager::StopSound("_lvl13_batFlying");
    RumblyDead();
}

void Level13::CheckBatState() {
    // One of the two flags must be set before the call. Either way the bat's clip is stopped,
    // hidden and dropped at the end, so its position for the hit effect has to be read before
    // that.
    if (batKillRumbly) {
        AddClip(m_rumbly->GetUserData(), "batDeath_mc");
        m_rumbly->SetSuspension(false);
        m_rumbly->GetBodyImage()->Child("img")->GotoAndStop("batDeath");
        m_rumbly->GetUserDataEyes()->GotoAndStop(Rumbly::HITED);
        Lose(80);
    } else if (swordKillBat) {
        hitedBat = AddEffect("batHited_mc", WorldPosition(m_bat->Child("bat")));
        const ClipRef bat = hitedBat->Child("bat");
        OnFrame(bat, bat->TotalFrames(), [this] { Batfall(); });
    }
    m_bat->Stop();
    m_bat->SetVisible(false);
    m_bat = nullptr;
}

void Level13::Batfall() {
    // The fall starts under the place where the hit effect ended, but at a fixed height. The place
    // is read before the effect is removed below.
    const ClipRef falling = AddEffect("batfall_mc", {WorldPosition(hitedBat->Child("bat")).x, 88});
    OnFrame(falling, 66, [] { PlaySound("s_lvl13_batDissolved"); });
    falling->RemoveAtLastFrame();
    HelperMovieClip::StopAndRemoveMovieClip(std::exchange(hitedBat, nullptr), true);
}

// The skeleton.

void Level13::WakeSkeleton() {
    // The sword can fell the skeleton before the hero gets here, since SwordAttack asks just for
    // skeletonAlive and the distance. Then there is nothing to wake.
    if (!skeletonAlive) return;
    PlaySound("s_lvl13_skeletEmergence");
    PlaySound("s_lvl13_skeletMove", {.loops = 999});
    const ClipRef bones = m_skeletonBody->GetUserData()->Child("body");
    bones->GotoAndPlay("appear");
    // It starts to move on the last frame of its appearance, so it does not drive off half
    // assembled.
    OnFrame(bones, bones->TotalFrames(), [this] { SkeletStartMove(); });
    ShowSkeletonEyes(true);
}

void Level13::ShowSkeletonEyes(bool visible) const {
    for (const char* eye : {"body.head.eye1", "body.head.eye2"})
        m_skeletonBody->GetUserData()->Child(eye)->SetVisible(visible);
}

void Level13::SkeletStartMove() {
    m_skeletonBody->SetType(BodyType::Dynamic);
    Drive(m_skeletonBody, -70, -50);
}

void Level13::SkeletonDied() {
    PlaySound("s_lvl13_skeletDestroy");
    SoundManager::StopSound("_lvl13_skeletMove");
    // From here on, contacts with the hero and further swings pass the skeleton by.
    skeletonAlive = false;
    DestroyJoints({"skeletonJoin1", "skeletonJoin2"});
    m_skeletonBody->Destroy();

    const ClipRef pieces = MakeClip("skeleton_lvl13");
    // The pieces appear where the body last stood. The position is read after Destroy, so the body
    // has to keep it until then.
    pieces->SetPosition(m_skeletonBody->GetBody()->Position());
    LevelManager::GetPhysicObjectManager().InitPhysicObjectInMovieClip(pieces, true);
    // The skull can be looked up by name only after the pieces have been set up as physics
    // objects.
    const PhysicObjectRef skull = Object("skeletPart5");
    for (const char* eye : {"eye1", "eye2"}) skull->GetUserData()->Child(eye)->SetVisible(false);
    skull->GetBody()->SetAngularVelocity(-2);
    skull->GetBody()->ApplyImpulse({200, 100});

    for (const char* wheel : {"skeletonWheel1", "skeletonWheel2"}) {
        // The wheels outlive the body. Made static, they stay where they are instead of rolling
        // on.
        Object(wheel)->SetType(BodyType::Static);
        Object(wheel)->SetCollisionMask(kHeroGroups);
    }
}

void Level13::SkeletHitedRumbly() {
    // RumblyDead sets rumblyLose, so a contact that is reported again does not throw the hero or
    // count the loss a second time.
    if (rumblyLose || !skeletonAlive) return;
    PlaySound("s_lvl13_skeletAttack");
    SoundManager::StopSound("_lvl13_skeletMove");
    RumblyDead();
    m_rumbly->SetRumblyEyes(Rumbly::HITED);
    m_rumbly->SetImpulse({-4000, -400});
    Lose(40);
}

}  // namespace game
