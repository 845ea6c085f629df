#pragma once

#include "game/Types.h"

namespace game {

/// Hands each child of that kind to `build`, in child order, and then takes it out of the clip. Ignores null.
template <class Descriptor, class Build>
void ConsumeDescriptors(const ClipRef& clip, Build build) {
    if (!clip) return;
    for (const ClipRef& child : std::vector(clip->Children())) {
        if (const auto descriptor = std::dynamic_pointer_cast<Descriptor>(child)) {
            build(descriptor);
            clip->RemoveChild(child);
        }
    }
}

}  // namespace game
