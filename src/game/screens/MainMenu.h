#pragma once

#include "game/screens/IGUI.h"
#include "game/screens/LanguageSelector.h"
#include "runtime/RunState.h"

namespace game {

/// The first screen: Play, About, the language, the two switches and the publisher's buttons.
class MainMenu final : public IGUI {
public:
    MainMenu() : IGUI("mainMenu") {}

    /// The frame from which the next menu's background plays on; 0 for its start.
    static void SetBackFrame(int frame = 0) { m_backFrame = frame; }

    void Create() override;
    void Destroy() override;
    void Update() override;

private:
    void InitPromotion();
    void InitSignboard(const ClipRef& button, void (MainMenu::*leave)());
    void ShowLevelSelect();
    void ShowAbout();

    static inline int m_backFrame = 0;
    static inline const rt::RunState s_runState{m_backFrame};

    std::optional<LanguageSelector> m_language;
};

}  // namespace game
