#pragma once

#include "game/levels/BaseLevel.h"
#include "game/world/RotatingElement.h"

namespace game {

/// The pass above the clouds. The turning platform leads first up to a button, which brings out a crank, and then down
/// to the elevator that the crank winds. A fall is the only loss.
class Level7 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void RumblyCheckPoint(int n = 0) override;
    void RumblyFall();

private:
    ContactRows MakeContactRows() override;

    void ClickArm();
    void UpdatePlatform();
    void TurnPlatformBody();

    bool CanOpenSecret() const;
    void ArmCaveWheel();
    void DisarmCaveWheel();
    void OpenSecret();

    void TakeOverRumbly();
    void PressButton();
    void GrabCrank();
    void UpdateRotatedArm();
    void WindCable(double degrees);
    void StepDrum(double degrees);

    PhysicObjectRef m_platform;
    ClipRef platform_mc;  ///< The point of the art that the platform's body follows.
    Listener m_armPress;
    int armStep = 0;  ///< The position that the platform stands at, or is heading for.
    bool updatePlatform = false;

    Listener m_caveWheelPress;
    bool secretOpened = false;

    PhysicObjectRef m_lift;
    std::shared_ptr<RotatingElement> m_rotatingArm;
    ClipRef m_rotatedArm;
    Listener m_crankRelease;
    bool rumblyPressButton = false;
    double startLiftY = 0;
    double cableLength = 0;
};

}  // namespace game
