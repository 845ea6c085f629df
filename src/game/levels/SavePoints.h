#pragma once

#include "runtime/RunState.h"

namespace game {

/// What outlives a level object. It is kept in memory only.
struct SavePoints {
    /// The room in which the room grid starts: 0 outside the cave, or 1, 2, 5 or 8.
    static inline int m_cubeSavepoint = 0;
    static inline const rt::RunState s_runState{m_cubeSavepoint};
};

}  // namespace game
