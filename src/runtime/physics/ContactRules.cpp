/*
 * Judges each pair of shapes that the library reports as touching, through two callbacks that
 * Install registers. Before solving, a pair is filtered and noted as a touch, then either dropped
 * (sensors, fluids) or given its friction and bounce. Fluids act by impulses on the swimmer
 * instead of by contact. After solving, the impulse that the contact carried sets the limit of
 * rolling friction.
 */
#include "runtime/physics/ContactRules.h"

#include "runtime/physics/Space.h"

namespace rt {
namespace {

/// Slower than this, surfaces stick and do not bounce.
constexpr double kSlipSpeed = 2;
constexpr double kBounceSpeed = 50;
/// The share of its speed that a body as dense as the fluid loses in a second, at viscosity 1.
constexpr double kFluidDrag = 2;

struct Side {
    explicit Side(const cpShape* engineShape)
        : engine(engineShape->body),
          body(*static_cast<Body*>(engine->userData)),
          shape(*static_cast<const Shape*>(engineShape->userData)) {}

    Outline InWorld() const { return shape.outline.Placed(body.Position(), body.Rotation()); }
    Vec2 VelocityAt(Vec2 point) const { return FromEngine(cpBodyGetVelocityAtWorldPoint(engine, ToEngine(point))); }

    cpBody* engine;
    Body& body;
    const Shape& shape;
};

// The order matches the arbiter's normal, which points from the first shape to the second.
std::pair<Side, Side> SidesOf(const cpArbiter* arbiter) {
    cpShape *a = nullptr, *b = nullptr;
    cpArbiterGetShapes(arbiter, &a, &b);
    return {Side(a), Side(b)};
}

void Float(const Side& swimmer, const Side& fluid, Vec2 gravity, double dt) {
    const Outline wet = swimmer.InWorld().ClippedBy(fluid.InWorld());
    // A sliver of overlap is skipped before its centroid and drag are worked out.
    if (wet.Area() < 1e-3) return;
    const double displaced = fluid.shape.fluidDensity * wet.Area() / 1000;
    const Vec2 centre = wet.Centroid();
    // The exponential keeps the share below 1 however long the step, so drag cannot reverse the
    // motion. With viscosity 1, displaced equal to the mass and dt 0.05, it is 1 - exp(-0.1),
    // about 0.095.
    const double slowing =
        1 - std::exp(-kFluidDrag * fluid.shape.fluidViscosity * dt * displaced / swimmer.body.Mass());
    swimmer.body.ApplyImpulse((fluid.VelocityAt(centre) - swimmer.body.Velocity()) * (slowing * swimmer.body.Mass()));
    swimmer.body.ApplyAngularImpulse(-swimmer.body.AngularVelocity() * slowing * swimmer.body.Inertia());
    // Acts at the centroid of the wet part, so a body wet on one side is also turned. When
    // displaced equals the mass, this cancels gravity.
    swimmer.body.ApplyImpulse(-gravity * (displaced * dt), centre);
}

}  // namespace

void ContactRules::Install(Space& space) {
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space.m_space);
    handler->userData = &space;
    handler->preSolveFunc = BeforeSolving;
    handler->postSolveFunc = AfterSolving;
}

cpBool ContactRules::BeforeSolving(cpArbiter* arbiter, cpSpace* engine, cpDataPointer data) {
    Space& space = *static_cast<Space*>(data);
    const auto [a, b] = SidesOf(arbiter);
    const bool senses = a.shape.isSensor || b.shape.isSensor;
    if (senses ? !a.shape.sensing.Admits(b.shape.sensing) : !a.shape.collision.Admits(b.shape.collision)) return false;
    // Noted before the returns below, so sensors and fluids count as touches too.
    space.NoteTouch(arbiter, a.body, b.body);
    if (senses) return false;
    if (a.shape.isFluid != b.shape.isFluid)
        Float(a.shape.isFluid ? b : a, a.shape.isFluid ? a : b, space.Gravity(), cpSpaceGetCurrentTimeStep(engine));
    if (a.shape.isFluid || b.shape.isFluid || a.engine->m_inv + b.engine->m_inv == 0) return false;

    const Vec2 point = FromEngine(cpArbiterGetPointA(arbiter, 0)), normal = FromEngine(cpArbiterGetNormal(arbiter));
    // Along the normal, a positive value means that the shapes approach.
    const Vec2 closing = a.VelocityAt(point) - b.VelocityAt(point);
    const Material &first = a.shape.material, &second = b.shape.material;
    const bool slips = std::abs(Cross(closing, normal)) > kSlipSpeed;
    const auto friction = [slips](const Material& material) {
        return slips ? material.dynamicFriction : std::max(material.staticFriction, material.dynamicFriction);
    };
    // The library resets friction and restitution in each step, so both are set each time.
    // Frictions of 0.2 and 0.8 give 0.4, and a 0 on either side gives none.
    cpArbiterSetFriction(arbiter, std::sqrt(friction(first) * friction(second)));
    cpArbiterSetRestitution(arbiter, Dot(closing, normal) > kBounceSpeed
                                         ? std::clamp((first.elasticity + second.elasticity) / 2, 0.0, 1.0)
                                         : 0);
    return true;
}

void ContactRules::AfterSolving(cpArbiter* arbiter, cpSpace*, cpDataPointer) {
    const auto [a, b] = SidesOf(arbiter);
    const double pressure = std::abs(cpvdot(cpArbiterTotalImpulse(arbiter), cpArbiterGetNormal(arbiter)));
    const double rolling = std::sqrt(a.shape.material.rollingFriction * b.shape.material.rollingFriction);
    for (const Side* side : {&a, &b}) {
        const double most = rolling * pressure * side->shape.outline.radius;
        // The impulse that would stop the spin, held within the limit. Spin 3 and inertia 4 ask
        // for -12; a limit of 5 leaves a spin of 3 - 5 / 4 = 1.75.
        side->body.ApplyAngularImpulse(std::clamp(-side->body.AngularVelocity() * side->body.Inertia(), -most, most));
    }
}

}  // namespace rt
