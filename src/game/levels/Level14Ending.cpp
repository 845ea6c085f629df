// The rescue: the princess rolls out, the hero is dropped beside her, and they meet for the ending.

#include <cmath>
#include <numbers>
#include <utility>

#include "game/levels/Level14.h"
#include "game/save/GameData.h"
#include "game/screens/GUIManager.h"

namespace game {

void Level14::PrincessStartMove() {
    m_princess->SetType(BodyType::Dynamic);
    PrincessBody()->Stop();
    m_princess->GetBody()->SetForce({-170, 0});
}

void Level14::RumblyJump() { DropRumbly({4100, -3000}); }

void Level14::RumblyCheckPoint(int n) {
    if (n != 1) return;
    RemoveObjects({"checkpoint1", "doorWall"});
    m_rumbly->SetState(true);
    m_rumbly->SetIgnoreClick(false);
    m_rumbly->SetSuspension(true);
    // The keeper goes by the angle that the body has turned through; after the tumble that is whole turns too many.
    Body& car = *m_rumbly->GetCar()->GetBody();
    car.SetRotation(std::remainder(car.Rotation(), 2 * std::numbers::pi));
    m_rumbly->SetKeepAngle(true, 35);
    if (m_princess) {
        PrincessBody()->Child("eye")->GotoAndPlay("niceFilm");
        m_princess->GetBody()->SetVelocity({-100, 0});
    }
    PlaySound("m_lvl14_nearPrincess");
    m_endingAhead = AddClip(GameCamera::GetGameCamera(GameCameraEnum::GUI_CLIP), "kissEnding_mc", {400, 300});
    m_endingAhead->SetVisible(false);
    const ClipRef end = Art("front.end");
    end->GotoAndPlay(2);
    OnFrame(end, end->TotalFrames() - 1, [this] { FinishLevel(); });
}

void Level14::PrincessKiss() {
    m_rumbly->SetState(false);
    if (m_princess) m_princess->SetType(BodyType::Static);
    m_rumbly->GetUserDataEyes()->GotoAndStop("finish");
}

// The last position is won here, and kept at once: a player who quits during the ending keeps the finish.
void Level14::FinishLevel() {
    // The last stretch plays on behind the pause panel; the ending waits until the game goes on.
    if (Game::GetLevelManager()->IsInPause()) {
        endingPending = true;
        return;
    }
    Game::GetLevelManager()->SetLevelOpened(LevelManager::kPositions + 1);
    GameData::SaveGame();

    if (const ClipRef ahead = std::exchange(m_endingAhead, nullptr)) ahead->RemoveFromParent();
    const ClipRef ending = AddClip(GameCamera::GetGameCamera(GameCameraEnum::GUI_CLIP), "kissEnding_mc", {400, 300});
    OnFrame(ending, 56, [] { PlaySound("s_lvl14_cut2"); });
    const ClipRef button = ending->Child("end");
    InitClicableElements(button);
    OnPress(button->Child("hit"), [this] { BackToMenu(); });
    PlaySound("s_lvl14_cut1");
}

void Level14::BackToMenu() {
    Game::GetLevelManager()->DestroyLevel();
    GUIManager::ChangeGUI(GUIManager::SELECT_LEVEL);
}

}  // namespace game
