#pragma once

#include "game/world/PhysicObject.h"

namespace game {

class Descriptor;

/// Every physics object of the running level, in the order of building.
class PhysObjectManager {
public:
    PhysicObjectRef AddPhysObject(const std::shared_ptr<DPhysicObject>& descriptor, rt::Compound* compound = nullptr);
    void DeletePhysObject(const PhysicObject& object);
    /// Carries out the removals that are due.
    void Update();
    /// Forgets all objects. Their bodies go with the world, their pictures with the layers.
    void Destroy() { m_arrPhysObjects.clear(); }

    /// Builds the body descriptors among the clip's children. Ignores null.
    void InitPhysicObjectInMovieClip(const ClipRef& clip, bool addParentPosition = false);

    /// The first one built, or null.
    PhysicObjectRef GetPhysicObjectByName(std::string_view name) const;
    PhysicObjectRef GetPhysicObjectByBody(const Body& body) const;
    /// For a name that must exist: a missing one is an error, laid at the descriptor's door if one asks.
    PhysicObjectRef Require(std::string_view name, const Descriptor* asker = nullptr) const;
    const std::vector<PhysicObjectRef>& Objects() const { return m_arrPhysObjects; }

private:
    std::vector<PhysicObjectRef> m_arrPhysObjects;
};

}  // namespace game
