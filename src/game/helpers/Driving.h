#pragma once

#include "game/world/PhysicObject.h"

namespace game {

/// Sets a car of the story rolling along the road at `speed`, and keeps pushing it with `force`; zeros stop it. A car
/// that was held in place is let go.
inline void Drive(const PhysicObjectRef& car, double speed, double force) {
    Body& body = *car->GetBody();
    body.SetAllowMovement(true);
    body.SetVelocity({speed, 0});
    body.SetForce({force, 0});
}

/// Stops a car and holds it where it stands, until it is driven again.
inline void Park(const PhysicObjectRef& car) {
    Drive(car, 0, 0);
    car->GetBody()->SetAllowMovement(false);
}

}  // namespace game
