#pragma once

#include "game/levels/BaseLevel.h"

namespace game {

/// The cinema, where the game is learnt. A couple shows how the ticket window works; then the player picks the film
/// that the girl likes, and finds the wheel that opens the hall. It cannot be lost.
class Level1 final : public BaseLevel {
public:
    void Create(ClipRef levelClip) override;
    void Update(double dt) override;
    void Destroy() override;
    void RumblyCheckPoint(int n = 0) override;
    void StopCar(int n);

private:
    ContactRows MakeContactRows() override;
    void AdditionalActionQuestWheelDown() override;
    void AdditionalActionForFinishLevel() override;

    void UpdateTicketsWindows();
    void HandOutToCouple();
    void RumblyMoveToTickets();

    void ChangeMovie(int direction);
    void ClickTicketsWindow(const std::string& control);
    void BuyTickets();
    void ShowOpinion();
    void RumblyMoveFinish();

    void ShowControl(const std::string& control, const char* label) const;
    ClipRef Girl() const { return m_car3->GetUserData()->Child("body"); }

    PhysicObjectRef m_car1, m_car2, m_car3;
    ClipRef m_ticketWindow;
    ClipRef m_movie;
    ClipRef m_glasses;
    Listener m_buyRelease;
    Listener m_heroPress;
    bool rumblySelectMovie = false;
    bool showHelp4 = false;  ///< The tickets are bought.
    int filmAnimation = 1;   ///< The frame that the carousel is heading for.
    bool updateTicketsWindows = false;
    int stepChange = 0;
};

}  // namespace game
