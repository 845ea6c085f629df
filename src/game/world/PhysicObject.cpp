/*
 * Builds a rigid body, its shape and its picture from one descriptor, and later takes them away
 * again. Create runs from the constructor and needs the space world and the camera layers to
 * exist. Name, role, drag flag and picture live in the body's user data, where the world's update
 * and the mouse hand read them as well. Removal has two stages: Destroy only marks the object, and
 * a later Update does the work.
 */
#include "game/world/PhysicObject.h"

#include "game/frame/GameCamera.h"
#include "game/frame/LevelManager.h"
#include "game/helpers/HelperMath.h"
#include "game/helpers/HelperMovieClip.h"
#include "game/world/Descriptors.h"
#include "game/world/PhysObjectManager.h"
#include "game/world/SpaceWorld.h"

namespace game {
namespace {

// Groups that a shape passes through when its descriptor gives no mask.
constexpr int kIgnoredByDefault = 4096;
constexpr int kSensorGroup = 2;

rt::Material MaterialOf(const DPhysicObject& descriptor) {
    static const std::map<std::string, rt::Material> presets = {
        {"glass", rt::Material::Glass()}, {"ice", rt::Material::Ice()},   {"rubber", rt::Material::Rubber()},
        {"send", rt::Material::Sand()},   {"wood", rt::Material::Wood()}, {"steel", rt::Material::Steel()}};
    if (!presets.contains(descriptor.m_material))
        descriptor.Reject("unknown material \"" + descriptor.m_material + "\"");
    // Returns a copy, so the caller may change the density and friction without touching the
    // preset.
    return presets.at(descriptor.m_material);
}

BodyType TypeOf(const DPhysicObject& descriptor) {
    const std::string& name = descriptor._physBodyType;
    // Any other name, even a misspelt one, gives a dynamic body.
    return name == "Static" ? BodyType::Static : name == "Kinematic" ? BodyType::Kinematic : BodyType::Dynamic;
}

}  // namespace

PhysicObject::PhysicObject(std::shared_ptr<DPhysicObject> descriptor, rt::Compound* compound)
    : m_objDescription(std::move(descriptor)), m_compound(compound) {
    Create();
}

void PhysicObject::Create() {
    DPhysicObject& descriptor = *m_objDescription;
    m_bodyType = descriptor._ShapeType == "Box" ? BOX : descriptor._ShapeType == "Circle" ? CIRCLE : 0;
    if (m_bodyType == 0) descriptor.Reject("unknown shape \"" + descriptor._ShapeType + "\"");
    const rt::Rect drawn = descriptor.Bounds();
    // The absolute value keeps the size positive for a mirrored clip: a width of 40 at scale -1.5
    // gives 60.
    const Vec2 size{drawn.width * std::abs(descriptor.ScaleX()), drawn.height * std::abs(descriptor.ScaleY())};
    const Vec2 offset{descriptor.m_offsetX, descriptor.m_offsetY};
    if (descriptor.m_addMyParrentPos && descriptor.Parent())
        descriptor.SetPosition(descriptor.Position() + descriptor.Parent()->Position());

    m_body = Body::Create(TypeOf(descriptor));
    // The data must be in place before MakePicture, which stores the picture in it.
    m_body->userData = BodyData{.name = descriptor.RoleName(),
                                .bodyName = descriptor.Name(),
                                .canDrag = descriptor.m_canDrag,
                                .translateShape = offset};
    m_body->AddCallbackType(ContactListener::CallbackTypeOf(m_body->Type()));
    m_body->AddShape(MakeShape(size));
    // Needs the shape added above, as it sets the flag on the shapes that the body has by now.
    SetSensor(descriptor.m_isSensor);
    m_body->SetAllowRotation(!descriptor.m_fixedRotation);
    m_body->SetBullet(descriptor.m_isBullet);
    // The shape's centre lies at the offset from the body's origin, so the origin is moved back by
    // as much. Without rotation, a descriptor at (100, 50) with offset (10, 0) puts the body at
    // (90, 50) and the shape's centre at (100, 50) again.
    m_body->SetPosition(descriptor.Position() - offset);
    m_body->SetRotation(HelperMath::DegreesToRadians(descriptor.Rotation()));
    MakePicture();

    SpaceWorld& world = *SpaceWorldManager::GetSpaceWorld();
    if (m_compound) {
        // The compound collects the body, which is not added to the space here.
        m_compound->bodies.push_back(m_body);
    } else {
        world.GetSpace().Add(m_body);
    }
    if (SpaceWorld::m_needDebugDraw) world.GetDebugDrawManager().CreateDebugDraw(*m_body, size);

    m_body->ApplyImpulse({descriptor.m_impulseX, descriptor.m_impulseY});
    m_body->SetAngularVelocity(descriptor.m_angularVelocity);
    // Comes after the angular velocity is set, which would otherwise overwrite what the impulse
    // adds.
    m_body->ApplyAngularImpulse(descriptor.m_angularImpulse);
}

rt::Shape PhysicObject::MakeShape(Vec2 size) const {
    const DPhysicObject& descriptor = *m_objDescription;
    const Vec2 centre{descriptor.m_offsetX, descriptor.m_offsetY};
    // A circle takes its diameter from the width alone, and only a box can be water.
    rt::Shape shape{
        .outline = m_bodyType == BOX ? rt::Outline::Box(size, centre) : rt::Outline::Circle(size.x / 2, centre),
        .material = MaterialOf(descriptor),
        .isFluid = m_bodyType == BOX && descriptor.m_isWater,
        .fluidDensity = descriptor.w_waterDensity};
    shape.material.density = descriptor.m_density;
    // Static and kinematic bodies keep the friction of their material preset, while the density
    // above is replaced for all types.
    if (m_body->Type() == BodyType::Dynamic) shape.material.dynamicFriction = descriptor.m_friction;
    if (descriptor.m_isSensor) shape.sensing.group = kSensorGroup;
    if (descriptor.m_group != 0) shape.collision.group = descriptor.m_group;
    // The descriptor lists groups to ignore, but the shape wants those to collide with, hence the
    // inversion: 6 clears bits 1 and 2 and leaves the others set.
    shape.collision.mask = ~static_cast<std::uint32_t>(descriptor.m_mask != 0 ? descriptor.m_mask : kIgnoredByDefault);
    return shape;
}

void PhysicObject::MakePicture() {
    DPhysicObject& descriptor = *m_objDescription;
    // A picture is needed even when none is named, because MovePictureToBody follows the pointer
    // without a check.
    if (descriptor.m_userDataString.empty()) descriptor.m_userDataString = "emptyImg";
    if (!GameCamera::GetGameCamera(descriptor.m_addImageOnSprite))
        descriptor.Reject("unknown layer \"" + descriptor.m_addImageOnSprite + "\"");
    ChangeGraphic(descriptor.MakeFromHere(descriptor.m_userDataString));
    // A level may be paused, or drawn, before its first step.
    SpaceWorld::MovePictureToBody(*m_body);
}

void PhysicObject::Update() {
    // The delay counts down only once removal is asked for. Destroy(0) is carried out by the next
    // Update; Destroy(2) lets two updates pass and is carried out by the third.
    if (!m_needDestroy || m_destroyOffset-- > 0) return;
    HelperMovieClip::StopAndRemoveMovieClip(Data().graphic);
    HelperMovieClip::StopAndRemoveMovieClip(Data().img);
    SpaceWorld& world = *SpaceWorldManager::GetSpaceWorld();
    // The hand lets go first, so its joint no longer refers to the body when that leaves the
    // space.
    if (world.GetHand().GetBodyUnderHand() == m_body) world.GetHand().HandActive(false);
    world.GetSpace().Remove(m_body);
    m_needDestroy = false;
    // Drops the manager's reference, so it comes last; the manager's copied list keeps this object
    // alive meanwhile.
    LevelManager::GetPhysicObjectManager().DeletePhysObject(*this);
}

void PhysicObject::Destroy(int delay) {
    if (m_compound) return;
    m_needDestroy = true;
    // Asking again before the removal restarts the delay.
    m_destroyOffset = delay;
}

void PhysicObject::SetUserData(const ClipRef& picture) {
    // Null is ignored, so a body never loses its picture this way.
    if (picture) Data().graphic = picture;
}

void PhysicObject::ChangeGraphic(const ClipRef& picture) {
    GameCamera::AddToGameCamera(m_objDescription->m_addImageOnSprite, picture);
    SetUserData(picture);
}

void PhysicObject::SetSensor(bool sensor, int shapeIndex) {
    if (shapeIndex >= 0) {
        // An index past the last shape throws std::out_of_range.
        m_body->Shapes().at(shapeIndex).isSensor = sensor;
    } else {
        for (rt::Shape& shape : m_body->Shapes()) shape.isSensor = sensor;
    }
    m_body->Refilter();
    sensor ? m_body->AddCallbackType(ContactListener::m_sensorBT)
           : m_body->RemoveCallbackType(ContactListener::m_sensorBT);
}

void PhysicObject::SetType(BodyType type) {
    m_body->SetType(type);
    m_body->AddCallbackType(ContactListener::CallbackTypeOf(type));
}

}  // namespace game
