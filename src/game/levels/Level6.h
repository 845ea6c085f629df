#pragma once

#include "game/levels/BaseLevel.h"

namespace game {

/// The sword in the stone. Four knights queue for it ahead of the hero, and each has to be sent away in a way of his
/// own; then the player works the sword loose. The magic tower that scares off the third can hit the hero as well.
///
/// The knights are in Level6Knights.cpp and the tower in Level6Tower.cpp.
class Level6 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;

    void DeleteCar(const std::string& bodyName);
    void StopNearSword(const std::string& bodyName);
    void GiveSword();

private:
    ContactRows MakeContactRows() override;

    void CreateKnights();
    void ShakeStone() const;
    void FirstCarTrying();
    void SecondCarTrying();
    void ThirdCarTrying();
    void FourCarTrying();
    void SecondCarUnmasked();
    void MiniCarAway();
    void MiniCarHide();
    void SecondCarAway();
    void KeepMiniCarUpright();
    void StrikeThirdCar();
    void TakeWoodenSword();
    ClipRef Disguise() const { return secondCarBody->GetUserData()->Child("img"); }

    void CreateTower();
    void ArmTower();
    void ClickMagicTower(const ClipRef& control);
    void PullArm(const ClipRef& arm, bool& moving, int& direction);
    void UpdateStrips();
    bool MoveStrip(const ClipRef& strip, int direction, double top, double bottom);
    bool IsLightningChosen() const;
    bool IsKnightChosen() const;
    void CastMagic();
    void EndMagic();
    void ShowLightning(Vec2 target) const;
    void RumblyLighting();
    void RumblyChicken();

    void RumblyReachesStone();
    void RumblyStartTrying();
    void RumblyStopTrying();
    void UpdateSwordProgress();
    void TakeExcalibur();
    void HideSword();
    void HideGauge();
    void DefeatRumbly(int delayFrames);

    void StartSecretDrag();
    void UpdateSecret();
    double PointerOnSecret() const { return Art("back.secret.hit")->StageToLocal(Input::Mouse()).x; }

    // Each is null once its car has left.
    PhysicObjectRef firstCarBody, secondCarBody, thirdCarBody, fourCarBody, miniCarBody;
    bool firstCarAway = false;  ///< He has had the first of his two tries.
    bool secondCarAway = false;
    bool thirdCarAway = false;
    bool fourCarAway = false;
    Listener m_claspPress;
    PhysicObjectRef m_sword;  ///< The wooden one.
    Listener m_swordPress;
    ClipRef m_swordBubble;

    ClipRef m_magicTower;
    ClipRef m_leftStrip, m_rightStrip;
    Scope m_towerPresses;
    bool updateLeft = false;
    bool updateRight = false;
    int leftDirection = 2;
    int rightDirection = -2;
    bool rumblyDied = false;

    ClipRef m_stoneSword;
    ClipRef m_swordUI;
    ClipRef m_excalibur;
    Listener m_handleRelease;
    bool rumblyGetExcalibur = false;
    bool updateSwordProgress = false;
    bool rumblyTrying = false;
    double swordProgress = 0;
    double lastMouseX = 0;

    std::optional<double> secretDragPoint;  ///< Where the stone door is held.
};

}  // namespace game
