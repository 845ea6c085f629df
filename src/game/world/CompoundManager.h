#pragma once

#include <list>

#include "game/Types.h"
#include "game/helpers/SingleInstance.h"
#include "runtime/RunState.h"
#include "runtime/physics/Space.h"

namespace game {

/// Keeps the compounds: groups of bodies that enter and leave the world as one.
class CompoundManager : SingleInstance<CompoundManager> {
public:
    /// Builds the clip's body descriptors into a new compound.
    static rt::Compound& AddCompoundFromMovieClip(const ClipRef& clip);
    static const std::list<rt::Compound>& GetComp() { return m_arrCompounds; }
    static void Destroy();

private:
    static inline std::list<rt::Compound> m_arrCompounds;
    static inline const rt::RunState s_runState{m_arrCompounds};
};

}  // namespace game
