/*
 * Builds compounds from clips and removes them from the space together. They live in a list
 * because callers keep references, which later additions must not move.
 */
#include "game/world/CompoundManager.h"

#include "game/frame/LevelManager.h"
#include "game/helpers/Descriptors.h"
#include "game/world/Descriptors.h"
#include "game/world/PhysObjectManager.h"
#include "game/world/SpaceWorld.h"

namespace game {

rt::Compound& CompoundManager::AddCompoundFromMovieClip(const ClipRef& clip) {
    rt::Compound& compound = m_arrCompounds.emplace_back();
    ConsumeDescriptors<DPhysicObject>(clip, [&](const auto& descriptor) {
        LevelManager::GetPhysicObjectManager().AddPhysObject(descriptor, &compound);
    });
    // Added only once all its bodies are in.
    SpaceWorldManager::GetSpace().Add(compound);
    return compound;
}

void CompoundManager::Destroy() {
    // The space must let go before clear destroys the compounds.
    for (const rt::Compound& compound : m_arrCompounds) SpaceWorldManager::GetSpace().Remove(compound);
    m_arrCompounds.clear();
}

}  // namespace game
