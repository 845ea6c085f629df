/*
 * Builds small layouts from lines of content and checks the bodies, joints, compounds and dragging
 * that come of them. Names lead through the registries of objects and joints, while the space
 * holds the physical bodies and joints, and the two can differ: an entry may outlast its joint,
 * and a destroyed object stays until a frame has run. Gravity is off, so bodies move here only
 * through impulses, the hand or direct changes.
 */
#include "game/WorldFixture.h"
#include "game/frame/GameCamera.h"
#include "game/world/CompoundManager.h"
#include "game/world/RotatingElement.h"

namespace game {
namespace {

class World : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    World() { SpaceWorldManager::GetSpace().SetGravity({}); }
    static bool Exists(std::string_view name) { return Objects().GetPhysicObjectByName(name) != nullptr; }
};

TEST_F(World, ADescriptorGivesTheBodyItsShapePlaceAndStart) {
    Build(R"(  box = body 40x20 100,50 sx=2 r=90 density=5 impulse=80,0
  ball = body 40x60 circle 300,50 offset=10,0 static friction=9 sensor)");
    const Body &box = BodyOf("box"), &ball = BodyOf("ball");
    // Scaling comes before turning: 40 becomes 80 by sx=2, and the quarter turn makes that the
    // height.
    EXPECT_NEAR(box.Bounds().height, 80, 1e-6);
    // An impulse of 80 that gives a speed of 10 means a mass of 8, which is the area 80 x 20 times
    // the density 5, divided by 1000.
    EXPECT_NEAR(box.Velocity().x, 10, 1e-6);
    // The offset moves the body's origin back from 300 to 290, while the circle stays centred on
    // 300,50. Its radius of 20 comes from the width, not from the height of 60.
    EXPECT_EQ(ball.Position(), (Vec2{290, 50}));
    EXPECT_EQ(ball.Bounds(), (rt::Rect{280, 30, 40, 40}));
    EXPECT_EQ(ball.Shapes()[0].material.dynamicFriction, rt::Material::Steel().dynamicFriction);
    EXPECT_EQ(ball.Shapes()[0].sensing.group, 2);
    // By default a body collides with all groups but the one at bit 4096.
    EXPECT_EQ(Objects().Require("box")->GetCollisionMask(), ~4096);

    // After the switch from static to dynamic the body carries both callback types, along with the
    // one for sensors.
    Objects().Require("ball")->SetType(BodyType::Dynamic);
    for (const auto type : {ContactListener::m_staticBT, ContactListener::m_dynamicBT, ContactListener::m_sensorBT})
        EXPECT_TRUE(ball.HasCallbackType(type));
}

TEST_F(World, ALayoutThatNamesWhatIsMissingSaysSo) {
    // Each line looks its name up in a different place: materials, pictures, layers, the bodies of
    // a joint and the target of a combiner. The message must still give the line within the
    // layout.
    for (const std::string line : {"body 9x9 material=ghost", "body 9x9 picture=ghost", "body 9x9 layer=ghost",
                                   "pivot bodies=ghost", "combine into=ghost"}) {
        EXPECT_THAT([&] { Build("  " + line); },
                    testing::ThrowsMessage<rt::ContentError>(testing::ContainsRegex("test.clips:2: .*ghost")))
            << line;
    }
}

TEST_F(World, RemovalWaitsForTheEndOfTheFrameAndTakesJointsAndTheHandAlong) {
    // The pivot lies on b alone, so it has to go when b goes.
    Build("  a = body 20x20 100,100 drag\n  b = body 20x20 200,100\n  c = body 20x20 300,100\n  pivot 200,100");
    MouseDrag::StartDragObject(Objects().Require("a")->GetBody());
    Objects().Require("a")->Destroy();
    Objects().Require("b")->Destroy();
    // The delay counts frames: c is still there after two and goes in the third.
    Objects().Require("c")->Destroy(2);
    EXPECT_TRUE(Exists("a"));
    Run(2);
    // What is left is c, since a and b went at the end of the first frame.
    EXPECT_EQ(Objects().Objects().size(), 1);
    EXPECT_EQ(MouseDrag::GetDragBody(), nullptr);
    EXPECT_EQ(SpaceWorldManager::GetSpace().Joints().size(), 1) << "only the hand's";
    Run(1);
    EXPECT_FALSE(Exists("c"));
}

TEST_F(World, OnlyMovingBodiesAreTurnedBackOneTurnAFrame) {
    Build("  free = body 9x9\n  wall = body 9x9 99,0 static");
    // 800 degrees is more than two turns. One frame takes off a single turn, 800 - 360 = 440, and
    // the static wall keeps its angle.
    for (const char* name : {"free", "wall"}) BodyOf(name).SetRotation(800 * rt::kRadiansPerDegree);
    Run(1);
    EXPECT_NEAR(BodyOf("free").Rotation(), 440 * rt::kRadiansPerDegree, 1e-9);
    EXPECT_NEAR(BodyOf("wall").Rotation(), 800 * rt::kRadiansPerDegree, 1e-9);
}

TEST_F(World, JointsFindTheirBodiesAndOnlyPivotsAndHingesLeaveTheRegistry) {
    // Body a covers x from -10 to 10 and b from 5 to 25. So 8 lies in both, -5 lies in a alone and
    // is tied to the world, and 500 lies in neither.
    Build(R"(  a = body 20x20
  b = body 20x20 15,0
  both = pivot 8,0
  pinned = hinge -5,0
  nothing = pivot 500,0
  rail = slider bodies=a,b axis=0,1 frequency=3)");
    const auto& joints = SpaceWorldManager::GetSpace().Joints();
    // The hand's own joint is the first, followed by both, pinned and rail. The pivot at 500 has a
    // registry entry but no joint in the space.
    ASSERT_EQ(joints.size(), 4);
    EXPECT_EQ(joints[1]->Bodies()[1].get(), &BodyOf("b"));
    // A hinge that finds one body takes the world's body as its second.
    EXPECT_EQ(joints[2]->Bodies()[1], SpaceWorldManager::GetSpace().WorldBody());
    // The slider stays in the registry after Destroy, so it can be looked up and destroyed a
    // second time without harm.
    for (const char* name : {"both", "pinned", "nothing", "rail", "rail"})
        IngameJointsManager::GetJointByName(name)->Destroy();
    EXPECT_EQ(joints.size(), 1);
    ASSERT_EQ(IngameJointsManager::GetJointArray().size(), 1);
    EXPECT_EQ(IngameJointsManager::GetJointByName("rail")->GetFrequency(), 3);
    EXPECT_THROW(IngameJointsManager(), std::logic_error);
}

TEST_F(World, ACombinerKeepsEveryOutlineWhereItWas) {
    Build("  a = body 40x20 100,100 r=90\n  b = body 10x4 125,95 r=90 sensor group=1024\n  combine into=a bodies=b");
    const Body& merged = BodyOf("a");
    EXPECT_EQ(merged.Rotation(), 0);
    EXPECT_NEAR(merged.Shapes()[0].outline.Bounds().height, 40, 1e-6);
    EXPECT_NEAR(merged.Shapes()[1].outline.Bounds().y, -10, 1e-6);
    // Relative to a, the centre of b is at 25,-5. Turned by 90 degrees its 10x4 outline is 4 wide
    // and 10 high, so it starts at 25 - 2 = 23 and -5 - 5 = -10. The merged body has rotation 0,
    // so the turn has gone into the outlines.
    EXPECT_NEAR(merged.Shapes()[1].outline.Bounds().x, 23, 1e-6);
    EXPECT_TRUE(merged.Shapes()[1].isSensor);
    EXPECT_EQ(merged.Shapes()[1].collision.group, 1024);
    Run(1);
    EXPECT_FALSE(Exists("b"));
}

TEST_F(World, ACompoundsMembersLeaveOnlyTogether) {
    CompoundManager::AddCompoundFromMovieClip(MakeClip("phys.turnWalls"));
    // Destroying one member alone has no effect even after a frame. Destroying the compounds
    // empties the space at once.
    Objects().Require("turnWall1")->Destroy();
    Run(1);
    EXPECT_EQ(SpaceWorldManager::GetSpace().Bodies().size(), 3);
    CompoundManager::Destroy();
    EXPECT_TRUE(SpaceWorldManager::GetSpace().Bodies().empty());
}

TEST_F(World, TheHandPullsDraggableBodiesWhereTheyWereTouched) {
    // Two larger bodies cover the same place, one static and one without drag, and the hand must
    // pass over both to reach the loose one.
    Build(
        "  body 99x99 700,100 static drag ignores=1\n  body 99x99 700,100 ignores=1\n  loose = body 40x40 700,100 drag "
        "fixed");
    GameCamera::SetCameraPos(-500, 0);
    // With the camera at -500, the point 210 on the stage is 710 in the world, 10 to the right of
    // the body's centre. At 310,300 the hand is at 810,300, so the centre settles at 800,300.
    PointAt({210, 100});
    rt::GetStage().PointerDown();
    PointAt({310, 300});
    Run(90);
    EXPECT_NEAR((BodyOf("loose").Position() - Vec2{800, 300}).Length(), 0, 0.5);
    rt::GetStage().PointerUp();
    EXPECT_EQ(MouseDrag::GetDragBody(), nullptr);
}

TEST_F(World, ARotatingElementPointsAtThePointerWithinItsLimits) {
    const ClipRef crank = Marker({400, 300});
    RotatingElement element(crank);
    const auto turnTo = [&](double degrees) {
        // Places the pointer 50 away from the crank in the wanted direction, so only the angle
        // changes between calls.
        rt::GetStage().PointerMove(crank->Position() + Vec2{50, 0}.Rotated(degrees * rt::kRadiansPerDegree));
        element.Update(0);
    };
    // Until updateElement(true) is called, the pointer is ignored and the angle stays at 0.
    turnTo(40);
    EXPECT_EQ(element.GetAngle(), 0);
    element.updateElement(true);
    for (const double degrees : {100, 170, 200}) turnTo(degrees);
    // The angle runs on past 180 to 200 instead of jumping to -160. The change is the old angle
    // minus the new one, so 170 - 200 = -30.
    EXPECT_NEAR(element.GetAngle(), 200, 1e-6);
    EXPECT_NEAR(element.GetAngleChange(), -30, 1e-6);

    element.SetMinMaxAngle(-150, -30);
    // Under these limits 200 is taken as -160 and held at -150, and 90 is held at -30. The last
    // change is therefore -150 - (-30) = -120.
    for (const double degrees : {200, 90}) turnTo(degrees);
    EXPECT_EQ(crank->Rotation(), -30);
    EXPECT_NEAR(element.GetAngleChange(), -120, 1e-6);
}

}  // namespace
}  // namespace game
