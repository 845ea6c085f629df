#pragma once

#include "game/levels/BaseLevel.h"

namespace game {

/// The marsh of the runes. A bridge breaks and drops the hero on a floating island. One rune trades the island for a
/// magic bridge, one calls a rising cloud, and one throws a ball that hexes whoever it meets: the frog, or the hero.
class Level10 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void Destroy() override;
    void RumblyCheckPoint(int n = 0) override;
    void RumblyDrowned() override;
    /// The ball has met the hero (1), the frog's jump point (2), the frog (3) or the end of its flight (4).
    void MagicHexComplite(int target);
    void StopCloud();

private:
    ContactRows MakeContactRows() override;

    void CreateFrog();
    void BreakBridge();
    void DriveOn();
    void ShowDragon();
    void UpdateCamera();

    void ClickRune(int n);
    void LightRune(int n, bool lit) const;
    void DisableRunes();
    void SwitchIsland();
    void MagicBridgeCreate();
    void SetMagicBridgeSolid(bool solid);
    void SwitchCloud();
    void ThrowMagic();
    void ParkMagic();

    void HexRumbly();
    void HexFrog();
    void RumblyHexed();
    void FrogHexed();
    void FrogEatRumbly();
    void UpdateGnat();

    void DragTreeRoot();
    void UpdateTreeRoot();

    PhysicObjectRef cloudPlatform, m_frog, m_magic, m_treeRoot;
    rt::JointRef m_lineJoin;
    ClipRef gnat;
    Scope m_runePresses;
    Listener m_rootRelease;
    bool physicMagicBridge = false;  ///< The magic bridge is solid.
    bool activeRune1 = true;         ///< The island stands.
    bool activeRune2 = false;        ///< The cloud is out.
    bool activeRune3 = false;        ///< The ball is in flight.
    bool rumblyHexed = false;
    bool frogHexed = false;
    bool updateCamera = false;
    bool updateGnat = false;
};

}  // namespace game
