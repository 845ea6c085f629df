#pragma once

#include "game/levels/BaseLevel.h"

namespace game {

/// The castle gate. The drawbridge comes down for the king and the mage, and goes up again behind them. The player
/// drops a bucket on the gate warden, lowers the bridge, and steals past two card players in a shrub to the hall.
///
/// The gate and its visitors are in Level4.cpp, the yard and the hall in Level4Yard.cpp.
class Level4 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void RumblyCheckPoint(int n = 0) override;
    void RumblyDrowned() override;

    void StopElevator();
    void WardenOpenGate();
    void WardenCloseGate(bool byMage);
    void StartWardenView();
    void HideCards(bool bySensor = false);
    /// 1 is the king, 2 the mage.
    void HideCar(int n);
    void RumblyCatch();

private:
    ContactRows MakeContactRows() override;

    // The gate.

    void MoveBridge(bool up);
    void UpdateBridge();
    void BridgeRaised();
    void BridgeLowered();
    void UpdateBridgeSound();
    void ClickBridgeArm();
    bool IsArmUpOverLowBridge() const;
    void UpdateArm();
    void UpdateArmPosition();
    void BucketFall();
    void WardenCantSee();
    void StoneFall();

    // The yard.

    void CreateYard();
    /// Warden 2 or 3: the clip that holds his `cards` and his `eye`.
    ClipRef CardPlayer(int warden) const;
    void ShowCards();
    void StartDragShrub();
    void StopDragShrub();
    void HideRumblyInShrub();
    void UpdateDetection();
    void SoundAlarm();
    void UpdateAlarmedWarden();
    void RumblyHited();

    // The hall.

    void CreateHall();
    void EnterHall();
    void MeetKing();
    void UpdateCamera();
    void UpdateDialogs();
    void TurnKingAround();

    PhysicObjectRef m_warden1, m_warden2, m_warden3, m_king, m_mage, m_armBody;
    ClipRef m_tree, dragShrub, m_bridge;
    Listener m_armPress, m_bucketPress, m_stonePress, m_treePress, m_shrubRelease;

    bool kingInCastle = false;      ///< The bridge has gone up behind the visitors.
    bool wardenOnPosition = false;  ///< The mage is over the bridge.
    bool wardenCantSee = false;
    bool updateBridge = false;
    bool bridgeTop = true;           ///< The way that the bridge is heading.
    int m_bridgeSound = 0;           ///< -1 while the rising loop sounds, 1 while the falling one does.
    bool updateArmPosition = false;  ///< The warden is on his way to put the arm up.

    ClipRef rumblyShrub;
    bool rumblyInShrub = false;
    bool updateDetection = false;
    double detectionProgress = 0;
    int activeWarden = 0;  ///< The one who charges: 2 or 3.
    ClipRef m_alarm;
    bool rumblyCaught = false;

    bool updateCamera = false;
    double cameraVelocity = 10;
    int dialogStep = 0;
};

}  // namespace game
