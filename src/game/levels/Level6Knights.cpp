/*
 * Runs the queue of knights at the sword in the stone, where the drivers keep trying until
 * something sends each of them off. Flags such as secondCarAway carry the state: while a car's
 * flag is clear, StopNearSword parks it and the frame callbacks replay its attempt. The first
 * knight's departure arms the clasp on the second, and unmasking him brings out a separate mini
 * car. StrikeThirdCar and GiveSword release the other two, and DeleteCar takes a car apart and
 * clears its field.
 */
#include "game/helpers/Driving.h"
#include "game/levels/Level6.h"
#include "game/world/BodyCombiner.h"
#include "game/world/IngameJointsManager.h"
#include "game/world/MouseDrag.h"
#include "game/world/PhysObjectManager.h"

namespace game {
namespace {

/// The hero and the knights' wheels. A knight who ignores them slips past whoever is ahead of him.
constexpr int kQueueGroups = 1024 | 2048;
constexpr int kThirdTryEnd = 79;
constexpr int kFourthTryEnd = 167;
constexpr double kMiniCarMaxLean = 0.7;
constexpr double kMiniCarRighting = 1000;

}  // namespace

void Level6::CreateKnights() {
    firstCarBody = Object("firstBody");
    secondCarBody = Object("secondBody");
    thirdCarBody = Object("thirdBody");
    fourCarBody = Object("fourBody");
    m_sword = Object("sword");

    const ClipRef first = firstCarBody->GetUserData();
    const ClipRef third = thirdCarBody->GetUserData();
    const ClipRef fourth = fourCarBody->GetUserData();
    m_swordBubble = AddClip(fourth, "swordBubble_mc", {60, -65});
    InitClicableElements(m_sword->GetUserData());
    m_swordPress = OnPress(m_sword->GetUserData()->Child("hit"), [this] { TakeWoodenSword(); });

    // These callbacks sit at or near the end of an attempt. For the last three cars the handler
    // starts the attempt again, so it loops until the away flag makes the handler return early.
    OnFrame(first, first->TotalFrames(), [this] { FirstCarTrying(); });
    OnFrame(Disguise(), Disguise()->TotalFrames() - 2, [this] { SecondCarTrying(); });
    OnFrame(third, kThirdTryEnd, [this] { ThirdCarTrying(); });
    OnFrame(fourth, kFourthTryEnd, [this] { FourCarTrying(); });
    fourth->Child("sword")->SetVisible(false);
    Disguise()->Child("clasp.body")->GotoAndStop("dark");
    Art("front.swordStone")->GotoAndPlay("trying");
    firstCarBody->GetBody()->SetAllowMovement(false);
    third->GotoAndPlay("normal");

    // Steady pushes to the right bring these three up to the stone. The first car gets none, since
    // its movement is switched off above.
    secondCarBody->GetBody()->SetForce({500, 0});
    thirdCarBody->GetBody()->SetForce({1100, 0});
    fourCarBody->GetBody()->SetForce({1300, 0});
}

// Acts on the name of the body that has arrived. A knight whose away flag is set falls through his
// branch, so he can drive past the stone without being parked again.
void Level6::StopNearSword(const std::string& bodyName) {
    if (bodyName == "secondBody" && !secondCarAway) {
        SecondCarTrying();
        Park(secondCarBody);
    } else if (bodyName == "thirdBody" && !thirdCarAway) {
        ThirdCarTrying();
        Park(thirdCarBody);
    } else if (bodyName == "fourBody" && !fourCarAway) {
        FourCarTrying();
        Park(fourCarBody);
    } else if (bodyName == "fourBody") {
        // Reached only when fourCarAway is set: the farm boy has his sword and is pushed on with a
        // force of 200.
        fourCarBody->GetBody()->SetForce({200, 0});
    } else if (bodyName == "mainBody") {
        RumblyReachesStone();
    }
}

// Every part name is built from the car's prefix and its wheel suffix. "fourBody" matches "four",
// so fourJoin1, fourJoin2, wheel1Car4, wheel2Car4 and fourBody go, and fourCarBody becomes null. A
// name that matches no car changes nothing.
void Level6::DeleteCar(const std::string& bodyName) {
    const auto remove = [&](const std::string& car, const std::string& wheels, PhysicObjectRef& field) {
        if (bodyName != car + "Body") return;
        // The joints go first, while the bodies they connect still exist.
        DestroyJoints({car + "Join1", car + "Join2"});
        RemoveObjects({"wheel1" + wheels, "wheel2" + wheels, bodyName});
        field = nullptr;
    };
    remove("first", "Car1", firstCarBody);
    remove("second", "Car2", secondCarBody);
    remove("third", "Car3", thirdCarBody);
    remove("four", "Car4", fourCarBody);
    remove("mini", "CarMini", miniCarBody);
}

void Level6::ShakeStone() const {
    Art("front.swordStone")->GotoAndPlay("trying");
    Art("front.swordStone.stone")->GotoAndPlay("trying");
}

// The old knight gives up by himself.

void Level6::FirstCarTrying() {
    // Takes two passes. The first time the last frame is reached, the stone shakes and the flag is
    // set; the second time, the knight stops trying and drives off.
    if (!firstCarAway) {
        ShakeStone();
        firstCarAway = true;
        return;
    }
    firstCarBody->GetUserData()->Stop();
    firstCarBody->GetUserData()->Child("eye")->GotoAndPlay("sad");
    Drive(firstCarBody, 100, 150);
    // Only now does the clasp react to the mouse, so the second knight can't be unmasked before
    // the first has left.
    InitClicableElements(Disguise()->Child("clasp"));
    m_claspPress = OnPress(Disguise()->Child("clasp.hit"), [this] { SecondCarUnmasked(); });
}

// The tall knight is two children under one cape.

void Level6::SecondCarTrying() {
    if (secondCarAway) return;
    Disguise()->GotoAndPlay("trying");
    Disguise()->Child("eye")->GotoAndPlay("surprice");
    ShakeStone();
}

void Level6::SecondCarUnmasked() {
    // The listener goes first, so the unmasking can't be started twice.
    m_claspPress.Remove();
    secondCarAway = true;
    PlaySound("s_lvl6_childrens");
    Disguise()->GotoAndStop("unmasked");
    Disguise()->Child("eye")->GotoAndPlay("surprice");

    const ClipRef cape = Disguise()->Child("cape");
    cape->Child("clasp.body")->GotoAndStop("off");
    // The real mini car appears one frame before the drawn one is hidden, which leaves no gap
    // between them. The empty disguise drives off 41 frames after that.
    OnFrame(cape, cape->TotalFrames() - 44, [this] { MiniCarAway(); });
    OnFrame(cape, cape->TotalFrames() - 43, [this] { MiniCarHide(); });
    OnFrame(cape, cape->TotalFrames() - 2, [this] { SecondCarAway(); });
}

void Level6::MiniCarAway() {
    const ClipRef layout = MakeClip("lvl6_miniCar");
    LevelManager::GetPhysicObjectManager().InitPhysicObjectInMovieClip(layout);
    BodyCombinerManger::InitCombinerInMovieClip(layout);
    IngameJointsManager::InitJointInMovieClip(layout);

    // The axles pull the wheels into place.
    const Vec2 place = secondCarBody->GetBody()->Position() - Vec2{0, 30};
    // y grows downwards, so this spot is 30 units above the second car's position.
    for (const char* part : {"miniBody", "wheel1CarMini", "wheel2CarMini"}) BodyOf(part).SetPosition(place);
    miniCarBody = Object("miniBody");
    Drive(miniCarBody, 170, 300);
    miniCarBody->GetUserData()->Child("eye")->GotoAndPlay("surprice");
}

void Level6::MiniCarHide() {
    PlaySound("s_lvl6_childrenLaugh", {.volume = 0.3});
    for (const char* part : {"hat", "eye", "mustache1", "mustache2", "miniBody", "miniWheel1", "miniWheel2"})
        Disguise()->Child(part)->SetVisible(false);
}

void Level6::SecondCarAway() {
    secondCarBody->SetCollisionMask(kQueueGroups);
    Drive(secondCarBody, 120, 200);
}

// Needs a live miniCarBody, so it may run only between MiniCarAway and DeleteCar("miniBody"). The
// impulse opposes the lean: a rotation of 0.9 gets -1000, -0.9 gets +1000, and 0.5 gets nothing.
// The limit of 0.7 radians is about 40 degrees.
void Level6::KeepMiniCarUpright() {
    Body& body = *miniCarBody->GetBody();
    if (std::abs(body.Rotation()) > kMiniCarMaxLean)
        body.ApplyAngularImpulse(-std::copysign(kMiniCarRighting, body.Rotation()));
}

// The iron knight loses his armour to the lightning.

void Level6::ThirdCarTrying() {
    if (thirdCarAway) return;
    thirdCarBody->GetUserData()->GotoAndPlay("trying");
    thirdCarBody->GetUserData()->Child("hat.eye")->GotoAndPlay("trying");
    ShakeStone();
}

void Level6::StrikeThirdCar() {
    // Set before the null check, so the flag holds even when DeleteCar has already cleared the
    // car.
    thirdCarAway = true;
    if (!thirdCarBody) return;
    thirdCarBody->SetCollisionMask(kQueueGroups);
    ShowLightning(thirdCarBody->GetBody()->Position());

    const ClipRef knight = thirdCarBody->GetUserData();
    knight->GotoAndPlay("lightning");
    knight->Child("hat.eye")->GotoAndStop("lightning");
    for (const char* part : {"body", "hat.eye.hat", "hat.eye.armor1", "hat.eye.armor2", "hat.eye.armor3", "armor1",
                             "armor2", "armor3", "armor4", "armor5"})
        knight->Child(part)->Play();
    PictureOf("wheel1Car3")->Play();
    PictureOf("wheel2Car3")->Play();
    Drive(thirdCarBody, 230, 300);
    PlaySound("s_lvl6_knightRun");
}

// The farm boy is happy with any sword at all.

void Level6::FourCarTrying() {
    if (fourCarAway) return;
    fourCarBody->GetUserData()->GotoAndPlay("trying");
    ShakeStone();
}

void Level6::TakeWoodenSword() {
    PlaySound("s_lvl6_woodSword");
    // The sword has to be a dynamic body before the drag can pull it about.
    m_sword->SetType(BodyType::Dynamic);
    MouseDrag::StartDragObject(m_sword->GetBody());
    m_swordPress.Remove();
}

void Level6::GiveSword() {
    PlaySound("s_lvl6_rubeGladness", {.volume = 0.1});
    fourCarAway = true;
    fourCarBody->SetCollisionMask(kQueueGroups);
    // The drag still holds the sword, so it is broken before the sensor joints and then the bodies
    // are destroyed.
    MouseDrag::BreakDrag();
    DestroyJoints({"swordSensorJoin1", "swordSensorJoin2"});
    RemoveObjects({"swordSensor", "sword"});
    m_swordBubble->SetVisible(false);
    m_swordBubble->Stop();

    // This is the sword drawn in the knight's own clip, hidden since CreateKnights. It takes the
    // place of the body just removed.
    fourCarBody->GetUserData()->Child("sword")->SetVisible(true);
    fourCarBody->GetUserData()->GotoAndPlay("happy");
    Drive(fourCarBody, 160, fourCarBody->GetBody()->Force().x);
}

}  // namespace game
