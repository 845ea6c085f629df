/*
 * Plays the catapult from the first stone to the broken gate. A stone is dragged from the pile
 * into the cup, the arm is pulled to set the power, and letting go sends the second stone flying
 * while the first waits off to the right. Loading and shooting hand over through rockInCatapult,
 * dragCatapult and power. Once catapultMove is set the catapult is a ram: loading and shooting are
 * refused, and the gate and the grating follow.
 */
#include "game/levels/Level11.h"
#include "game/world/MouseDrag.h"

namespace game {
namespace {

constexpr Vec2 kPile{385, 380};
constexpr Vec2 kRockParking{1100, 400};
constexpr Vec2 kFlyingRockParking{1000, 500};

/// The stage y of the cup's stone at which the power starts to rise.
constexpr double kSlackCupY = 185;
/// Up to this power the stone stays in the cup.
constexpr int kTooWeak = 10;
constexpr double kBounceSpeed = 100;

}  // namespace

// The stones. There are two: the one that the player carries, and the one that is shot.

void Level11::StartDragRock() {
    if (rockInCatapult) return;
    // A carried stone is not listened to, so the stored speed would date from before the grab.
    // Once cleared, the first check after the release just records a speed and makes no sound.
    lastSpeed.reset();
    PlaySound("s_lvl11_takeStone");
    m_rock->GetBody()->SetPosition(kPile);
    CarryRock();
}

// The stone that was shot can be taken again, but not while the cup holds one: there is only one stone to carry.
void Level11::StartDragFlyingRock() {
    if (rockInCatapult) return;
    // The carried stone takes the place of the shot one before that one is parked. The other way
    // round it would land in the parking place.
    Park(m_rock, m_flyingRock->GetBody()->Position());
    Park(m_flyingRock, kFlyingRockParking);
    CarryRock();
    flyingRockUpdate = false;
}

void Level11::CarryRock() {
    MouseDrag::StartDragObject(m_rock->GetBody());
    rockDrag = true;
    m_rockRelease = OnNextRelease([this] { StopDragRock(); });
}

void Level11::UpdateStonePosition() {
    if (flyingRockUpdate) ListenForBounce(*m_flyingRock->GetBody(), lastSpeedFlying);
    if (!rockDrag) ListenForBounce(*m_rock->GetBody(), lastSpeed);
}

// A bounce shows as a change of sign between two calls. A speed of {150, 0} followed by {-60, 0}
// sounds, as 150 is over 100 and the product is negative; from 90 it would be silent. Vertically,
// just a fall that turns into a rise counts, y growing downwards. The limit of 800 keeps the
// parked stones silent.
void Level11::ListenForBounce(const Body& stone, std::optional<Vec2>& previous) {
    const Vec2 now = stone.Velocity();
    if (previous && stone.Position().x < 800) {
        const bool offWall = std::abs(previous->x) > kBounceSpeed && previous->x * now.x < 0;
        const bool offGround = previous->y > kBounceSpeed && now.y < 0;
        if (offWall || offGround) PlaySound("s_lvl11_fallStone", {.volume = 0.4});
    }
    previous = now;
}

// Loading, pulling and shooting.

void Level11::RockInCatapult() {
    if (catapultMove) return RemoveObjects({"catapultSensor"});
    if (rockInCatapult) return;
    PlaySound("s_lvl11_prepareCatapult");
    Art("front.progress")->SetVisible(true);
    rockDrag = false;
    rockInCatapult = true;
    CupStone()->SetVisible(true);
    // The mouse must let go before the stone is parked, or the drag would still have hold of it.
    MouseDrag::BreakDrag();
    Park(m_rock, kRockParking);
    DisableClicableElements(Art("back.rocks"));
}

void Level11::StartDragCatapult() {
    m_catapultArm->SetCanDrag(true);
    MouseDrag::StartDragObject(m_catapultArm->GetBody());
    dragCatapult = true;
    m_armRelease = OnNextRelease([this] { StopDragCatapult(); });
}

void Level11::StopDragCatapult() {
    MouseDrag::BreakDrag();
    m_catapultArm->SetCanDrag(false);
    SoundManager::StopSound("_lvl11_dragCatapult");
    dragCatapult = false;
    // With the ram rolling, the pile and the gauge are left as they are.
    if (catapultMove) return;

    const ClipRef progress = Art("front.progress");
    // The same threshold as in CatapultShootCollision: at 11 the pile opens again for the next
    // stone, at 10 the stone stays in the cup and the gauge goes back to its start.
    if (rockInCatapult && power > kTooWeak && progress->Child("bar")->CurrentFrame() == 1) {
        InitClicableElements(Art("back.rocks"));
        progress->SetVisible(false);
    } else {
        progress->GotoAndStop(1);
    }
}

void Level11::UpdateCatapultArm() {
    if (catapultMove) {
        Art("front.progress")->SetVisible(false);
        dragCatapult = false;
        return;
    }
    Body& arm = *m_catapultArm->GetBody();
    if (arm.Rotation() > 1) arm.SetRotation(1);

    // The pull is read from the height of the cup's stone. At y 215 it is 2 * 30 = 60, which
    // stretches the elastic to 0.8 and puts the gauge on frame 61. From y 235 on it stays at 100.
    const int pull = std::clamp(static_cast<int>(2 * (CupStone()->LocalToStage().y - kSlackCupY)), 0, 100);
    m_catapultBody->GetUserData()->Child("catapultElastic")->SetScaleY(0.5 + pull / 200.0);
    // After the release the power keeps its last dragged value. Otherwise it would sink while the
    // arm swings back, and the shot would have no force left.
    if (!dragCatapult) return;
    if (std::abs(power - pull) > 2) PlaySound("s_lvl11_dragCatapult");
    power = pull;
    if (rockInCatapult) Art("front.progress")->GotoAndStop(1 + power);
}

void Level11::CatapultShootCollision() {
    // The arm's contact counts as a shot when a loaded arm has been let go with enough power.
    // Clearing rockInCatapult below keeps a second contact from shooting again.
    if (catapultMove || !rockInCatapult || dragCatapult || power <= kTooWeak) return;
    flyingRockUpdate = true;
    rockInCatapult = false;
    PlaySound("s_lvl11_shootCatapult");
    CupStone()->SetVisible(false);
    m_flyingRock->GetBody()->SetPosition(CupStone()->LocalToStage() * Game::SCALE);
    // Up and to the right: a power of 50 gives {350, -250}.
    m_flyingRock->GetBody()->SetVelocity(Vec2{7, -5} * power);
    Art("front.progress")->GotoAndStop(1);
}

// The catapult as a ram.

void Level11::ReleaseRam() {
    // Set before StopDragCatapult, which then returns early and does not open the pile again.
    catapultMove = true;
    DisableClicableElements(m_catapultArm->GetUserData());
    m_armPress.Remove();
    StopDragCatapult();
    PlaySound("s_lvl11_catapultMove", {.loops = 999});
    for (const char* wheel : {"catapultWheel1", "catapultWheel2"}) Object(wheel)->SetType(BodyType::Dynamic);
}

void Level11::TaranDoors() {
    PlaySound("s_lvl11_destroyGate");
    RemoveObjects({"taranSensor"});
    m_rock->SetCollisionMask(128 | 256 | 512 | 1024 | 2048);
    m_flyingRock->SetCollisionMask(128 | 256 | 1024 | 2048);

    const auto knockLoose = [](const PhysicObjectRef& part, Vec2 impulse, double spin) {
        // The type comes first, since an impulse moves dynamic bodies alone.
        part->SetType(BodyType::Dynamic);
        part->GetUserData()->SetVisible(true);
        part->GetBody()->ApplyImpulse(impulse);
        part->GetBody()->SetAngularVelocity(spin);
    };
    knockLoose(Object("doorPart1"), {300, -200}, -2);
    knockLoose(Object("doorPart2"), {400, 0}, 2);
    m_catapultBody->GetBody()->ApplyImpulse({-2000, -600});
    Art("front.door")->SetVisible(false);
}

void Level11::GratingDown() {
    SoundManager::StopSound("_lvl11_catapultMove");
    // The joints go before the bodies that they hold. catapultMove stays true, so
    // UpdateCatapultArm returns before it reaches the arm.
    DestroyJoints({"taranJoin1", "taranJoin2", "taranJoin3", "taranJoin4", "taranJoin5", "taranJoin6", "taranJoin7"});
    RemoveObjects({"catapultBody", "catapultWheel1", "catapultWheel2", "helpCatapultBody", "catapultArm",
                   "catapultShootSensor", "deleteTaran"});
    Object("door2")->SetSensor(false);
    Art("back.door2")->GotoAndPlay(2);
}

}  // namespace game
