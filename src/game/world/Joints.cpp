/*
 * Builds physics joints from their descriptors: the bodies are resolved first, layout points
 * become anchors in each body's own frame, and the joint then goes into the space. Pivot and angle
 * joints may leave an end unnamed and have it found under a point, while line and pulley joints
 * name every body. The result is kept in m_joint, which stays null when no end was found.
 */
#include "game/world/Joints.h"

#include "game/frame/LevelManager.h"
#include "game/helpers/HelperMath.h"
#include "game/world/IngameJointsManager.h"
#include "game/world/PhysObjectManager.h"
#include "game/world/SpaceWorld.h"

namespace game {
namespace {

// Goes through Require, so an unknown name ends in an error raised by the asking descriptor and
// never in a null body.
BodyRef NamedBody(const std::string& name, const Descriptor& asker) {
    return LevelManager::GetPhysicObjectManager().Require(name, &asker)->GetBody();
}

Vec2 PositionOf(const Descriptor& descriptor, bool addParent) {
    return descriptor.Position() + (addParent && descriptor.Parent() ? descriptor.Parent()->Position() : Vec2{});
}

/// An end without a name takes the first or the second body under the point, and failing that, the world.
template <class Kind>
std::optional<std::array<BodyRef, 2>> FindEnds(const Kind& descriptor, Vec2 point) {
    rt::Space& space = SpaceWorldManager::GetSpace();
    std::vector<BodyRef> under = space.BodiesUnderPoint(point);
    // Pads with null when fewer than two bodies lie under the point, so that both indexes below
    // are valid; further bodies are dropped.
    under.resize(2);
    std::array ends{descriptor.m_target1Name.empty() ? under[0] : NamedBody(descriptor.m_target1Name, descriptor),
                    descriptor.m_target2Name.empty() ? under[1] : NamedBody(descriptor.m_target2Name, descriptor)};
    if (!ends[0] && !ends[1]) return std::nullopt;
    // Both checks must come before the world body is filled in, while null still means that
    // nothing was found. With one body under the point and no names, the ends are that body and
    // null, so the body is joined to the world.
    if (ends[0] == ends[1]) descriptor.Reject("both ends are the same body");
    std::ranges::replace(ends, nullptr, space.WorldBody());
    return ends;
}

}  // namespace

void IJoint::Place(rt::JointRef joint) {
    m_joint = std::move(joint);
    m_joint->active = m_descriptor->m_isActive;
    m_joint->stiff = m_descriptor->m_isStiff;
    m_joint->ignore = m_descriptor->m_isIgnore;
    SpaceWorldManager::GetSpace().Add(m_joint);
}

void IJoint::Destroy() {
    // The pointer is kept, so later setters still write to the removed joint without effect on the
    // world.
    if (m_joint) m_joint->RemoveFromSpace();
}

void IJoint::LeaveRegistry() {
    std::erase_if(IngameJointsManager::GetJointArray(),
                  [this](const IJointRef& listed) { return listed.get() == this; });
}

void IngameJoint::Create() {
    const auto& descriptor = Description<DIngameJoint>();
    const Vec2 point = PositionOf(descriptor, descriptor.m_addMyParrentPos);
    if (const auto ends = FindEnds(descriptor, point)) {
        const auto& [a, b] = *ends;
        // One layout point gives both anchors, so they coincide at the moment of building.
        Place(std::make_shared<rt::PivotJoint>(a, b, a->WorldToLocal(point), b->WorldToLocal(point)));
    }
}

void IngameJoint::Destroy() {
    IJoint::Destroy();
    // Must stay the last step: the list may hold the last reference to this object.
    LeaveRegistry();
}

void MyLineJoint::Create() {
    const auto& descriptor = Description<DLineeJoint>();
    const Vec2 point = PositionOf(descriptor, descriptor.m_addMyParrentPos);
    const BodyRef a = NamedBody(descriptor.m_bodies[0], descriptor), b = NamedBody(descriptor.m_bodies[1], descriptor);
    Place(std::make_shared<rt::LineJoint>(a, b, a->WorldToLocal(point), b->WorldToLocal(point),
                                          Vec2{descriptor.m_directionX, descriptor.m_directionY}, descriptor.m_jointMin,
                                          descriptor.m_jointMax));
    // Set after Place, which copies just the flags that all descriptors share.
    m_joint->frequency = descriptor.m_frequency;
    m_joint->damping = descriptor.m_damping;
}

void MyAngleJoint::Create() {
    const auto& descriptor = Description<DAngleJoint>();
    if (const auto ends = FindEnds(descriptor, descriptor.Position())) {
        Place(std::make_shared<rt::AngleJoint>((*ends)[0], (*ends)[1],
                                               HelperMath::DegreesToRadians(descriptor.m_joinMin),
                                               HelperMath::DegreesToRadians(descriptor.m_joinMax), descriptor.m_ratio));
    }
}

void MyAngleJoint::Destroy() {
    IJoint::Destroy();
    LeaveRegistry();
}

// Needs four body names and four marker names, paired by index. The markers are looked up among
// the children of the descriptor's parent, and their positions are taken as world points.
void MyPulleyJoint::Create() {
    const auto& descriptor = Description<DPulleyJoint>();
    std::array<BodyRef, 4> bodies;
    std::array<Vec2, 4> anchors;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i] = NamedBody(descriptor.m_bodies[i], descriptor);
        anchors[i] = bodies[i]->WorldToLocal(descriptor.Parent()->Child(descriptor.m_anchorsOffset[i])->Position());
    }
    m_joint = std::make_shared<rt::PulleyJoint>(bodies, anchors, descriptor.m_jointMin, descriptor.m_jointMax,
                                                descriptor.m_ratio);
    // Added directly instead of through Place, so the descriptor's active, stiff and ignore flags
    // are not applied here.
    SpaceWorldManager::GetSpace().Add(m_joint);
}

}  // namespace game
