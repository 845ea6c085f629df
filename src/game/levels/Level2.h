#pragma once

#include "game/levels/BaseLevel.h"

namespace game {

/// The river crossing. The hero floats down into the fairy-tale land, rides a ferry that the player winds across, and
/// gets past a cart once it has its wheel back. Falling into the river loses.
class Level2 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void RumblyCheckPoint(int n = 0) override;
    void RumblyDrowned() override;

    void TurtleEvent();
    void ShowRepairBubble();
    void RepairCar();
    void DestroyCar();

private:
    ContactRows MakeContactRows() override;

    void UpdateMagicParts();
    void LightingEvent();

    void StartDragHandler();
    void StopDragHandler();
    void UpdateCrossing();
    void ChangeCrossingDirection(int direction);
    void ChangeAnimation(const ClipRef& clip, int direction);

    ClipRef magicAnimation;
    ClipRef wheel1Car;
    ClipRef m_handler;
    ClipRef m_crossing;  ///< One frame for each step of the ferry's travel, from the far bank to the near one.
    ClipRef m_witchHouse;
    PhysicObjectRef m_crossingBody;
    Listener m_handlerPress, m_handlerRelease, m_towerPress;
    bool turtleEvent = false;
    bool firstContact = true;
    bool updateCrossing = false;  ///< The player holds the ferry's handle.
    int crossingDirection = 1;    ///< -1 left, 0 still, 1 right.
    int magicPartsStep = 0;
};

}  // namespace game
