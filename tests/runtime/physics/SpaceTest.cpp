/*
 * Steps a small physics space and checks where bodies end up and which contacts are reported.
 * Gravity pulls towards larger y, and thirty steps make one second, so most expected places can be
 * worked out by hand. The fixture gives each body it adds one shared callback type, which lets a
 * single listener hear about every pair of them. Joints, filters, fluids and fast bodies are tried
 * in turn, then changes made from inside a handler.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "runtime/physics/Space.h"

namespace rt {
namespace {

// Holds a space with gravity 400 and the helpers that fill and step it. Distances are in pixels
// and times in seconds.
class Physics : public testing::Test {
protected:
    // The shape, place and callback type are set before the body enters the space. Without the
    // callback type the listeners made by Count would not match it.
    BodyRef Add(BodyType type, Vec2 place, Shape shape = {Outline::Box({20, 20})}) {
        BodyRef body = Body::Create(type);
        body->AddShape(std::move(shape));
        body->SetPosition(place);
        body->AddCallbackType(any);
        space.Add(body);
        return body;
    }
    // Its top lies at y = 100, so a body reaching 10 below its centre comes to rest at 90.
    BodyRef AddFloor() { return Add(BodyType::Static, {0, 110}, {Outline::Box({2000, 20})}); }

    // The argument types are deduced, and a bare braced list has none, so callers write out Vec2{}
    // and std::array.
    template <class Kind, class... Arguments>
    JointRef Join(Arguments... arguments) {
        JointRef joint = std::make_shared<Kind>(arguments...);
        space.Add(joint);
        return joint;
    }

    // The listener keeps a reference to the counter, which therefore has to live as long as the
    // space may call it.
    void Count(Interaction when, int& counter) {
        space.Listen(when, any, any, [&counter](Body&, Body&) { ++counter; });
    }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) space.Step(1.0 / 30);
    }

    Space space{{0, 400}};
    CallbackType any;
    int begins = 0;
    int ends = 0;
};

TEST_F(Physics, ASoftJointSwingsAtItsFrequencyWhateverTheMass) {
    space.SetGravity({});
    for (const auto& [hertz, density] : {std::pair{0.5, 1}, {1.0, 50}, {2.0, 3}}) {
        // Multiplying by 1.0 turns the integer density into a double, as braces allow no narrowing
        // from an int variable.
        const BodyRef body =
            Add(BodyType::Dynamic, {50, 0}, {.outline = Outline::Circle(5), .material = {.density = 1.0 * density}});
        const JointRef joint = Join<PivotJoint>(space.WorldBody(), body, Vec2{}, Vec2{});
        joint->stiff = false;
        joint->frequency = hertz;
        joint->damping = 0;
        int crossings = 0;
        // 120 steps are four seconds, and a swing crosses the centre twice a cycle: 0.5 hertz
        // gives 4 crossings, 2 hertz gives 16.
        for (int i = 0; i < 120; ++i) {
            const double before = body->Position().x;
            Run(1);
            crossings += before * body->Position().x < 0;
        }
        EXPECT_EQ(crossings, 8 * hertz);
        // The next body starts at the same place and must not meet this one.
        space.Remove(body);
    }
}

TEST_F(Physics, StiffJointsHoldTheirLimits) {
    const BodyRef world = space.WorldBody();
    const BodyRef slider = Add(BodyType::Dynamic, {0, 0}), door = Add(BodyType::Dynamic, {350, 0});
    // The axis (3,4) has the unit direction (0.6,0.8), so gravity pulls the slider to the limit of
    // 50 at (30,40).
    Join<LineJoint>(world, slider, Vec2{}, Vec2{}, Vec2{3, 4}, -10.0, 50.0);
    Join<PivotJoint>(world, door, Vec2{300, 0}, Vec2{-50, 0});
    Join<AngleJoint>(world, door, -0.1, 0.5);
    const BodyRef light = Add(BodyType::Dynamic, {600, 100}),
                  heavy = Add(BodyType::Dynamic, {700, 100}, {Outline::Box({40, 40})});
    // Both ropes start 1000 long, and 1000 + 2 * 1000 is already the upper limit of 3000. Heavy
    // has four times the area of light, so it sinks and lifts light twice as far. With both ends
    // fixed at y = -900, the taut rope keeps light.y + 2 * heavy.y at 300.
    Join<PulleyJoint>(std::array{world, light, world, heavy}, std::array<Vec2, 4>{{{600, -900}, {}, {700, -900}, {}}},
                      0.0, 3000.0, 2.0);
    Run(40);

    EXPECT_NEAR((slider->Position() - Vec2{30, 40}).Length(), 0, 0.1);
    EXPECT_NEAR(door->Rotation(), 0.5, 0.01);
    EXPECT_NEAR((door->LocalToWorld({-50, 0}) - Vec2{300, 0}).Length(), 0, 0.1);
    EXPECT_GT(heavy->Position().y, 150);
    EXPECT_NEAR(light->Position().y + 2 * heavy->Position().y, 300, 1);
}

TEST_F(Physics, PointsOfATurnedBodyGoToTheWorldAndBack) {
    const BodyRef body = Add(BodyType::Dynamic, {100, 50});
    for (const double degrees : {0.0, 30.0, -90.0, 200.0}) {
        body->SetRotation(degrees * std::numbers::pi / 180);
        const Vec2 local{10, 4}, world = body->LocalToWorld(local);
        const Vec2 expected = Vec2{100, 50} + local.Rotated(body->Rotation());
        EXPECT_NEAR((world - expected).Length(), 0, 1e-9) << degrees;
        EXPECT_NEAR((body->WorldToLocal(world) - local).Length(), 0, 1e-9) << degrees;
        EXPECT_TRUE(body->Contains(body->LocalToWorld({9, -9}))) << degrees;
        // The box reaches 10 from its centre. At 30 degrees its upright bounds reach about 13.7,
        // so a test against those bounds alone would accept this point.
        EXPECT_FALSE(body->Contains(body->LocalToWorld({11, 0}))) << degrees;
    }
}

TEST_F(Physics, KinematicPairsReportOnceForAllTheirShapes) {
    const BodyRef mover = Add(BodyType::Kinematic, {-50, 0});
    mover->AddShape({Outline::Box({20, 20}, {-5, 0})});
    mover->SetVelocity({60, 0});
    Add(BodyType::Kinematic, {});
    Count(Interaction::Begin, begins);
    Count(Interaction::End, ends);
    // At 2 pixels a step the mover is at 0 after 25 steps, with both its boxes over the other
    // body. That makes two contacts but one Begin; End waits until the second box, 5 pixels
    // behind, has left too.
    Run(25);
    EXPECT_EQ(mover->Contacts().size(), 2);
    EXPECT_EQ(ends, 0);
    Run(25);
    EXPECT_EQ(std::pair(begins, ends), std::pair(1, 1));
}

TEST_F(Physics, ABodyThatLeavesIsNoLongerAContactEvenOnceItIsGone) {
    const BodyRef stays = Add(BodyType::Kinematic, {});
    BodyRef leaves = Add(BodyType::Kinematic, {10, 0});
    Run(1);
    ASSERT_EQ(stays->Contacts(), std::vector{leaves});
    space.Remove(leaves);
    leaves.reset();
    // Checked before any step, so the removal itself has to clear the contact.
    EXPECT_THAT(stays->Contacts(), testing::IsEmpty());
    Run(1);
    EXPECT_THAT(stays->Contacts(), testing::IsEmpty());
}

TEST_F(Physics, FiltersDecideForCollisionsAndForSensorsApart) {
    // Clears the bit of group 4, the group of ghost, which then falls through although its own
    // mask is left at the default.
    AddFloor()->Shapes()[0].collision.mask = ~4U;
    const BodyRef solid = Add(BodyType::Dynamic, {}),
                  ghost = Add(BodyType::Dynamic, {100, 0}, {.outline = Outline::Circle(10), .collision = {.group = 4}});
    const BodyRef sensor = Add(BodyType::Static, {100, 200},
                               {.outline = Outline::Box({20, 20}), .collision = {.mask = 0}, .isSensor = true});
    Count(Interaction::Begin, begins);
    Run(60);
    EXPECT_NEAR(solid->Position().y, 90, 0.5);
    EXPECT_GT(ghost->Position().y, 500);
    // One for solid on the floor and one for ghost in the sensor, whose collision mask of 0 does
    // not silence it.
    EXPECT_EQ(begins, 2);
}

TEST_F(Physics, AFilterChangedInASpaceCountsOnceTheBodyIsTold) {
    const BodyRef floor =
        Add(BodyType::Static, {0, 110}, {.outline = Outline::Box({2000, 20}), .collision = {.mask = ~4U}});
    const BodyRef ghost = Add(BodyType::Dynamic, {}, {.outline = Outline::Circle(10), .collision = {.group = 4}});
    Run(1);
    floor->Shapes()[0].collision.mask = ~0U;
    // The mask is written straight into the shape; this call is what tells the body about it.
    floor->Refilter();
    Run(60);
    EXPECT_NEAR(ghost->Position().y, 90, 0.5);
}

TEST_F(Physics, LockedBodiesKeepTheMotionTheyAreGiven) {
    AddFloor();
    const BodyRef locked = Add(BodyType::Dynamic, {0, 91});
    locked->SetAllowMovement(false);
    locked->SetAllowRotation(false);
    Join<PivotJoint>(space.WorldBody(), locked, Vec2{}, Vec2{});
    Add(BodyType::Dynamic, {0, 20}, {Outline::Box({90, 90})});
    locked->SetForce({1000, 0});
    locked->ApplyImpulse({0, -500}, Vec2{50, 0});
    locked->SetVelocity({30, 0});
    locked->SetAngularVelocity(1);
    Run(30);
    // One second at the given 30 and 1 radian a second. Gravity, the force, the joint, the floor
    // and the box landing on top add nothing.
    EXPECT_NEAR((locked->Position() - Vec2{30, 91}).Length(), 0, 1e-6);
    EXPECT_NEAR(locked->Rotation(), 1, 1e-6);
}

TEST_F(Physics, AForceStaysAndMassIsDensityTimesAreaOverAThousand) {
    const BodyRef body = Add(BodyType::Dynamic, {}, {.outline = Outline::Box({100, 20}), .material = {.density = 5}});
    // The mass is 100 * 20 * 5 / 1000 = 10, so -4000 cancels gravity and 100 speeds the body up by
    // 10 in one second. The force is set once and must last for all thirty steps.
    body->SetForce({100, -4000});
    Run(30);
    EXPECT_NEAR((body->Velocity() - Vec2{10, 0}).Length(), 0, 1e-6);
}

TEST_F(Physics, ABodyFloatsAsDeepAsItsDensitySays) {
    Add(BodyType::Static, {0, 200}, {.outline = Outline::Box({900, 400}), .isFluid = true, .fluidDensity = 4});
    const BodyRef raft = Add(BodyType::Dynamic, {0, -30}, {Outline::Box({100, 20})});
    const BodyRef stone =
        Add(BodyType::Dynamic, {200, -30}, {.outline = Outline::Circle(10), .material = Material::Steel()});
    Run(300);
    // The surface is at y = 0 and the raft is 20 high: with a quarter of the fluid's density it
    // sinks 5 deep, which puts its centre at -5.
    EXPECT_NEAR(raft->Position().y, -5, 0.5);
    EXPECT_GT(stone->Position().y, 400);
}

TEST_F(Physics, ABulletPassesThroughNothing) {
    space.SetGravity({});
    Add(BodyType::Static, {333, 0}, {Outline::Box({4, 400})});
    Add(BodyType::Static, {170, 0}, {.outline = Outline::Box({2, 400}), .isSensor = true});
    const BodyRef bullet = Add(BodyType::Dynamic, {}, {Outline::Circle(4)});
    bullet->SetBullet(true);
    // About 133 pixels a step: the bullet would stand near 133, 267 and 400, touching neither the
    // sensor at 170 nor the wall at 333. Both have to be found along the way.
    bullet->SetVelocity({4000, 0});
    Count(Interaction::Begin, begins);
    Run(10);
    EXPECT_LT(bullet->Position().x, 333);
    EXPECT_EQ(begins, 2);
}

TEST_F(Physics, AStaticBodyCollidesWhereItHasBeenMovedTo) {
    const BodyRef floor = AddFloor(), box = Add(BodyType::Dynamic, {3000, 0});
    floor->SetPosition({3000, 110});
    Run(60);
    EXPECT_NEAR(box->Position().y, 90, 0.5);
    // The point is inside the floor, which covers 100 to 120, and below the box resting on it.
    EXPECT_THAT(space.BodiesUnderPoint({3000, 105}), testing::ElementsAre(floor));
}

TEST_F(Physics, AHandlerMayChangeAnythingAndHandlesOutliveTheirSpace) {
    const BodyRef floor = AddFloor(), box = Add(BodyType::Dynamic, {0, 85}), other = Add(BodyType::Dynamic, {50, 85});
    const JointRef joint = Join<PivotJoint>(box, other, Vec2{50, 0}, Vec2{});
    space.Listen(Interaction::Begin, any, any, [&](Body&, Body&) {
        // Both boxes fall 5 pixels to the floor side by side. The first report removes the two, so
        // no second one may follow, and the joint leaves the space along with its bodies.
        space.Remove(Compound{.bodies = {box, other}});
        floor->SetType(BodyType::Dynamic);
        ++begins;
    });
    Run(30);
    EXPECT_EQ(begins, 1);
    EXPECT_GT(floor->Position().y, 150);
    EXPECT_EQ(joint->GetSpace(), nullptr);

    // The temporary space is gone at the end of this statement, while the handles live on and are
    // used below.
    Space({}).Add(Compound{{box, other}, {joint}});
    box->SetPosition({1, 2});
    joint->RemoveFromSpace();
    EXPECT_EQ(box->Position(), (Vec2{1, 2}));
}

}  // namespace
}  // namespace rt
