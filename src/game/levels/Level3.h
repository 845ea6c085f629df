#pragma once

#include "game/levels/BaseLevel.h"

namespace game {

/// The tournament. The player picks one of three weapons, and each beats the rival knight in its own way: the sword in
/// a duel, the mace by waking the mage, the spear by opening a pit. Then the dragon carries the princess off.
///
/// The contest is in Level3.cpp; the dragon's raid and the mage's hat are in Level3Raid.cpp.
class Level3 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void RumblyCheckPoint(int n = 0) override;

    void StopWarrior();
    void WarriorLose(int how);
    void StaffBegin();
    void WarriorAttackRumbly();

private:
    enum Weapon { kNoWeapon, kSword, kMace, kSpear };
    enum Defeat { kInDuel = 1, kInPit = 3 };

    ContactRows MakeContactRows() override;
    /// Of its clip on either rack, and of its body.
    static std::string WeaponName(int kind);
    static const char* AttackSound(int kind);

    void OpenRack();
    void SelectWeapon(Weapon kind);
    ClipRef TakeFromRack(const std::string& rack) const;
    void UpdateFallWeapon();
    void WaveWeapon();
    static void ShowFallWeapon(int kind, const ClipRef& clip);
    void DisarmWarrior();

    void StartBattle();
    void UpdateWarrior();
    void WarriorKeepAngle();
    void StrikeRumbly();
    void RumblyLoseBattle();

    void StartDuel();
    void AddSwordPower();
    void UpdateSwordPower();

    void UpdatePhysMace();
    void WakeMage();
    void MageCastSpell();
    void UpdateMagicCast();
    void WarriorHex();

    void ShowTarget();
    void ThrustSpear();
    void OpenHole();

    void SoundTrumpet(const char* signal);
    void RumblyWinBattle();
    void EnemyCome();
    void UpdateMagEvent();
    void StartPanic();
    void MoveCrowd();
    void CollapseTent();
    void ShowMage(bool visible);
    void BlowMageAway();
    void CarryGirlOff();

    void StartDragHat();
    void StopDragHat();

    PhysicObjectRef m_warrior, m_mag, m_staff, m_magHat, physMace;
    int weaponKind = kNoWeapon;
    ClipRef fallingWeapon, fallingWarrriorWeapon;
    ClipRef selectedWeapon, selectedWarriorWeapon;
    double acceleration = 2;  ///< The speed of both dropping weapons.
    bool updateWarrior = false;
    bool rumblyLoseLvl = false;
    bool magShootHex = false;
    bool targetIsInit = false;

    ClipRef swordPower;
    ClipRef m_spark;
    double rumblySwordPower = 50;
    bool rumblyLoseSwordBattle = false;

    int enemyMagStep = 0;  ///< 0 until the raid starts.

    Scope m_rackScope;
    Listener m_targetPress, m_heroPress, m_hatRelease;
};

}  // namespace game
