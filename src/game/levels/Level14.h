#pragma once

#include "game/levels/BaseLevel.h"

namespace game {

/// The dragon's cliff, the last level. The dragon brings the hero in its claws and waits over the chasm; the princess
/// sits in a prison with a press for a floor. Of three pull handles the first one pulled through decides: the third
/// frees her, and the dragon drops the hero beside her for the ending; the first blows smoke up the dragon's nose, and
/// it sneezes the hero into the chasm; the second works the press. Three trees can be pulled about meanwhile.
///
/// The choice and the losses are in Level14.cpp, the rescue and the ending in Level14Ending.cpp.
class Level14 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void Destroy() override;
    void RumblyCheckPoint(int n = 0) override;
    /// The ending in place of the result panel.
    void FinishLevel() override;

    void PrincessKiss();
    void RumblyFallLose();

private:
    ContactRows MakeContactRows() override;
    static Vec2 WorldPosition(const ClipRef& clip) { return clip->LocalToStage() * Game::SCALE; }
    ClipRef Handler(int n) const { return Art("front.handler" + std::to_string(n)); }
    ClipRef PrincessBody() const { return m_princess->GetUserData()->Child("body"); }

    // The trees.
    void InitTreePart(const PhysicObjectRef& part);
    /// Parts go by their place in `m_treesArray`; a tree is three in a row.
    void ShowTree(int index, const char* label) const;
    void TreeStartDrag(int index);
    void TreeStopDrag();

    // The handles.
    void EnableHandlers();
    void StartDragHandler(int n);
    void StopDragHandler();
    void UpdateMovedHandler();
    void SelectedHandlerDown();

    // The dragon, and what the handles set going.
    void UpdateDragonPosition();
    void SmokeEvent();
    void DragonSneezes();
    void DropRumbly(Vec2 impulse);
    void RumblyFall();
    void RumblyJump();
    void StartMovePress();
    void PrincessDie();
    void PrincessStartMove();
    void BackToMenu();

    PhysicObjectRef m_princess;  ///< Null once she has been crushed.
    PhysicObjectRef m_pressWall;
    std::vector<PhysicObjectRef> m_treesArray;
    PhysicObjectRef dragTreePart;
    std::vector<Listener> m_handlerPresses;
    Listener m_handlerRelease, m_treeRelease;

    bool dragonOnPosition = false;  ///< The handles work.
    bool rumblyMoveBack = false;    ///< The dragon flies back out.
    bool moveToPrincess = false;    ///< The dragon flies on to the princess.
    int currentHandler = 0;         ///< The handle being pulled, 1 to 3; 0 for none.
    bool endingPending = false;     ///< The ending came during a pause, and waits for its end.
    ClipRef m_endingAhead;          ///< An unseen ending, from the landing on, whose pictures are painted meanwhile.
};

}  // namespace game
