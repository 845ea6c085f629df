#pragma once

#include "game/frame/LevelManager.h"

namespace game {

/// Makes the managers, and runs one frame of the game at a time.
class Game {
public:
    /// World units to a stage unit: the game's root is drawn at 0.8.
    static constexpr double SCALE = 1.25;

    explicit Game(Clip& root);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Null while there is no game.
    static LevelManager* GetLevelManager() { return s_levelManager; }

    void Update();

private:
    struct Managers;

    static inline LevelManager* s_levelManager = nullptr;

    std::unique_ptr<Managers> m_managers;
    double m_oldTime = 0;
    double m_newTime = 0;
    double m_deltaTime = 0;
    int m_countSound = 0;
    Scope m_scope;
    Listener m_moveCounter;
};

}  // namespace game
