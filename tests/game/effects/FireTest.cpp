/*
 * Follows one fire from its quiet wait through burning to the end of its last flame.
 */
#include "game/WorldFixture.h"
#include "game/effects/Fire.h"

namespace game {
namespace {

TEST(Fire, WaitsThenBurnsWithinItsBorderAndDiesDownWhenStopped) {
    TestWorld world;
    const auto fire = std::make_shared<Fire>(rt::Rect{40, 100, 60, 0}, 3);
    fire->preFlameTime = 20;
    rt::GetStage().AddChild(fire);
    world.Run(20);
    EXPECT_THAT(fire->Children(), testing::IsEmpty());

    world.Run(5);
    // Five frames after the 20 of waiting give ten flames, two a frame on average.
    EXPECT_EQ(fire->Children().size(), 10u);
    for (const ClipRef& flame : fire->Children()) {
        // The border runs from x 40 to 40 + 60 = 100, which is 70 give or take 30.
        EXPECT_NEAR(flame->X(), 70, 30);
        EXPECT_EQ(flame->Y(), 100);
        EXPECT_NEAR(flame->ScaleX(), 4.5, 1.5);
    }

    fire->StopFire();
    world.Run(60);
    EXPECT_EQ(fire->flameTime, 5);
    EXPECT_THAT(fire->Children(), testing::IsEmpty());
}

}  // namespace
}  // namespace game
