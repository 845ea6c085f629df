#pragma once

#include "game/levels/BaseLevel.h"
#include "game/world/RotatingElement.h"

namespace game {

/// The water mill. Once its wheel is freed, a crank throws the drive onto the millstone or onto the drawbridge's
/// winch, which lacks a gear. Grinding with the dam broken spills the meal on the miller, who comes charging.
class Level12 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void Destroy() override;
    void RumblyCheckPoint(int n = 0) override;
    void RumblyFall();
    void TeleportCar();
    void StopMillCar();
    void RumblyHited();
    void RedHitSound();

private:
    /// What the crank connects the drive to.
    static constexpr int kMillstone = -1, kNothing = 0, kRedWheel = 1;

    ContactRows MakeContactRows() override;

    void StartDragRedWheel();
    static void StopDragRedWheel();
    void UpdateRedWheel();
    void StartDragHandler();
    void StopDragHandler();
    void UpdateHandler();

    void PinWaterWheel();
    void UpdateWaterWheel();
    void CheckMillWorking();
    void RotateWheels();
    void LowerBridge(int steps);
    static void NextFrameWheel(const ClipRef& wheel, int steps = 1);
    ClipRef BigWheel() const { return Art("back.rotatinWheel.body.bigWheel"); }

    void DestroyDam();
    void WaterWheelSpeedUp();
    void MealCrumbled();
    void MillCarMove();
    void CalmMiller();

    PhysicObjectRef millWheel;
    std::shared_ptr<RotatingElement> m_armHandler;
    PhysicObjectRef m_millCar;
    PhysicObjectRef m_bridgeBody;
    Listener m_redWheelPress, m_damPress, m_release;

    bool redWheelOnPosition = false;
    int armWheelPosition = kMillstone;
    bool bridgeCanMove = false;
    bool waterDamDestroy = false;
    double waterWheelSpeed = 1;  ///< Radians a second.
    int mealCrumbled = 0;        ///< Frames of fast grinding.
    bool bridgeOnPosition = false;
    int idle = 0;  ///< Frames since the last jam test.
    double lastAngle = 0;
    bool waterWheelLock = true;
    int lastTime = 0;  ///< Frames since the last splash.
    int minTimeDelay = 18;
    bool rumblyHited = false;
};

}  // namespace game
