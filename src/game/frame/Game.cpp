/*
 * Owns the managers for one run of the game and steps them on every update. The constructor makes
 * them, opens the main menu, loads the saved game and starts to listen for input. Update passes
 * the elapsed time to the levels, and then updates the camera and the screens.
 */
#include "game/frame/Game.h"

#include "game/frame/GameCamera.h"
#include "game/frame/Input.h"
#include "game/save/GameData.h"
#include "game/screens/GUIManager.h"
#include "game/sound/SoundManager.h"
#include "game/text/DataBase.h"
#include "game/world/BodyCombiner.h"
#include "game/world/CompoundManager.h"
#include "game/world/IngameJointsManager.h"
#include "game/world/SpaceWorld.h"

namespace game {
namespace {
constexpr int kMovesBeforeMusic = 25;
}

/// In the order in which they are made.
struct Game::Managers {
    // The members go in the reverse order, the texts first and the camera last.
    explicit Managers(Clip& root) : camera(root), input(root) {}

    GameCamera camera;
    Input input;
    LevelManager levels;
    GUIManager screens;
    SpaceWorldManager worlds;
    IngameJointsManager joints;
    CompoundManager compounds;
    BodyCombinerManger combiners;
    DataBase texts;
};

Game::Game(Clip& root) : m_managers(std::make_unique<Managers>(root)) {
    s_levelManager = &m_managers->levels;
    GUIManager::ChangeGUI(GUIManager::MAIN_MENU);
    GameData::LoadGame();

    m_scope.On(Input::GetStage(), event::kKeyDown, [](Event& key) {
        if (key.keyCode == 'R' && s_levelManager->GetCurrentLevel()) s_levelManager->RestartLevel();
    });
    m_moveCounter = m_scope.On(Input::GetStage(), event::kMouseMove, [this] {
        // The first 24 moves are only counted; the 25th starts the music and removes this
        // listener.
        if (++m_countSound < kMovesBeforeMusic) return;
        SoundManager::PlayRandomMusic();
        m_moveCounter.Remove();
    });
}

Game::~Game() {
    // The level has to go first, while all the managers still exist.
    if (s_levelManager->GetCurrentLevel()) s_levelManager->DestroyLevel();
    SoundManager::StopAll();
    m_managers.reset();
    s_levelManager = nullptr;
}

void Game::Update() {
    m_oldTime = m_newTime;
    m_newTime = rt::Runtime::Get().Milliseconds();
    // Milliseconds become seconds: 40 ms between two updates give 0.04.
    m_deltaTime = (m_newTime - m_oldTime) / 1000;
    m_managers->levels.Update(m_deltaTime);
    m_managers->camera.Update();
    GUIManager::Update();
}

}  // namespace game
