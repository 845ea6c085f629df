/*
 * Keeps the latest pointer position in static fields, which a mouse-move handler on the stage
 * fills.
 */
#pragma once

#include "game/Types.h"
#include "runtime/RunState.h"

namespace game {

/// Tracks where the pointer last moved to, in stage units.
class Input {
public:
    explicit Input(Clip& gameClip) {
        // Positions are relative to the clip: 300 with the clip at 20 gives 280. The handler holds
        // a reference, so the clip must outlive it.
        m_scope.On(GetStage(), event::kMouseMove, [&gameClip](Event& move) {
            mouseX = move.stagePoint.x - gameClip.X();
            mouseY = move.stagePoint.y - gameClip.Y();
        });
    }

    static rt::Stage& GetStage() { return rt::GetStage(); }
    static Vec2 Mouse() { return {mouseX, mouseY}; }

    static inline double mouseX = 0;
    static inline double mouseY = 0;
    static inline const rt::RunState s_runState{mouseX, mouseY};

private:
    Scope m_scope;
};

}  // namespace game
