#pragma once

#include "game/world/BodyData.h"

namespace rt {
struct Compound;
}

namespace game {

class DPhysicObject;

/// One rigid body and the picture that follows it. It stays safe to use after its removal.
class PhysicObject {
public:
    static constexpr int BOX = 1;
    static constexpr int CIRCLE = 2;

    PhysicObject(std::shared_ptr<DPhysicObject> descriptor, rt::Compound* compound);

    /// Carries out a removal whose time has come.
    void Update();
    /// Asks for removal at the end of this frame, or of a later one. A member of a compound ignores it.
    void Destroy(int delay = 0);

    const std::string& GetName() const { return Data().bodyName; }
    const BodyRef& GetBody() const { return m_body; }
    /// The picture.
    const ClipRef& GetUserData() const { return Data().graphic; }
    void SetUserData(const ClipRef& picture);
    /// The clip goes onto the descriptor's layer and follows the body from now on; the old picture stays behind.
    void ChangeGraphic(const ClipRef& picture);
    /// The role name.
    void SetUserDataName(const std::string& name) { Data().name = name; }

    /// The first shape passes through these groups, and collides with all others.
    void SetCollisionMask(int groups) {
        FirstShape().collision.mask = ~static_cast<std::uint32_t>(groups);
        m_body->Refilter();
    }
    int GetCollisionMask() const { return static_cast<int>(FirstShape().collision.mask); }
    void SetCanDrag(bool canDrag) { Data().canDrag = canDrag; }
    /// One shape, or with -1 all of them.
    void SetSensor(bool sensor, int shapeIndex = -1);
    bool IsSensor() const { return FirstShape().isSensor; }
    /// Brings the body to rest. Contacts go on taking it for its earlier types as well.
    void SetType(BodyType type);
    void SetFixedRotation(bool fixed) { m_body->SetAllowRotation(!fixed); }
    void SetFriction(double friction) { FirstShape().material.dynamicFriction = friction; }

private:
    void Create();
    rt::Shape MakeShape(Vec2 size) const;
    void MakePicture();
    BodyData& Data() const { return *BodyData::Of(*m_body); }
    rt::Shape& FirstShape() const { return m_body->Shapes().front(); }

    std::shared_ptr<DPhysicObject> m_objDescription;
    int m_bodyType = 0;
    BodyRef m_body;
    rt::Compound* m_compound;
    bool m_needDestroy = false;
    int m_destroyOffset = 0;
};

using PhysicObjectRef = std::shared_ptr<PhysicObject>;

}  // namespace game
