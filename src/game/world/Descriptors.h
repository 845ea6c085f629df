#pragma once

// The clips that a physics layout is made of. They are pure data; the managers build the real things from them.
// Each shows a plain sketch of itself, which only the clip viewer ever draws. docs/content.md has their parameters.

#include "game/Types.h"
#include "runtime/content/Source.h"

namespace rt {
class Library;
}

namespace game {

void RegisterPhysicsDescriptors(rt::Library& library);

class Descriptor : public Clip {
public:
    /// An error that names the descriptor and its line.
    [[noreturn]] void Reject(const std::string& what) const;
    /// Makes a symbol as the descriptor's own line would.
    ClipRef MakeFromHere(const std::string& symbol) const;

protected:
    void Configure(rt::Params& params) override;

private:
    rt::Line m_line;
};

/// One rigid body with one shape, as large as the descriptor is drawn.
class DPhysicObject final : public Descriptor {
public:
    std::string m_userDataString;  ///< The picture's symbol.
    std::string m_addImageOnSprite = "BackObjectsClip";
    bool m_isSensor = false;
    bool m_isBullet = false;
    double m_density = 1;
    double m_friction = 0.2;
    bool m_fixedRotation = false;
    std::string m_userDataName;  ///< The role name.
    bool m_addMyParrentPos = false;
    std::string m_collisionGroup = "static";  ///< Not read.
    std::string _physBodyType = "Dynamic";
    std::string _ShapeType = "Box";
    std::string m_material = "steel";
    bool m_canDrag = false;
    int m_group = 0;
    int m_mask = 0;  ///< The groups that it ignores.
    bool m_isWater = false;
    double w_waterDensity = 1;
    double m_impulseX = 0;
    double m_impulseY = 0;
    double m_angularImpulse = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
    double m_angularVelocity = 0;

    void Configure(rt::Params& params) override;
    const std::string& RoleName() const { return m_roleIsName ? Name() : m_userDataName; }

private:
    bool m_roleIsName = false;
};

/// What the joint descriptors share.
class IDJoint : public Descriptor {
public:
    virtual std::string_view GetType() const = 0;

    bool m_isActive = true;
    bool m_isStiff = true;
    bool m_isIgnore = true;
    double m_frequency = 10;  ///< These two are read for line joints only.
    double m_damping = 1;

protected:
    void Configure(rt::Params& params) override;
};

/// A pivot joint. An empty target is looked for under the descriptor.
class DIngameJoint final : public IDJoint {
public:
    std::string_view GetType() const override { return "IngameJoint"; }
    void Configure(rt::Params& params) override;

    bool m_addMyParrentPos = false;
    std::string m_target1Name;
    std::string m_target2Name;

    // Not read.
    bool m_includeStatic = false;
    double m_lowAngle = 0;
    double m_upAngle = 0;
    bool m_enableLimit = false;
    bool m_canBeBroken = false;
    double m_breakForce = 0;
};

class DLineeJoint final : public IDJoint {
public:
    std::string_view GetType() const override { return "LineJoint"; }
    void Configure(rt::Params& params) override;

    double m_jointMin = 0;
    double m_jointMax = 0;
    double m_directionX = 0;
    double m_directionY = 0;
    bool m_addMyParrentPos = false;
    std::vector<std::string> m_bodies;
};

class DAngleJoint final : public IDJoint {
public:
    std::string_view GetType() const override { return "AngleJoint"; }
    void Configure(rt::Params& params) override;

    std::string m_target1Name;
    std::string m_target2Name;
    double m_joinMin = -45;  ///< Degrees.
    double m_joinMax = 45;
    double m_ratio = 1;
};

class DPulleyJoint final : public IDJoint {
public:
    std::string_view GetType() const override { return "PulleyJoint"; }
    void Configure(rt::Params& params) override;

    double m_jointMin = 0;
    double m_jointMax = 0;
    double m_ratio = 1;
    std::vector<std::string> m_bodies;
    std::vector<std::string> m_anchorsOffset;  ///< The names of marker clips beside the descriptor.
};

/// Merges the listed bodies into the target.
class DBodiesCombiner final : public Descriptor {
public:
    void Configure(rt::Params& params) override;

    std::string m_target1Name;
    std::vector<std::string> m_target2Name;
};

}  // namespace game
