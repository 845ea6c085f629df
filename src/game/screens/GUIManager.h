#pragma once

#include "game/Types.h"

namespace game {

class IngameGUI;

/// Keeps the one current screen. The screen goes when the manager does.
class GUIManager {
public:
    static constexpr std::string_view MAIN_MENU = "mainMenu";
    static constexpr std::string_view SELECT_LEVEL = "selectLevel";
    static constexpr std::string_view INGAME = "ingameGUI";

    GUIManager();
    ~GUIManager();

    static void ChangeGUI(std::string_view name);
    static void DestroyCurrentGUI();
    static void Update();
    static IngameGUI& GetIngameGUI();

    /// The current screen's art, whose symbol has the screen's name; null without a screen.
    static ClipRef GetCurrentClip();
};

}  // namespace game
