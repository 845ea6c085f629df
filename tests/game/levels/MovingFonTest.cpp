/*
 * Checks a background that scrolls small pictures and wraps them at its edges. MakeLayer gives a 3
 * by 2 picture whose pixels are the digits 1 to 6, so a misplaced pixel shows in the list. Shown
 * puts the background's child clips together by hand, since the background shows its picture as
 * cut parts and not as one bitmap.
 */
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

/// What the background shows: black, and each part's picture from its clip rectangle's corner on, at its place.
std::vector<std::uint32_t> Shown(const MovingFon& background) {
    const rt::Rect area = background.Bounds();
    rt::Pixels shown(static_cast<int>(area.width), static_cast<int>(area.height), kBlack);
    for (const rt::ClipRef& part : background.Children()) {
        // A part whose picture is no bitmap, or that has no clip rectangle below, throws and so
        // fails the test.
        const auto& bitmap = dynamic_cast<const rt::Bitmap&>(*part->GetPicture());
        const rt::Rect cut = part->ClipRect().value();
        // The parts are copied in child order, so a later one covers an earlier one.
        shown.CopyFrom(bitmap.GetPixels(),
                       {static_cast<int>(cut.x), static_cast<int>(cut.y), static_cast<int>(cut.width),
                        static_cast<int>(cut.height)},
                       static_cast<int>(part->X()), static_cast<int>(part->Y()));
    }
    return shown.data;
}

TEST(MovingFon, WrapsItsPictureInEveryDirection) {
    // Positions wrap at the picture's size: 4 steps of 1 over a width of 3 give 1, and -1 gives 2.
    // At (1, 1) the view starts at the digit 5, so the rows read 5 6 4 and 2 3 1.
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
        EXPECT_EQ(Shown(background), pixels);
        rt::Bitmap drawn(rt::Pixels(3, 2, kBlack));
        // Drawing into a bitmap is a second way to the same picture, and must agree with the
        // parts.
        background.GetFon("fon")->DrawPicture(drawn);
        EXPECT_EQ(drawn.GetPixels().data, pixels);
    }
}

TEST(MovingFon, DrawsLayersInOrderOverBlackAndOnlyWhenOneHasMoved) {
    MovingFon background(5, 1);
    const MovingFon::Layer lower = MakeLayer(""), upper = MakeLayer("");
    // Shifts the upper layer by one, so its 1 2 3 cover the lower layer's 2 and 3 and the fifth
    // pixel stays black.
    upper->x = 1;
    background.AddFon(lower);
    background.AddFon(upper);
    background.Update();
    EXPECT_THAT(Shown(background), ElementsAre(1, 1, 2, 3, kBlack));

    const rt::ClipRef part = background.Children().at(0);
    background.Update();
    // The same clip object means that nothing was rebuilt, as neither layer has a speed.
    EXPECT_EQ(background.Children().at(0), part);

    EXPECT_EQ(background.GetFon("other"), nullptr);
    // Both layers were given an empty name, so they go by their source's, "digits". The first one
    // added is found.
    EXPECT_EQ(background.GetFon("digits"), lower);
    background.RemoveFon(upper);
    background.Update();
    EXPECT_THAT(Shown(background), ElementsAre(1, 2, 3, kBlack, kBlack));
}

}  // namespace
}  // namespace game
