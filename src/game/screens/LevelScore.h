#pragma once

#include "game/Types.h"

namespace game {

class LevelScore {
public:
    LevelScore(bool win, bool pause, bool unused = true);

    const ClipRef& GetClip() const;
    bool LevelResult() const;
    void Show();
    void Hide();
    void Destroy();
};

}  // namespace game
