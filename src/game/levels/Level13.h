#pragma once

#include "game/levels/BaseLevel.h"

namespace game {

/// The mage's castle. The hero fights its way along a gallery, leaps onto a lift, and is carried through the fire of
/// the mage and his dragon to the ball that rules the dragon's mind. The freed dragon flies off with it.
///
/// The gallery is in Level13.cpp, the hall below it in Level13Hall.cpp.
class Level13 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void RumblyCheckPoint(int n = 0) override;

    static constexpr int kFireball = 1;
    static constexpr int kMagicBall = 2;
    void ShootHitRumbly(int k);
    void HitSecret();
    void PlatformStop();
    void RumblyGhost();
    void SkeletHitedRumbly();

private:
    /// The collision groups of the hero's shapes.
    static constexpr int kHeroGroups = 1024 | 2048;

    ContactRows MakeContactRows() override;
    static Vec2 WorldPosition(const ClipRef& clip) { return clip->LocalToStage() * Game::SCALE; }
    static ClipRef AddEffect(std::string_view symbol, Vec2 position);

    void DrawSword();
    void SheatheSword();
    void SwordAttack();
    void RumblyDead();

    void ReleaseBat();
    double BatDistance() const { return WorldPosition(m_bat->Child("bat")).x - m_rumbly->GetPosition().x; }
    void UpdateBatPosition();
    void CheckBatState();
    void Batfall();

    void WakeSkeleton();
    void ShowSkeletonEyes(bool visible) const;
    void SkeletStartMove();
    void SkeletonDied();

    void BoardLift();
    void ButtonDown(int direction);
    void UpdateMovedPlatform();
    void DestroyJoinToPlatform();
    void LevelLose();

    void UpdateShoots();
    void ShootDragonBall();
    void ShootMagBall();

    void ReachController();
    void UpdateMagLightning();
    void DestroyLiftButton();
    void UpdateMagicParts();
    void DestroyMindController();
    void MagDies();
    void UseMagStaff();
    void FlyAway();

    ClipRef m_bat;  ///< Null once it has been killed or has struck.
    ClipRef hitedBat;
    ClipRef m_sword;
    ClipRef m_cast;       ///< The tip of the mage's staff while he holds it.
    ClipRef m_lightning;  ///< Set while it strikes the up button.
    PhysicObjectRef m_skeletonBody, m_platform, m_dragonBall, m_magBall, m_magicStaff;
    Listener m_swordPress, m_upPress, m_staffPress, m_heroStart;

    bool batKillRumbly = false;
    bool swordKillBat = false;
    bool skeletonAlive = true;
    bool rumblyDirection = false;   ///< The hero has been turned to face left.
    bool rumblyOnPosition = false;  ///< A swing can reach the mind controller.
    bool updateMagicParts = true;
    bool destroyMindController = false;
    bool magDied = false;
    bool rumblyLose = false;
    int dragonShoot = 0;        ///< Frames towards the next shot; 0 until the fight begins.
    int magShoot = 0;           ///< Likewise.
    int platformDirection = 0;  ///< -1 is up.
    int hightPosition = 410;    ///< The lift's upper bound.
};

}  // namespace game
