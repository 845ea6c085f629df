#pragma once

#include "game/world/ActiveObject.h"
#include "game/world/BodyData.h"

namespace game {

/// The spring platform. The player pulls it down and lets go; it shoots up with a sensor on which the hero flips.
class CarTurner final : public ActiveObject {
public:
    /// Takes the marker's place.
    explicit CarTurner(const ClipRef& marker, double platformScale = 1, bool normalLook = true);

    void Update(double dt) override;
    /// The clip and the bodies go with the level.
    void Destroy() override {}

private:
    void ShowLook(int frame);
    void StartPull();
    void Pull();
    void Shoot();
    void Rest();

    ClipRef m_spring;
    ClipRef m_platform;
    double m_springHeight;
    bool m_updateSpring = false;
    BodyRef m_sensorSpring;
    Scope m_scope;
    Scope m_pullScope;
};

}  // namespace game
