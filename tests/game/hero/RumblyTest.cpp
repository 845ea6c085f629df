/*
 * Drives the hero's car through the physics and checks its motion by ranges, since exact values
 * vary with the seed. Scenes come from TestWorld: a road built from lines, then the hero placed
 * above it. Tests change the car by SetState, clicks or the spring, let frames run, and read tilt
 * and position. Tilt is in degrees, and because y grows downwards, a climb to the right is
 * negative.
 */
#include "game/WorldFixture.h"
#include "game/frame/GameCamera.h"
#include "game/helpers/HelperMath.h"
#include "game/world/CarTurner.h"
#include "runtime/audio/Audio.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

const std::string kRoad = "  body from=-2000,500 to=3000,500 static\n";

double Tilt(const Rumbly& hero) { return HelperMath::RadiansToDegrees(hero.GetCar()->GetBody()->Rotation()); }
int Played(const std::string& sound) { return rt::Runtime::Get().GetAudio().TimesPlayed(sound); }

/// The least and the greatest tilt over some frames.
std::pair<double, double> TiltRange(TestWorld& world, const Rumbly& hero, int frames) {
    // Lets the frames pass itself, so they count towards a test's timing. At least one is needed,
    // as an empty list has no least value.
    std::vector<double> tilts;
    for (int i = 0; i < frames; ++i) {
        world.Run(1);
        tilts.push_back(Tilt(hero));
    }
    return {std::ranges::min(tilts), std::ranges::max(tilts)};
}

class HeroOnSeed : public testing::TestWithParam<int> {};

TEST_P(HeroOnSeed, SquatsDrivesDipsAndClimbs) {
    TestWorld world(GetParam());
    // The slope rises 500 - 295 = 205 over 564, about 20 degrees, which is the tilt of -20
    // expected on it later.
    world.Build(kRoad + "  body from=600,500 to=1164,295 static\n");
    Rumbly& hero = world.AddHero({100, 467});
    world.Run(40);

    hero.SetState(true);
    // Starting lifts the front for a moment; stopping, below, dips it the other way.
    EXPECT_THAT(TiltRange(world, hero, 30).first, AllOf(Lt(-1), Gt(-20)));
    const double from = hero.GetPosition().x;
    world.Run(100);
    EXPECT_NEAR(hero.GetPosition().x - from, 187, 5);

    const double stoppedAt = hero.GetPosition().x;
    hero.SetState(false);
    EXPECT_THAT(TiltRange(world, hero, 90).second, AllOf(Gt(5), Lt(35)));
    EXPECT_NEAR(hero.GetPosition().x, stoppedAt, 20);
    EXPECT_NEAR(Tilt(hero), 0, 8);

    hero.SetState(true);
    world.Run(380);
    EXPECT_LT(hero.GetPosition().y, 350);
    EXPECT_NEAR(Tilt(hero), -20, 8);
    const Vec2 onTheSlope = hero.GetPosition();
    hero.SetState(false);
    world.Run(200);
    // With the engine off the car must hold on the slope for 200 frames, not roll back down.
    EXPECT_LT((hero.GetPosition() - onTheSlope).Length(), 25);
}

TEST_P(HeroOnSeed, FlipsOnTheSpringEitherWayAndLandsOnItsWheels) {
    TestWorld world(GetParam());
    // Leaves a gap from 422 to 578, with the spring in its middle at 500.
    world.Build("  body from=0,500 to=422,500 static\n  body from=578,500 to=1000,500 static\n");
    Rumbly& hero = world.AddHero({420, 467});
    CarTurner spring(TestWorld::Marker({500, 500}));
    Scope scope;
    // Runs inside the tick, and so before the hero's own update, which TestWorld::Run calls after
    // it.
    scope.On(rt::GetStage(), event::kEnterFrame, [&] { spring.Update(0); }, {.priority = 1});
    hero.SetState(true);
    // The seed also shifts the stop: seeds 1 to 20 drive 37 to 56 frames and then wait 25 to 120.
    world.Run(36 + GetParam());
    hero.SetState(false);
    world.Run(20 + 5 * GetParam());

    // Each flip turns the car round, so the frame of "corpus" alternates over four flips in a row.
    for (const int facing : {2, 1, 2, 1}) {
        TestWorld::PointAt({500, 535});
        rt::GetStage().PointerDown();
        // Pulls the spring down by 2 to 40, depending on the seed, before the release.
        TestWorld::PointAt({500, 535.0 + 2 * GetParam()});
        world.Run(5);
        rt::GetStage().PointerUp();
        // A car that turns over passes 180 degrees one way or the other, so the range must reach
        // -170 or 170.
        EXPECT_THAT(TiltRange(world, hero, 45), testing::Not(testing::Pair(Gt(-170), Lt(170))));
        world.Run(110);

        ASSERT_EQ(hero.GetUserData()->Child("corpus")->CurrentFrame(), facing);
        ASSERT_EQ(TestWorld::Objects().GetPhysicObjectByName("turnWall1"), nullptr);
        ASSERT_NEAR(Tilt(hero), 0, 8);
        ASSERT_NEAR(hero.GetPosition().y, 470, 4);
    }
}

// Range leaves out its end, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, HeroOnSeed, testing::Range(1, 21));

TEST(Hero, GetsBackOnItsWheelsWhenAFlipEndsOnItsTail) {
    TestWorld world;
    world.Build(
        "  body from=0,500 to=1000,500 static role=sensorSpringBase\n  spring = body 9x9 500,480 static sensor\n");
    Rumbly& hero = world.AddHero({500, 467});
    hero.ChangeDirectionOnSpring(TestWorld::BodyOf("spring"));
    world.Run(3);
    // Stands it on end.
    for (int frame = 0; frame < 60; ++frame) {
        Body& car = *hero.GetCar()->GetBody();
        // Turns faster the further the car is from -90 degrees: at -30 the speed is 10 * -1.05 =
        // -10.5 radians a second, and it fades to 0 on arrival.
        car.SetAngularVelocity(10 * (-std::numbers::pi / 2 - car.Rotation()));
        world.Run(1);
    }
    ASSERT_NEAR(Tilt(hero), -90, 15);

    world.Run(200);
    EXPECT_EQ(TestWorld::Objects().GetPhysicObjectByName("turnWall1"), nullptr);
    EXPECT_NEAR(Tilt(hero), 0, 8);
}

TEST(Hero, WeighsWhatTheLevelsCountOn) {
    TestWorld world;
    world.AddHero({});
    world.Run(1);
    double mass = 0;
    // The world holds nothing but the hero, so the sum is the weight of all its parts.
    for (const auto& object : TestWorld::Objects().Objects()) mass += object->GetBody()->Mass();
    EXPECT_NEAR(mass, 23, 1);
}

TEST(Hero, AnswersClicksUnlessLockedAndTellsOfEachChangeOnce) {
    TestWorld world;
    world.Build(kRoad);
    Rumbly& hero = world.AddHero({300, 467});
    std::string heard;
    Scope scope;
    for (const auto type : {RumblyEvent::START, RumblyEvent::STOP})
        scope.On(hero, type, [&](Event& event) { heard += event.type + " "; });
    const auto click = [&] {
        TestWorld::PointAt(hero.GetPosition() + Vec2{25, 0});
        rt::GetStage().PointerDown();
        rt::GetStage().PointerUp();
    };

    // The hero stands already, so this tells nothing. The first click starts it, the locked one
    // does nothing, and SetState still stops it: two events in all.
    hero.SetState(false);
    click();
    EXPECT_TRUE(hero.RumblyMouseOver);
    hero.SetIgnoreClick(true);
    click();
    EXPECT_TRUE(hero.GetState());
    hero.SetState(false);
    EXPECT_EQ(heard, "rumblyStart rumblyStop ");
    EXPECT_THROW(hero.Create(TestWorld::Marker({})), std::logic_error);
}

TEST(Hero, SoundsItsLandingOnce) {
    TestWorld world;
    world.Build(kRoad);
    world.AddHero({300, 350});
    world.Run(200);
    // The car falls from 350 to a road at 500, and any small bounces after that must stay silent.
    EXPECT_EQ(Played("carSpring"), 1);
}

TEST(Hero, ExplodesOnceIntoDebrisWhereItStood) {
    TestWorld world;
    world.Build(kRoad);
    Rumbly& hero = world.AddHero({700, 467});
    hero.ChangeDirection();
    hero.RumblyExplosion({0, -100});
    const std::size_t objects = TestWorld::Objects().Objects().size();
    hero.RumblyExplosion({0, -100});
    EXPECT_EQ(TestWorld::Objects().Objects().size(), objects);
    // Turned round, the hero has its debris mirrored too: 700 + 35 - 70 = 665, left of where it
    // stood.
    EXPECT_EQ(TestWorld::BodyOf("b7").Position(), (Vec2{700 + 35 - 70, 463}));
    // The explosion leaves the hero in place for now; the next frame hides it.
    EXPECT_FALSE(hero.IsHide());
    world.Run(1);
    EXPECT_TRUE(hero.IsHide());
}

TEST(Hero, BurnsForEightyUpdatesAndLeavesNoParticlesBehind) {
    TestWorld world;
    world.Build(kRoad);
    Rumbly& hero = world.AddHero({100, 467});
    const ClipRef layer = GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP);
    const std::size_t onCar = hero.GetUserData()->Children().size(), onLayer = layer->Children().size();
    hero.SetState(true);
    hero.RumblyFlames(true);
    // Run updates the hero once a frame, so the fire still burns after 79 and ends on the 80th.
    world.Run(79);
    EXPECT_TRUE(hero.RumblyFlames());
    EXPECT_GT(hero.GetUserData()->Children().size(), onCar);
    EXPECT_GT(layer->Children().size(), onLayer);
    world.Run(1);
    EXPECT_FALSE(hero.RumblyFlames());

    hero.SetState(false);
    hero.RumblyFlames(true);
    // With the car at rest, 60 frames are enough to bring both layers back to their first counts,
    // fewer than the 80 above.
    world.Run(60);
    EXPECT_EQ(hero.GetUserData()->Children().size(), onCar);
    EXPECT_EQ(layer->Children().size(), onLayer);
}

}  // namespace
}  // namespace game
