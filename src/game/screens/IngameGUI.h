#pragma once

#include "game/Types.h"

namespace game {

class IngameGUI {
public:
    const ClipRef& GetQuestGUI() const;
};

}  // namespace game
