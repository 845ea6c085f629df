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

    /// Draws a frame for the window as the app does, and shows it; returns whether anything changed.
    bool ShowFrame() {
        window->BeginFrame();
        stage.SetScreenSize(window->PixelSize());
        Renderer& renderer = window->GetRenderer();
        if (!renderer.DrawChanged(stage)) return false;
        EXPECT_FALSE(renderer.ChangedParts().empty());
        window->Present(renderer.ChangedParts());
        return true;
    }

    /// Draws and shows frames until nothing changes.
    void Settle() {
        for (int frame = 0; frame < 50 && ShowFrame(); ++frame) SDL_Delay(10);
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
    ASSERT_FALSE(ShowFrame()) << "a still scene";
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
        ASSERT_TRUE(ShowFrame());
        EXPECT_EQ(OnScreen(), DrawnWhole());
    }

    // Larger and smaller: the buffer that the system gives the window anew holds nothing.
    for (const int width : {700, 400}) {
        const Vec2 before = window->PixelSize();
        SDL_SetWindowSize(window->Window(), width, width * 3 / 4);
        for (int wait = 0; wait < 100 && window->PixelSize() == before; ++wait) {
            SDL_PumpEvents();
            SDL_Delay(10);
        }
        ASSERT_EQ(window->PixelSize(), Vec2(width, width * 3 / 4));
        ASSERT_TRUE(ShowFrame());
        EXPECT_EQ(OnScreen(), DrawnWhole());
        main->ChildAs<Clip>("corner")->SetY(500 + width / 100);
        ASSERT_TRUE(ShowFrame());
        EXPECT_EQ(OnScreen(), DrawnWhole());
    }
}

}  // namespace
}  // namespace rt
