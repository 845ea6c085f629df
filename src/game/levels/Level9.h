#pragma once

#include "game/effects/Fire.h"
#include "game/levels/BaseLevel.h"

namespace game {

/// The alchemist's forge. Upstairs a nozzle on a rail freezes the pool and melts the ice rock; downstairs a rock
/// springs the press, and the pool's water puts out the fire car, which leaves its helmet to the hero.
///
/// The nozzle and what it works on are in Level9Nozzle.cpp.
class Level9 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void RumblyDrowned() override;
    void RumblyFlames() override;
    void RumblyCheckPoint(int n = 0) override;

    void PressCrushedRumbly();
    void FireCarHitRumbly();
    void PressSensorCollision(bool byWheel = false);

private:
    ContactRows MakeContactRows() override;

    void StartFire();
    void StopFire();
    void StartCold();
    void StopCold();
    void StartDragHead();
    void StopDragHead();
    void UpdateParticles();
    void UpdateBox();
    void BlowFire();
    void BlowFrost();
    void MeltIceRock();
    void DestroyIceRock();
    void ThawPool();
    void FreezePool();
    void FreezeRumbly();
    void SetPoolSolid(bool solid);
    bool IsHeadNear(double x, double reach) const { return std::abs(x - m_head->X()) < reach; }
    bool IsRumblyUnderHead() const;
    /// Two particles, turned by between `angle` and `angle + spread` degrees.
    static void Spray(std::string_view symbol, const Clip& source, double angle, double spread);

    void PressMoveDown();
    void PressPreDown();
    void PressIsDown();
    void UpdatePressBody();

    void ReleaseFireCar();
    void StartUpdateFireCar();
    void UpdateRedCar();
    void FireCarDied();
    void FireCarDestroy();
    void TakeHelmet();

    void StartWater();
    void StopWater();
    void DisableValve();

    ClipRef Pool() const { return Art("front.walls.topWalls.water"); }
    void HidePoolBlur() const { Art("front.walls.topWalls.waterBlur")->SetVisible(false); }

    ClipRef m_head;
    PhysicObjectRef m_rock, m_pressBody, m_fireCar, m_platformSensor;
    std::shared_ptr<Fire> m_boxFire;
    Listener m_valvePress;
    bool updateFire = false;
    bool updateCold = false;
    bool updateWater = false;
    bool rumblyFrized = false;
    bool iceRockDestroy = false;
    bool boxBreaking = false;  ///< Its breaking sound has played.
    bool waterFrozen = false;
    bool emptyPool = false;
    bool updateFireCar = false;
    bool fireCarDestroyed = false;
    bool stoneActivatedPress = false;
    bool pressMoveDown = false;
    bool rumblyCrushed = false;
};

}  // namespace game
