#include <gmock/gmock.h>

#include "game/levels/level8/MovingFon.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t kBlack = 0xff000000;

/// 1 2 3
/// 4 5 6
MovingFon::Layer MakeLayer(const std::string& name, Vec2 speed = {}) {
    rt::Pixels pixels(3, 2);
    pixels.data = {1, 2, 3, 4, 5, 6};
    const PictureBitmapData::Source source{std::make_shared<rt::Bitmap>(pixels), "digits"};
    return std::make_shared<PictureBitmapData>(source, name, Vec2{}, std::nullopt, speed);
}

const rt::Bitmap& Shown(const MovingFon& background) {
    return dynamic_cast<const rt::Bitmap&>(*background.GetPicture());
}

TEST(MovingFon, WrapsItsPictureInEveryDirection) {
    const struct {
        Vec2 speed;
        int updates;
        Vec2 position;
        std::vector<std::uint32_t> pixels;
    } cases[] = {
        {{0, 0}, 1, {0, 0}, {1, 2, 3, 4, 5, 6}},  {{1, 0}, 1, {1, 0}, {2, 3, 1, 5, 6, 4}},
        {{1, 0}, 3, {3, 0}, {1, 2, 3, 4, 5, 6}},  {{1, 0}, 4, {1, 0}, {2, 3, 1, 5, 6, 4}},
        {{-1, 0}, 1, {2, 0}, {3, 1, 2, 6, 4, 5}}, {{1, -1}, 1, {1, 1}, {5, 6, 4, 2, 3, 1}},
    };
    for (const auto& [speed, updates, position, pixels] : cases) {
        MovingFon background(3, 2);
        background.AddFon(MakeLayer("fon", speed));
        for (int i = 0; i < updates; ++i) background.Update();
        EXPECT_EQ(background.GetFon("fon")->position, position);
        EXPECT_EQ(Shown(background).GetPixels().data, pixels);
    }
}

TEST(MovingFon, DrawsLayersInOrderOverBlackAndOnlyWhenOneHasMoved) {
    MovingFon background(5, 1);
    const MovingFon::Layer lower = MakeLayer(""), upper = MakeLayer("");
    upper->x = 1;
    background.AddFon(lower);
    background.AddFon(upper);
    background.Update();
    EXPECT_THAT(Shown(background).GetPixels().data, ElementsAre(1, 1, 2, 3, kBlack));

    const unsigned version = Shown(background).Version();
    background.Update();
    EXPECT_EQ(Shown(background).Version(), version);

    EXPECT_EQ(background.GetFon("other"), nullptr);
    EXPECT_EQ(background.GetFon("digits"), lower);
    background.RemoveFon(upper);
    background.Update();
    EXPECT_THAT(Shown(background).GetPixels().data, ElementsAre(1, 2, 3, 3, kBlack));
}

}  // namespace
}  // namespace game
