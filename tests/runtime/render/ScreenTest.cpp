#include <SDL.h>

#include <cstdlib>
#include <functional>

#include "runtime/RuntimeFixture.h"
#include "runtime/render/Surface.h"
#include "runtime/render/WindowPixels.h"

namespace rt {
namespace {

/// A real window on an X display. ctest's `screen` runs these on a virtual display of their own, where the CPU driver
/// draws; elsewhere they are skipped, so as not to open windows on a developer's screen.
class Screen : public RuntimeTest {
protected:
    void SetUp() override {
        if (!std::getenv("RUMBLY_SCREEN_TESTS")) GTEST_SKIP() << "run by ctest's screen test, on a display of its own";
        runtime.GetLibrary().AddArt(
            "test.svg", R"(<svg><rect id="square" x="-20" y="-20" width="40" height="40" fill="currentColor"/>
            <rect id="wall" x="100" y="100" width="400" height="300" fill="#fff"/></svg>)");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        window = Surface::OnDisplay("Screen test", stage.Size());
        stage.SetScreenSize(window->PixelSize());
    }

    std::vector<std::uint32_t> OnScreen() const {
        const Vec2 size = window->PixelSize();
        return WindowPixels(window->Window(), static_cast<int>(size.x), static_cast<int>(size.y));
    }

    std::vector<std::uint32_t> DrawnWhole() const {
        std::vector<std::uint32_t> pixels = window->GetRenderer().Snapshot(stage).data;
        for (std::uint32_t& pixel : pixels) pixel &= 0xffffff;
        return pixels;
    }

    /// Draws and shows frames until nothing changes.
    void Settle() const {
        Renderer& renderer = window->GetRenderer();
        for (int frame = 0; frame < 50 && renderer.DrawChanged(stage); ++frame) {
            window->Present(renderer.ChangedParts());
            SDL_Delay(10);
        }
    }

    std::unique_ptr<Surface> window;
};

TEST_F(Screen, ShowsEachFrameAsDrawnWholeThoughOnlyItsChangesAreShown) {
    EXPECT_TRUE(window->PresentsInParts()) << "on the CPU driver, the window shows only what changed";
    const ClipRef main = Show(R"(clip main
  back = wall 2,0
  moving = square 120,200 color=#ff0000 a=.5
  round = disc 40x40 600,300
  square 600,300 color=#0000ff mask=round
  corner = square 760,570 color=#00ff00)");
    const auto moving = main->ChildAs<Clip>("moving");
    DrawnWhole();
    Settle();
    ASSERT_FALSE(window->GetRenderer().DrawChanged(stage)) << "a still scene";
    EXPECT_EQ(OnScreen(), DrawnWhole());

    // Near the top, near the bottom, turned, gone, all of it at once.
    const std::function<void()> changes[] = {[&] {
                                                 moving->SetPosition({130, 30});
                                             },
                                             [&] { main->ChildAs<Clip>("corner")->SetY(540); },
                                             [&] { moving->SetRotation(30); }, [&] { moving->SetVisible(false); },
                                             [&] { main->SetX(40); }};
    for (const auto& change : changes) {
        change();
        ASSERT_TRUE(window->GetRenderer().DrawChanged(stage));
        const std::span<const SDL_Rect> parts = window->GetRenderer().ChangedParts();
        ASSERT_FALSE(parts.empty());
        window->Present(parts);
        EXPECT_EQ(OnScreen(), DrawnWhole());
    }
}

}  // namespace
}  // namespace rt
