#include <gmock/gmock.h>

#include "runtime/display/Filter.h"

namespace rt {
namespace {

/// A white square ten pixels wide, across the point where the blur starts a new strip of columns.
Pixels Square() {
    Pixels pixels(150, 40);
    for (int y = 15; y < 25; ++y) {
        for (int x = 59; x < 69; ++x) pixels.At(x, y) = 0xffffffff;
    }
    return pixels;
}

int Alpha(const Pixels& pixels, int x, int y) { return static_cast<int>(pixels.At(x, y) >> 24); }

TEST(Filter, GlowsEvenlyAllRound) {
    Pixels glow = Square();
    Filter{.color = Color::Rgb(0xff0000), .blur = {4, 4}}.Apply(glow, {1, 1});
    // The box reaches two pixels out: half a pixel of ink in a box of four at the last one.
    EXPECT_EQ(Alpha(glow, 57, 20), 32);
    EXPECT_EQ(glow.At(57, 20), 0x20200000U);
    EXPECT_EQ(Alpha(glow, 70, 20), 32);
    EXPECT_EQ(Alpha(glow, 63, 13), Alpha(glow, 64, 26));
    EXPECT_EQ(Alpha(glow, 63, 13), 32);
    for (const auto& [x, y] : {std::pair{56, 20}, {71, 20}, {64, 12}, {64, 27}})
        EXPECT_EQ(glow.At(x, y), 0U) << x << "," << y;
    EXPECT_EQ(glow.At(64, 20), 0xffffffffU);
}

TEST(Filter, ShadowFallsAwayFromTheLight) {
    Pixels shadow = Square();
    Filter{.color = Color::Rgb(0x000000), .blur = {2, 2}, .distance = 6, .angle = 90}.Apply(shadow, {2, 2});
    EXPECT_GT(Alpha(shadow, 64, 35), 200);
    EXPECT_EQ(shadow.At(64, 35) & 0xffffff, 0U);
    EXPECT_EQ(Alpha(shadow, 64, 10), 0);
    EXPECT_EQ(Alpha(shadow, 57, 20), 0);
}

TEST(Filter, InnerGlowStaysInsideAndKnockoutLeavesOnlyTheEffect) {
    Pixels inner = Square();
    Filter{.color = Color::Rgb(0xff0000), .blur = {4, 4}, .inner = true}.Apply(inner, {1, 1});
    EXPECT_EQ(inner.At(57, 20), 0U);
    const std::uint32_t edge = inner.At(59, 20);
    EXPECT_EQ(edge >> 24, 255U);
    EXPECT_GT(edge >> 16 & 255, edge & 255);  // Redder at the edge than white.
    EXPECT_EQ(inner.At(64, 20), 0xffffffffU);

    Pixels cutOut = Square();
    Filter{.color = Color::Rgb(0xff0000), .blur = {4, 4}, .knockout = true}.Apply(cutOut, {1, 1});
    EXPECT_EQ(cutOut.At(64, 20), 0U);
    EXPECT_EQ(Alpha(cutOut, 57, 20), 32);
}

}  // namespace
}  // namespace rt
