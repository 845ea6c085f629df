/*
 * Runs a castle gate, where a warden works a drawbridge and the player has to blind him to get
 * across. Contacts bring the visitors in and out of view, and clicks on the bucket and the arm
 * change what the warden can do. Handlers mostly set flags, and Update then moves the bridge and
 * watches the arm until the goal is met. MoveBridge only names a goal; the results follow in
 * BridgeRaised and BridgeLowered, which depend on kingInCastle and wardenCantSee.
 */
#include "game/levels/Level4.h"

#include "game/helpers/Driving.h"
#include "game/world/IngameJointsManager.h"

namespace game {
namespace {

/// The arm is up while its grip is above this.
constexpr double kArmUpY = 160;
/// The bridge is low while it shows a frame within this share of its frames.
constexpr double kLowBridge = 0.7;
/// Further right than this, the hero is over the moat.
constexpr double kBankX = 150;

// While the joint is active it keeps the arm up; switched off, it lets the arm fall.
void HoldArm(bool held) { IngameJointsManager::GetJointByName("armTopJoin")->Active(held); }

}  // namespace

// Two rows use openGate: the elevator's contact stops it and sends the warden off, and the
// warden's own contact then opens the gate and removes the sensor.
ContactRows Level4::MakeContactRows() {
    return {.sensor =
                {
                    {"wardenBody1", "openGate", [this] { WardenOpenGate(); }},
                    {"kingBody", "hideKing", [this] { HideCar(1); }},
                    {"kingBody", "hideCards", [this] { HideCards(true); }},
                    {"mageBody", "hideMage", [this] { HideCar(2); }},
                    {"mageBody", "startUpBridge", [this] { WardenCloseGate(true); }},
                    {"wardenBody1", "wardenCloseGate", [this] { WardenCloseGate(false); }},
                    {"kingBody", "startWardenView", [this] { StartWardenView(); }},
                },
            .kinematic = {{"elevator", "openGate", [this] { StopElevator(); }}}};
}

void Level4::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);
    InitQuestWheel(Art("back.questWheel"));
    GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2)->SetMouseHandling(false);
    m_rumbly->SetKeepAngle(false);

    m_warden1 = Object("wardenBody1");
    m_warden1->GetUserData()->Stop();
    m_warden1->GetUserData()->Child("bucket")->SetVisible(false);
    m_king = Object("kingBody");
    m_mage = Object("mageBody");

    BodyOf("elevator").SetVelocity({0, -50});
    PlaySound("s_lvl4_elevatorNoise");
    m_bridge = Art("front.castleBridge");
    // One frame short of fully up, so the first lowering has nearly the whole clip to run through.
    m_bridge->GotoAndStop(m_bridge->TotalFrames() - 1);
    m_armBody = Object("armBody");
    // The arm is frozen until WardenOpenGate frees it.
    m_armBody->GetBody()->SetAllowMovement(false);

    const ClipRef stone = Art("back.backMountains.stoneAnim");
    InitClicableElements(stone);
    m_stonePress = OnPress(stone->Child("hit"), [this] { StoneFall(); });

    CreateYard();
    CreateHall();
}

void Level4::Update(double dt) {
    BaseLevel::Update(dt);
    if (updateBridge) UpdateBridge();
    if (wardenOnPosition) UpdateArm();
    if (updateDetection) UpdateDetection();
    UpdateAlarmedWarden();
    if (updateCamera) UpdateCamera();
    if (dialogStep > 0) UpdateDialogs();
    if (updateArmPosition) UpdateArmPosition();
}

// The gate warden lets the visitors in.

void Level4::StopElevator() {
    BodyOf("elevator").SetVelocity({});
    Drive(m_warden1, -50, -200);
    HelperMovieClip::StopMovieClip(Art("back.elevator"));
}

void Level4::WardenOpenGate() {
    Drive(m_warden1, 70, 100);
    RemoveObjects({"openGate"});
    m_warden1->GetUserData()->GotoAndPlay("surprise");
    m_armBody->GetBody()->SetAllowMovement(true);
    Object("wall3")->SetSensor(false);
    MoveBridge(false);
}

// The mage's contact always raises the bridge, and from then on UpdateArm keeps watch. The
// warden's own contact counts only after the king is in and while the warden can still see.
void Level4::WardenCloseGate(bool byMage) {
    if (byMage) {
        Object("bridge")->SetSensor(true);
        m_rumbly->SetState(true);
        wardenOnPosition = true;
        RemoveObjects({"startUpBridge"});
    } else if (!kingInCastle || wardenCantSee) {
        return;
    }
    MoveBridge(true);
    Drive(m_warden1, -30, -700);
    updateArmPosition = true;
}

void Level4::HideCar(int n) {
    if (n == 1) {
        // Sounds are stopped by the name they were played under without its leading "s"; this one
        // was started in BridgeLowered.
        SoundManager::StopSound("_lvl4_kingNoice");
        // Joints are destroyed before the bodies that they connect.
        DestroyJoints({"kingJoin1", "kingJoin2"});
        RemoveObjects({"hideKing", "kingWheel1", "kingWheel2", "kingBody"});
    } else {
        DestroyJoints({"mageJoin1", "mageJoin2"});
        RemoveObjects({"hideMage", "mageWheel1", "mageWheel2", "mageBody"});
        ShowCards();
    }
}

// The drawbridge. Its first frame is down, its last one up.

void Level4::MoveBridge(bool up) {
    // Can be called in mid-travel: the bridge turns round from the frame it is on.
    bridgeTop = up;
    updateBridge = true;
}

void Level4::UpdateBridge() {
    const int goal = bridgeTop ? m_bridge->TotalFrames() : 1;
    if (m_bridge->CurrentFrame() != goal) {
        bridgeTop ? m_bridge->NextFrame() : m_bridge->PrevFrame();
        if (m_bridge->CurrentFrame() == goal) {
            bridgeTop ? BridgeRaised() : BridgeLowered();
            // Cleared after the callbacks, so a MoveBridge call made inside either of them would
            // be cancelled here.
            updateBridge = false;
        }
    }
    UpdateBridgeSound();
}

void Level4::BridgeRaised() {
    // The first raising shuts the visitors in and makes the bucket clickable. Later ones only give
    // the arm back to the player.
    if (!kingInCastle) {
        kingInCastle = true;
        InitClicableElements(Art("back.bucketAnim"));
        m_bucketPress = OnPress(Art("back.bucketAnim.hit"), [this] { BucketFall(); });
    }
    InitClicableElements(m_armBody->GetUserData());
    m_armPress = OnPress(m_armBody->GetUserData()->Child("hit"), [this] { ClickBridgeArm(); });
}

void Level4::BridgeLowered() {
    // The first lowering sends the king and the mage across. Later the way opens only if the
    // warden is blinded and the hero is still left of the moat; the bridge, a sensor since the
    // mage crossed, then turns solid again.
    if (!kingInCastle) {
        PlaySound("s_lvl4_kingNoice", {.loops = 999});
        Drive(m_king, 80, 190);
        Drive(m_mage, 80, 190);
    } else if (wardenCantSee && m_rumbly->GetPosition().x < kBankX) {
        Art("front.detection")->SetVisible(true);
        updateDetection = true;
        Object("bridge")->SetSensor(false);
    }
}

void Level4::UpdateBridgeSound() {
    // -1 is rising, 1 is falling and 0 is silent. Acting only on a change keeps the loops from
    // restarting every tick, and since updateBridge may have just been cleared above, the noise
    // ends in the tick of arrival.
    const int wanted = !updateBridge ? 0 : bridgeTop ? -1 : 1;
    if (wanted == m_bridgeSound) return;
    m_bridgeSound = wanted;
    wanted < 0 ? PlaySound("s_lvl4_gateUp", {.volume = 1.5, .loops = 999}) : SoundManager::StopSound("_lvl4_gateUp");
    wanted > 0 ? PlaySound("s_lvl4_gateDown", {.volume = 1.1, .loops = 999})
               : SoundManager::StopSound("_lvl4_gateDown");
}

// The bridge arm. It falls when it is let go, and a warden who can see pushes it up again.

void Level4::ClickBridgeArm() {
    HoldArm(false);
    PlaySound("s_lvl4_armClick", {.volume = 2});
    // The arm takes no more clicks until BridgeRaised enables it again.
    DisableClicableElements(m_armBody->GetUserData());
    m_armPress.Remove();
    MoveBridge(false);
    m_armBody->SetType(BodyType::Dynamic);
    m_armBody->GetBody()->ApplyImpulse({50, 0});
    // A blinded warden doesn't come to push the arm back, so the bridge can stay down.
    if (!wardenCantSee) {
        Drive(m_warden1, -50, -500);
        m_warden1->GetUserData()->Child("eye")->GotoAndPlay("surprise");
        m_warden1->GetUserData()->GotoAndPlay("surprise");
    }
    updateArmPosition = true;
}

bool Level4::IsArmUpOverLowBridge() const {
    // Both parts matter: just after a click the arm is still high, and only the bridge test stops
    // it from being caught again at once. With 60 frames, frame 41 is low and frame 42 is not. A
    // smaller y is higher up.
    return m_bridge->CurrentFrame() < kLowBridge * m_bridge->TotalFrames() &&
           m_armBody->GetBody()->Position().y < kArmUpY;
}

void Level4::UpdateArm() {
    if (IsArmUpOverLowBridge()) MoveBridge(true);
}

void Level4::UpdateArmPosition() {
    if (!IsArmUpOverLowBridge()) return;
    // Done once per fall: the arm is latched and the warden goes back to his place.
    updateArmPosition = false;
    HoldArm(true);
    Drive(m_warden1, 70, 200);
}

// The bucket.

void Level4::BucketFall() {
    const ClipRef bucket = Art("back.bucketAnim");
    PlaySound("s_lvl4_bucketFall", {.volume = 2});
    m_bucketPress.Remove();
    DisableClicableElements(bucket);
    GameCamera::AddToGameCamera(GameCameraEnum::BACKOBJECTS_CLIP2, bucket);
    bucket->Play();
    OnFrame(bucket, bucket->TotalFrames(), [this] { WardenCantSee(); });
}

void Level4::WardenCantSee() {
    // From now on he neither closes the gate on his own contact nor answers a click on the arm,
    // and BridgeLowered may let the hero over.
    wardenCantSee = true;
    Drive(m_warden1, 0, 100);
    Art("back.bucketAnim")->Stop();
    HelperMovieClip::StopAndRemoveMovieClip(Art("back.bucketAnim.body"), true);
    // The bucket on his head, hidden since Create, replaces the one just removed from the scenery.
    m_warden1->GetUserData()->Child("bucket")->SetVisible(true);
    m_warden1->GetUserData()->GotoAndPlay("noVision");
}

// Outside the walls.

void Level4::StoneFall() {
    const ClipRef mountains = Art("back.backMountains");
    PlaySound("s_lvl4_secretStoneClick");
    m_stonePress.Remove();
    DisableClicableElements(mountains->Child("stoneAnim"));
    mountains->Child("stoneAnim")->Play();
    mountains->Child("water")->Play();
    // Keeps the water from taking the clicks meant for the little car.
    mountains->Child("water")->SetMouseHandling(false);
    InitLittleRumbly(mountains->Child("smallQuestRumbly"));
}

void Level4::RumblyDrowned() {
    // A hero who has already drowned is left alone, so the loss is not repeated.
    if (m_rumbly->RumblyDrowned()) return;
    BaseLevel::RumblyDrowned();
    m_rumbly->SetState(true);
    m_rumbly->SetIgnoreClick(true);
    Object("bridge")->SetSensor(true);
    Lose(40);
}

}  // namespace game
