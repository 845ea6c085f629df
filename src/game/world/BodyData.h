#pragma once

#include "game/Types.h"
#include "runtime/physics/Body.h"

namespace game {

using rt::Body;
using rt::BodyRef;
using rt::BodyType;

/// What the game keeps with each body that it builds.
struct BodyData {
    std::string name;      ///< The role name, which contacts go by.
    std::string bodyName;  ///< The instance name, which lookups go by.
    ClipRef graphic;
    bool canDrag = false;
    Vec2 translateShape;
    ClipRef img;  ///< The debug picture.

    /// Null for a body that was not built from a descriptor.
    static BodyData* Of(Body& body) { return std::any_cast<BodyData>(&body.userData); }
};

}  // namespace game
