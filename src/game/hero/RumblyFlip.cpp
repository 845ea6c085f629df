// The hero's somersault on the spring platform, after which it faces the other way.

#include "game/frame/LevelManager.h"
#include "game/hero/Rumbly.h"
#include "game/world/PhysObjectManager.h"

namespace game {
namespace {

/// A good flip has landed by this many updates.
constexpr int kFlipOverdue = 70;

BodyRef Touched(const PhysicObject& wheel, std::string_view role) {
    BodyRef found;
    for (const BodyRef& other : wheel.GetBody()->Contacts()) {
        if (const BodyData* data = BodyData::Of(*other); data && data->name == role) found = other;
    }
    return found;
}

}  // namespace

void Rumbly::UpdateFlip() {
    if (const BodyRef spring = Touched(*m_wheel1, "sensorSpring"); spring && Touched(*m_wheel2, "sensorSpring"))
        ChangeDirectionOnSpring(*spring);
    if (m_walls && m_updateTurningOffset-- <= 0 && Touched(*m_wheel1, "sensorSpringBase") &&
        Touched(*m_wheel2, "sensorSpringBase"))
        EndFlip();
    // A car that has come down on its tail would stay there for good.
    if (m_walls && m_updateTurningOffset == -kFlipOverdue) KeepUpright();
    if (m_carTurn && m_carOffset++ == 1) {
        m_carTurn = false;
        LaunchFlip();
    }
    if (m_carChangeDir && m_carChangeDirOffset++ == 10) {
        m_carChangeDir = false;
        ChangeDirection();
    }
    if (m_springWorkOffset > 0) --m_springWorkOffset;
    if (m_updateVelosity) SetLinearVelocity({0, GetLinearVelocity().y});
}

void Rumbly::ChangeDirectionOnSpring(const Body& spring) {
    if (m_walls || m_springWorkOffset != 0) return;
    m_updateTurningOffset = 5;
    m_walls = MakeClip("phys.turnWalls");
    m_walls->SetPosition(spring.Position());
    LevelManager::GetPhysicObjectManager().InitPhysicObjectInMovieClip(m_walls);
    SetPosition(spring.Position() - Vec2{0, 10}, true);
    m_carTurn = m_carChangeDir = true;
    m_carOffset = m_carChangeDirOffset = 0;
}

void Rumbly::LaunchFlip() {
    SetState(false);
    SetSuspension(false);
    SetKeepAngle(false);
    SetLinearVelocity({});
    SetImpulse({0, -7500});
    CarBody().SetAngularVelocity(m_direction > 0 ? -15 : 13);
    SetJointStiff(true);
    m_oldState = GetState();
    m_updateVelosity = true;
}

void Rumbly::EndFlip() {
    m_updateTurningOffset = -1;
    for (const char* name : {"turnWall1", "turnWall2", "turnWall3"})
        LevelManager::GetPhysicObjectManager().Require(name)->Destroy();
    m_walls.reset();
    SetState(m_oldState);
    SetSuspension(true);
    SetJointStiff(false);
    KeepUpright();
    CarBody().SetAngularVelocity(0);
    m_springWorkOffset = 10;
    m_updateVelosity = false;
}

void Rumbly::KeepUpright() {
    // Just short of a full turn the car is upright, but the keeper would throw it all the way back.
    CarBody().SetRotation(std::remainder(CarBody().Rotation(), 2 * std::numbers::pi));
    SetKeepAngle(true);
}

}  // namespace game
