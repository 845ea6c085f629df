#pragma once

#include <deque>

#include "game/levels/BaseLevel.h"

namespace game {

/// The oak forest. A robber drops out of his tree house and creeps towards the hero; the player borrows the bow on his
/// roof and wakes the troll, who carries him off. Touching the robber loses.
///
/// The story is in Level5.cpp, and the bow and its arrows are in Level5Bow.cpp.
class Level5 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void Destroy() override;
    void RumblyCheckPoint(int n = 0) override;

    void RobinFall();
    void RumblyRobinCollision();
    void ChargeArrow();
    void ArrowHitEarth();
    void TrollWakeUp();
    void SeverBag();
    void LittleRumblyFall();

private:
    ContactRows MakeContactRows() override;

    void HangBag();
    void SpringAmbush();
    void RobinWakeUp();
    void RobinStartFall();
    void RumblyHited();
    /// The robber and his weapons have the same acts.
    void PlayRobin(const char* label) const;

    void StartDragArrow();
    void StartRotateBow();
    void UpdateRotateBow();
    void StopRotateBow();
    void UpdateArrowPosition();
    void StickArrowInTroll();
    Vec2 Aim() const;
    bool IsArrowInFlight() const { return m_arrowFly->GetUserData()->Visible(); }

    void StartMoveTroll(int direction);
    void UpdateTrollPosition();
    void TrollAttacks();
    void RobinHits();
    void TrollLeaves();
    void ShakeTree();
    void SpawnNewLeaf();
    void UpdateFunnyEvents();

    PhysicObjectRef m_robin, m_robinWeapon, m_arrow, m_pike, m_arrowFly;
    ClipRef m_bow;
    ClipRef m_troll;
    ClipRef m_robinBubble;
    std::deque<ClipRef> m_arrows;  ///< Stuck in the ground, oldest first.
    Listener m_bowRelease;
    Vec2 bowAngle;  ///< The last aim.
    bool arrowInBow = false;
    bool rotateBow = false;       ///< The player is drawing the bow.
    bool arrowFly = false;        ///< The air drags at the arrow.
    bool rumblyDiedSoon = false;  ///< The robber is attacking the hero.
    bool trollWakeUp = false;     ///< The troll has reached the robber.
    bool robinHits = false;       ///< The troll has struck him.
    int trollMove = 0;            ///< -1 towards the robber, 1 away with him.
    int leafCount = 0;
    int eventStep = 0;
};

}  // namespace game
