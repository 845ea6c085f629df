#pragma once

#include "game/levels/BaseLevel.h"
#include "game/world/RotatingElement.h"

namespace game {

/// The border fort. A stone from the catapult knocks out the first warden, and the catapult itself rams the gate.
/// Behind it the hero gets a shield, against the second warden's arrows, while the player winds up the grating.
///
/// The stones and the catapult are in Level11Catapult.cpp.
class Level11 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void RumblyCheckPoint(int n = 0) override;

    void RumblyHited();
    void TaranDoors();
    void RockInCatapult();
    void WardenHits();
    void GratingDown();
    void CatapultShootCollision();

private:
    ContactRows MakeContactRows() override;

    void StartDragRock();
    void StartDragFlyingRock();
    void CarryRock();
    void StopDragRock() { rockDrag = false; }
    void UpdateStonePosition();
    static void ListenForBounce(const Body& stone, std::optional<Vec2>& previous);

    void StartDragCatapult();
    void StopDragCatapult();
    void UpdateCatapultArm();
    void ReleaseRam();
    ClipRef CupStone() const { return m_catapultArm->GetUserData()->Child("rock"); }

    void TakeUpCrossbow(std::string_view name);
    void ArmCrossbow();
    void UpdateCrossbow();
    void ArrowShoot();
    void WakeSecondWarden();
    void UpdateWarden2();

    void BringShield();
    void InitShield();
    void ShieldUp();
    void ShildPrepared() { rumblyProtectShield = true; }

    void InitDoorWheel();
    void StartOpenDoor();
    void StopOpenDoor() { m_rotatingArm->updateElement(false); }
    void UpdateOpenDoor();

    void SecretRockClick(int pile);
    static void RocksFall(int pile, int parts);

    /// Stops the object and puts it there.
    static void Park(const PhysicObjectRef& object, Vec2 place);

    PhysicObjectRef m_rock, m_flyingRock, m_arrow;
    PhysicObjectRef m_crossbow;  ///< The first warden's, and from the shield on the second's.
    PhysicObjectRef m_catapultBody, m_catapultArm;
    std::shared_ptr<RotatingElement> m_rotatingArm;
    ClipRef rumblyShield, shieldGlow;
    Listener m_armPress, m_shieldPress;
    Listener m_rockRelease, m_armRelease, m_wheelRelease;

    bool rockDrag = false;
    bool flyingRockUpdate = false;
    std::optional<Vec2> lastSpeed, lastSpeedFlying;

    bool rockInCatapult = false;
    bool dragCatapult = false;
    bool catapultMove = false;  ///< It rolls as a ram.
    int power = 0;              ///< From 0 to 100.

    bool firstWardenDead = false;
    bool secondWardenUpdate = false;
    int wardenShootStep = -140;
    Vec2 angleVec;  ///< From the hero to the crossbow.
    bool rumblyProtectShield = false;
};

}  // namespace game
