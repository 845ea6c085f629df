#pragma once

#include "game/screens/IGUI.h"

namespace game {

/// The bar over a running level: its buttons, the play position and the collectibles found.
class IngameGUI final : public IGUI {
public:
    IngameGUI() : IGUI("ingameGUI") {}

    void Create() override;
    void Destroy() override;

    /// Holds the icons `wheel` and `rumbly`.
    const ClipRef& GetQuestGUI() const { return m_questGUI; }

private:
    void ShowPosition();
    void InitWalkthrough(const ClipRef& button);

    ClipRef m_questGUI;
};

}  // namespace game
