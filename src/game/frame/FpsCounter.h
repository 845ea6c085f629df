#pragma once

#include "game/Types.h"
#include "runtime/RunState.h"

namespace rt {
class TextField;
}

namespace game {

/// Shows the frame rate, and lowers the render quality when the game runs slowly.
class FpsCounter {
public:
    static inline double LAST_FPS = 0;
    static inline const rt::RunState s_runState{LAST_FPS};

    FpsCounter();

    const ClipRef& GetClip() const { return m_clip; }
    void Update();

private:
    static constexpr int kFramesPerReading = 30;

    ClipRef m_clip = Clip::Create();
    std::shared_ptr<rt::TextField> m_text;
    int mfpsCount = 0;
    int avgCount = kFramesPerReading;
    long oldT;
};

}  // namespace game
