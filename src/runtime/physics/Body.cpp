/*
 * Wraps a Chipmunk body and keeps the library's shapes, mass and centre in step with the outlines
 * and materials held here. Mass and inertia are worked out here and written into the library's
 * structure, where a zero inverse serves as a lock. Library shapes exist just while the body is in
 * a space: entering makes them, leaving frees them, reshaping replaces them. Positions are the
 * origin's while the library stores the centre of mass, so code that changes the centre, type or
 * angle reads the position first and sets it again afterwards.
 */
#include "runtime/physics/Body.h"

#include "runtime/physics/Engine.h"
#include "runtime/physics/Space.h"

namespace rt {
namespace {

constexpr double kAreaPerUnitMass = 1000;
constexpr double kLeastMass = 1e-6;

// Stands in for the library's velocity step, without damping or torque. Static, kinematic and
// movement-locked bodies have an inverse mass of 0 and keep their velocity. At mass 2, a force of
// 10 adds 5 * dt.
void UpdateVelocity(cpBody* body, cpVect gravity, cpFloat /*damping*/, cpFloat dt) {
    if (body->m_inv == 0) return;
    const Vec2 force = static_cast<const Body*>(body->userData)->Force();
    body->v = ToEngine(FromEngine(body->v) + (FromEngine(gravity) + force * body->m_inv) * dt);
}

/// The library skips the collision test of a pair whose filters reject each other. Two solid shapes are told by
/// their collision filters, as the contact rules tell them; a pair with a sensor is left to the rules entirely.
cpShapeFilter LibraryFilter(const Shape& shape) {
    const ShapeFilter& filter = shape.collision;
    // The group goes in as the library's categories. A 0 in either field would make the library
    // reject all of the shape's pairs, so such shapes pass here and ContactRules judges them.
    if (shape.isSensor || filter.group == 0 || filter.mask == 0) return CP_SHAPE_FILTER_ALL;
    return cpShapeFilterNew(CP_NO_GROUP, filter.group, filter.mask);
}

}  // namespace

// cpBodyNew makes a dynamic body, so m_type starts as Dynamic and SetType compares against the
// true state.
Body::Body(BodyType type) : m_body(cpBodyNew(1, 1)), m_type(BodyType::Dynamic) {
    m_body->userData = this;
    m_body->velocity_func = UpdateVelocity;
    m_body->position_func = [](cpBody*, cpFloat) {};  // See Space::Substep.
    SetType(type);
}

Body::~Body() { cpBodyFree(m_body); }

void Body::SetType(BodyType type) {
    m_body->v = cpvzero;
    m_body->w = 0;
    if (type == m_type) return;
    const Vec2 position = Position();
    // On a change to dynamic the library sums the centre from its own shapes' masses, which are
    // not set here, so the centre is saved and put back.
    const cpVect centre = m_body->cog;
    m_type = type;
    cpBodySetType(m_body, type == BodyType::Dynamic  ? CP_BODY_TYPE_DYNAMIC
                          : type == BodyType::Static ? CP_BODY_TYPE_STATIC
                                                     : CP_BODY_TYPE_KINEMATIC);
    m_body->cog = centre;
    m_body->v_bias = cpvzero;
    m_body->w_bias = 0;
    ApplyMass();
    SetPosition(position);
}

Shape& Body::AddShape(Shape shape) {
    // The negated test refuses an area of NaN too.
    if (!(shape.outline.Area() > 0)) throw std::invalid_argument("A shape needs an area, and its corners clockwise");
    // A deque does not move its elements on push_back, so references to earlier shapes stay valid.
    m_shapes.push_back(std::move(shape));
    Reshape();
    return m_shapes.back();
}

void Body::Reshape() {
    const auto massOf = [](const Shape& shape) {
        return std::max(shape.material.density * shape.outline.Area() / kAreaPerUnitMass, kLeastMass);
    };
    Vec2 centre;
    // A body without shapes gets mass and inertia 1, which keeps the divisions here and in
    // ApplyMass defined.
    m_mass = m_inertia = m_shapes.empty() ? 1 : 0;
    for (const Shape& shape : m_shapes) {
        m_mass += massOf(shape);
        centre += shape.outline.Centroid() * massOf(shape);
    }
    centre = centre / m_mass;
    for (const Shape& shape : m_shapes) {
        const Vec2 arm = shape.outline.Centroid() - centre;
        // Parallel axis rule: masses 2 and 1 with centroids at x = 0 and 30 have their centre at
        // 10, so the arms add 2 * 100 + 1 * 400 = 600 to the shapes' own inertia.
        m_inertia += massOf(shape) * (shape.outline.UnitInertia() + Dot(arm, arm));
    }

    // The position is set again after the centre changes, since the library derives one from the
    // other, and before the shapes return, so that they are indexed in the right place.
    const Vec2 position = Position();
    DetachShapes();
    m_body->cog = ToEngine(centre);
    ApplyMass();
    SetPosition(position);
    AttachShapes();
}

void Body::ApplyMass() {
    // The library tells a dynamic body by its finite mass, and moves it by the inverses.
    const bool dynamic = m_type == BodyType::Dynamic;
    m_body->m = dynamic ? m_mass : INFINITY;
    m_body->i = dynamic ? m_inertia : INFINITY;
    // A lock zeroes the inverse alone; the mass stays finite, so the body still counts as dynamic.
    m_body->m_inv = dynamic && m_allowMovement ? 1 / m_mass : 0;
    m_body->i_inv = dynamic && m_allowRotation ? 1 / m_inertia : 0;
}

void Body::Enter(Space& space) {
    m_space = &space;
    cpSpaceAddBody(space.m_space, m_body);
    AttachShapes();
}

void Body::Leave() {
    // DetachShapes needs m_space, so the pointer is cleared after it.
    DetachShapes();
    cpSpaceRemoveBody(m_space->m_space, m_body);
    m_space = nullptr;
    m_contacts.clear();
}

void Body::AttachShapes() {
    if (!m_space) return;
    for (Shape& shape : m_shapes) {
        std::vector<cpVect> points;
        std::ranges::transform(shape.outline.points, std::back_inserter(points), ToEngine);
        cpShape* made = shape.outline.IsCircle() ? cpCircleShapeNew(m_body, shape.outline.radius, points[0])
                                                 : cpPolyShapeNew(m_body, static_cast<int>(points.size()),
                                                                  points.data(), cpTransformIdentity, 0);
        made->userData = &shape;
        cpShapeSetFilter(made, LibraryFilter(shape));
        // m_attached keeps the order of m_shapes; Refilter pairs the two by index.
        m_attached.push_back(cpSpaceAddShape(m_space->m_space, made));
    }
}

void Body::Refilter() {
    for (std::size_t i = 0; i < m_attached.size(); ++i) cpShapeSetFilter(m_attached[i], LibraryFilter(m_shapes[i]));
}

void Body::DetachShapes() {
    for (cpShape* shape : m_attached) {
        cpSpaceRemoveShape(m_space->m_space, shape);
        cpShapeFree(shape);
    }
    m_attached.clear();
}

Rect Body::Bounds() const {
    Rect bounds;
    for (const Shape& shape : m_shapes) bounds = bounds.United(shape.outline.Placed(Position(), Rotation()).Bounds());
    return bounds;
}

bool Body::Contains(Vec2 worldPoint) const {
    return std::ranges::any_of(
        m_shapes, [local = WorldToLocal(worldPoint)](const Shape& shape) { return shape.outline.Contains(local); });
}

Vec2 Body::Position() const { return {m_body->transform.tx, m_body->transform.ty}; }
double Body::Rotation() const { return m_body->a; }

// The library keeps the cosine and sine of the body's angle with its position, so they are not worked out again.
Vec2 Body::Turned(Vec2 direction) const {
    const double c = m_body->transform.a, s = m_body->transform.b;
    return {direction.x * c - direction.y * s, direction.x * s + direction.y * c};
}

Vec2 Body::WorldToLocal(Vec2 point) const {
    // The inverse of Turned: after a quarter turn (c = 0, s = 1), Turned takes (1, 0) to (0, 1)
    // and this takes an offset of (0, 1) back to (1, 0).
    const double c = m_body->transform.a, s = m_body->transform.b;
    const Vec2 d = point - Position();
    return {d.x * c + d.y * s, d.y * c - d.x * s};
}

Vec2 Body::CentreOfMass() const { return FromEngine(m_body->p); }
Vec2 Body::Velocity() const { return FromEngine(m_body->v); }
double Body::AngularVelocity() const { return m_body->w; }

void Body::SetPosition(Vec2 position) {
    cpBodySetPosition(m_body, ToEngine(position));
    Moved();
}

void Body::SetRotation(double radians) {
    // The library turns a body about its centre of mass, which shifts the origin; putting the
    // origin back makes it the pivot.
    const Vec2 position = Position();
    cpBodySetAngle(m_body, radians);
    SetPosition(position);
}

void Body::Moved() {
    // A step does not refresh the index of static shapes, so without this a moved static body
    // would still be hit at its old place.
    if (m_space && m_type == BodyType::Static) cpSpaceReindexShapesForBody(m_space->m_space, m_body);
}

void Body::SetVelocity(Vec2 velocity) {
    if (m_type != BodyType::Static) m_body->v = ToEngine(velocity);
}

void Body::SetAngularVelocity(double radiansPerSecond) {
    if (m_type != BodyType::Static) m_body->w = radiansPerSecond;
}

void Body::ApplyImpulse(Vec2 impulse, std::optional<Vec2> worldPoint) {
    m_body->v = ToEngine(Velocity() + impulse * m_body->m_inv);
    if (worldPoint) ApplyAngularImpulse(Cross(*worldPoint - CentreOfMass(), impulse));
}

void Body::ApplyAngularImpulse(double impulse) { m_body->w += impulse * m_body->i_inv; }

void Body::SetAllowMovement(bool allow) {
    m_allowMovement = allow;
    ApplyMass();
}

void Body::SetAllowRotation(bool allow) {
    m_allowRotation = allow;
    ApplyMass();
}

std::vector<BodyRef> Body::Contacts() const {
    std::vector<BodyRef> others;
    for (Body* other : m_contacts) {
        // Leaves out bodies that have left the space since the step that noted them.
        if (other->m_space == m_space) others.push_back(other->shared_from_this());
    }
    return others;
}

void Body::AddCallbackType(CallbackType type) {
    if (!HasCallbackType(type)) m_callbackTypes.push_back(type);
}

}  // namespace rt
