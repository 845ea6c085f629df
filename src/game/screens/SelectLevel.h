#pragma once

#include "game/screens/IGUI.h"
#include "game/screens/SelectLevelButton.h"
#include "runtime/RunState.h"

namespace game {

/// The map of the levels, or the About page, in front of the main menu's background.
class SelectLevel final : public IGUI {
public:
    SelectLevel() : IGUI("selectLevel") {}

    /// The background of the next screens plays on from that frame. The first two switches given stay for the run.
    static void SetBackFromMainMenu(bool fromMainMenu, int frame, ClipRef sound = nullptr, ClipRef music = nullptr);
    /// The next screen shows the About page.
    static void SetAbout() { m_isAbout = true; }

    void Create() override;
    void Destroy() override;

private:
    void BuildLevelButtons(const ClipRef& holder);
    void BuildBackground();
    void Close();

    static inline int m_backFrame = 0;
    static inline ClipRef m_sButton;
    static inline ClipRef m_mButton;
    static inline bool m_isAbout = false;
    static inline const rt::RunState s_runState{m_backFrame, m_sButton, m_mButton, m_isAbout};

    ClipRef m_circle;
    std::vector<std::shared_ptr<SelectLevelButton>> m_arrLevelButtons;
};

}  // namespace game
