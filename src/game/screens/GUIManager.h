#pragma once

#include "game/Types.h"
#include "runtime/RunState.h"

namespace game {

class IGUI;
class IngameGUI;

/// Keeps the one current screen. The screen goes when the manager does.
class GUIManager {
public:
    static constexpr std::string_view MAIN_MENU = "mainMenu";
    static constexpr std::string_view SELECT_LEVEL = "selectLevel";
    static constexpr std::string_view INGAME = "ingameGUI";

    GUIManager() = default;
    ~GUIManager();
    GUIManager(const GUIManager&) = delete;
    GUIManager& operator=(const GUIManager&) = delete;

    /// Throws for a name that is no screen's, and the current one stays.
    static void ChangeGUI(std::string_view name);
    static void DestroyCurrentGUI();
    static void Update();
    static IngameGUI& GetIngameGUI();

    /// The current screen's art, whose symbol has the screen's name; null without a screen.
    static ClipRef GetCurrentClip();

private:
    static inline std::shared_ptr<IGUI> m_currentGUI;
    static inline const rt::RunState s_runState{m_currentGUI};
};

}  // namespace game
