/*
 * Draws scenes without a visible window and checks the pixels, the memory held by cached pictures,
 * and the text. Most tests build a scene with Show, take a whole picture with Shoot and look at a
 * few points whose colours follow from the blending. One test instead draws step by step into a
 * window and compares that with a whole picture of the same scene. The remaining ones look at
 * bitmaps and freed memory directly, or compare texts set in different faces.
 */
#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "runtime/RuntimeFixture.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Surface.h"

namespace rt {
namespace {

// Adds art and an offscreen surface to the runtime fixture. The surface is only 64 by 64, but a
// shot takes its size from the stage, so points such as 300,250 can be read.
class Rendering : public RuntimeTest {
protected:
    Rendering() {
        // The square is centred on its origin and takes its fill from the clip's color. The wall
        // has a fixed white fill and keeps its offset, so at scale 1 its left edge is at x = 100.
        runtime.GetLibrary().AddArt(
            "test.svg", R"(<svg><rect id="square" x="-20" y="-20" width="40" height="40" fill="currentColor"/>
            <rect id="wall" x="100" y="100" width="400" height="300" fill="#fff"/></svg>)");
    }

    Pixels Shoot() { return surface->GetRenderer().Snapshot(stage); }
    // Counts the pixels that differ from the opaque black background, faint edges included.
    static int CountInk(const Pixels& pixels) {
        return static_cast<int>(std::ranges::count_if(pixels.data, [](auto pixel) { return pixel != 0xff000000; }));
    }

    std::unique_ptr<Surface> surface = Surface::Offscreen(64, 64);
};

// Compares the three colour channels one by one and lets each be off by 2, for rounding in the
// blending. The top byte, alpha, is not looked at.
MATCHER_P(IsNear, rgb, "") {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 255) - (rgb >> shift & 255)) <= 2;
    });
}

TEST_F(Rendering, AppliesAlphaTintLightAndMasks) {
    Show(R"(clip main
  square 50,50 color=#ff0000 a=.5
  square 100,50 color=#ffffff tint=#00ff80
  square 150,50 color=#404040 light=1
  round = disc 40x40 200,50
  square 200,50 color=#0000ff mask=round
  upright = rect 10x40 250,50
  square 250,50 color=#0000ff mask=upright)");
    const Pixels shot = Shoot();
    // Half of red over black gives 0x80, and light=1 doubles 0x40 to 0x80. The point 217,67 is
    // inside the square but 24 pixels from the centre of a disc with radius 20; 260,50 is inside
    // the square but beyond the mask, which ends at 255.
    const std::tuple<int, int, int> cases[] = {{50, 50, 0x800000},  {100, 50, 0x00ff80}, {150, 50, 0x808080},
                                               {200, 50, 0x0000ff}, {217, 67, 0x000000}, {250, 50, 0x0000ff},
                                               {260, 50, 0x000000}};
    for (const auto& [x, y, rgb] : cases) EXPECT_THAT(shot.At(x, y), IsNear(rgb)) << x << "," << y;
}

TEST_F(Rendering, ATurnedRectangleCutsWhatItMasksAndHidesNothingBeyond) {
    Show(R"(clip main
  square 300,250 sx=5 sy=5 color=#ff0000
  turned = rect 40x200 300,250 r=30
  wall mask=turned)");
    const Pixels shot = Shoot();
    // Along the rectangle's length and across it, from its centre.
    const Vec2 along = Vec2{0, 1}.Rotated(30 * kRadiansPerDegree), across = Vec2{1, 0}.Rotated(30 * kRadiansPerDegree);
    // The rectangle reaches 100 along and 20 across. Offsets 90 and 0 are therefore white wall,
    // while 110 and 30 show the red square, because the wall is cut away there. The last point is
    // beyond the red square, which reaches 100, but still where the wall would be unmasked, so it
    // has to be black.
    const std::tuple<Vec2, int> cases[] = {{Vec2{}, 0xffffff},      {along * 90, 0xffffff},   {along * -90, 0xffffff},
                                           {across * 30, 0xff0000}, {across * -30, 0xff0000}, {along * 110, 0xff0000},
                                           {Vec2{150, 0}, 0x000000}};
    for (const auto& [offset, rgb] : cases) {
        const Vec2 at = Vec2{300, 250} + offset;
        EXPECT_THAT(shot.At(static_cast<int>(at.x), static_cast<int>(at.y)), IsNear(rgb)) << at.x << "," << at.y;
    }
}

TEST_F(Rendering, ArtStaysSharpAtEverySizeAndTurnedEdgesAreSmooth) {
    Show("clip main\n  wall\n  square 600,50 r=10 color=#fff");
    // The last round goes back to the first size, after pictures for the doubled one have been
    // made.
    for (const int scale : {1, 2, 1}) {
        stage.SetScreenSize(Vec2{800, 600} * scale);
        const Pixels shot = Shoot();
        // The pixel left of the wall's edge is fully black and the next fully white: a picture
        // stretched from another size would blend the two.
        EXPECT_THAT(shot.At(100 * scale - 1, 200 * scale), IsNear(0x000000));
        EXPECT_THAT(shot.At(100 * scale, 200 * scale), IsNear(0xffffff));
        std::set<std::uint32_t> shades;
        // This row runs along the square's top edge, which at 10 degrees moves by one pixel row in
        // about six columns, so the pixels pass through several shades between black and white.
        for (int x = 590 * scale; x < 610 * scale; ++x) shades.insert(shot.At(x, 30 * scale));
        EXPECT_GE(shades.size(), 5);
    }
}

TEST_F(Rendering, APictureOfOpaqueClearAndSeeThroughPartsShowsEachAsItIs) {
    // A backdrop wider than the screen, painted in parts: see-through along its top, clear across, and see-through
    // in a square. Over it three bands: see-through; opaque; see-through then opaque, and wider. Upright, partly
    // hidden, and turned.
    runtime.GetLibrary().AddArt("bands.svg", R"(<svg><g id="backdrop" fill="#f00">
        <rect width="1300" height="64" fill-opacity=".5"/><rect y="64" width="1300" height="66"/>
        <rect y="200" width="550" height="100"/><rect x="550" y="200" width="100" height="100" fill-opacity=".5"/>
        <rect x="650" y="200" width="650" height="100"/><rect y="300" width="1300" height="300"/></g>
        <g id="bands"><rect width="128" height="64" fill="#fff" fill-opacity=".5"/>
        <rect y="64" width="128" height="64" fill="#fff"/><rect y="128" width="64" height="64" fill="#fff" fill-opacity=".5"/>
        <rect x="64" y="128" width="128" height="64" fill="#fff"/></g></svg>)");
    Show(R"(clip main
  square 400,300 sx=20 sy=20 color=#0000ff
  backdrop -250,0
  bands 200,330
  square 296,426 color=#00ff00
  bands 550,250 r=30)");
    const Pixels shot = Shoot();
    const auto at = [&](Vec2 point) { return shot.At(static_cast<int>(point.x), static_cast<int>(point.y)); };
    // The backdrop is shifted left by 250, so 350,250 is x = 600 in it, inside the see-through
    // square, and half red over blue gives 0x800080. The point 50,165 falls in the clear strip
    // between 130 and 200. The green square lies over the bands and must not be covered by their
    // opaque parts.
    for (const auto& [point, rgb] : {std::pair{Vec2{20, 30}, 0x800080},
                                     {{400, 30}, 0x800080},
                                     {{50, 165}, 0x0000ff},
                                     {{350, 250}, 0x800080},
                                     {{250, 250}, 0xff0000},
                                     {{296, 426}, 0x00ff00}})
        EXPECT_THAT(at(point), IsNear(rgb)) << point.x << "," << point.y;
    // Points within the bands' own picture: half white over red is 0xff8080. The last two lie in
    // its empty corners, to the right of the first band and below the narrower ones, and show the
    // backdrop.
    const std::tuple<Vec2, int> bands[] = {{{32, 32}, 0xff8080},   {{32, 96}, 0xffffff},   {{32, 160}, 0xff8080},
                                           {{100, 160}, 0xffffff}, {{170, 160}, 0xffffff}, {{160, 30}, 0xff0000},
                                           {{100, 220}, 0xff0000}};
    for (const auto& [local, rgb] : bands) {
        EXPECT_THAT(at(Vec2{200, 330} + local), IsNear(rgb)) << local.x << "," << local.y;
        // The same points, turned with the picture about its origin, must give the same colours.
        EXPECT_THAT(at(Vec2{550, 250} + local.Rotated(30 * kRadiansPerDegree)), IsNear(rgb))
            << "turned " << local.x << "," << local.y;
    }
}

TEST_F(Rendering, TheCacheStaysWithinBounds) {
    const ClipRef clip = Show("clip main\n  wall");
    for (int i = 0; i < 52; ++i) {
        // Each of the first 41 shots needs the wall at a new size. At 1.3 it covers 520 by 390
        // pixels, about 800 KB at four bytes each, so keeping all sizes would take around twice
        // the eight screenfuls allowed. The last shots repeat the size 1.4.
        clip->SetScale(1.2 + std::min(i, 40) * 0.005);
        Shoot();
    }
    EXPECT_LE(surface->GetRenderer().CachedBytes(), 8 * 800 * 600 * 4);
}

TEST_F(Rendering, ANewSceneMakesRoomForItsPicturesAtOnce) {
    // Ten pictures that fill the screen and let each other through are more than eight screenfuls together. The new
    // scene shows an eleventh.
    std::string art = "<svg>";
    for (int i = 0; i < 11; ++i)
        art += fmt::format(R"(<rect id="pane{}" width="800" height="600" fill="#fff" fill-opacity="0.1"/>)", i);
    runtime.GetLibrary().AddArt("panes.svg", art + "</svg>");
    stage.SetScreenSize({64, 64});
    const std::size_t budget = 8 * 64 * 64 * 4;
    for (int i = 0; i < 10; ++i) stage.AddChild(MakeClip(fmt::format("pane{}", i)));
    Shoot();
    // The bound gives way to the scene on show, whose pictures are all needed at once. Without
    // this check the final one could pass with nothing to make room for.
    ASSERT_GT(surface->GetRenderer().CachedBytes(), budget);
    stage.RemoveAllChildren();
    stage.AddChild(MakeClip("pane10"));
    // A single shot has to be enough to drop the ten old pictures.
    Shoot();
    EXPECT_LE(surface->GetRenderer().CachedBytes(), budget);
}

TEST_F(Rendering, ABitmapShowsEachBlockCopy) {
    const auto bitmap = std::make_shared<Bitmap>(Pixels(20, 20, 0xff0000ff));
    stage.AddChild(Clip::Create(bitmap));
    // Draws the bitmap once before it changes, so the next shot fails if it reuses the earlier
    // picture.
    Shoot();
    // The area starts 2 columns left of the source, so source column 0 lands at 13 + 2 = 15. Rows
    // 0 to 7 land at -4 to 3, of which 0 to 3 are inside. The oversized width and height are cut
    // to what both bitmaps hold.
    bitmap->CopyPixels(Bitmap(Pixels(8, 8, 0xff00ff00)), {-2, 0, 50, 50}, 13, -4);
    const Pixels shot = Shoot();
    EXPECT_THAT(shot.At(14, 1), IsNear(0x0000ff));
    EXPECT_THAT(shot.At(15, 3), IsNear(0x00ff00));
    EXPECT_THAT(shot.At(15, 4), IsNear(0x0000ff));
}

TEST_F(Rendering, TheWindowIsDrawnAgainOnlyWhereItChangesAndAlwaysWithTheSamePixels) {
    const auto window = Surface::Offscreen(200, 150);
    Renderer& renderer = window->GetRenderer();
    // The stage is 800 by 600 units, so four units make one pixel in this window.
    stage.SetScreenSize(window->PixelSize());
    // The wall's edge is at 102 units, or 25.5 pixels, so its column is half covered and shows
    // even small shifts.
    const ClipRef main = Show(R"(clip main
  back = wall 2,0
  moving = square 120,200 color=#ff0000 a=.5
  round = disc 40x40 600,300
  square 600,300 color=#0000ff mask=round
  square 700,500 r=10 color=#00ff00)");
    const auto moving = main->ChildAs<Clip>("moving");
    const auto shown = [&] {
        Pixels pixels(200, 150);
        // Reads back what the window's own renderer holds, without drawing anything; the last
        // argument is the length of a row in bytes.
        SDL_RenderReadPixels(SDL_GetRenderer(window->Window()), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(),
                             200 * 4);
        return pixels.data;
    };
    // A shot is drawn whole, apart from the window.
    const auto drawnWhole = [&] { return renderer.Snapshot(stage).data; };
    // Once the pictures that are painted in the background meanwhile have come.
    drawnWhole();
    // Waits for at most about half a second and stops at the first call that finds nothing to
    // draw.
    for (int frame = 0; frame < 50 && renderer.DrawChanged(stage); ++frame) SDL_Delay(10);
    ASSERT_FALSE(renderer.DrawChanged(stage)) << "a still scene";
    // A quarter of a screen pixel is a stage unit: a tenth of one is not seen, but it adds up.
    moving->SetX(120.1);
    EXPECT_FALSE(renderer.DrawChanged(stage));
    moving->SetX(121.5);
    EXPECT_TRUE(renderer.DrawChanged(stage));
    EXPECT_EQ(shown(), drawnWhole());
    // The wall, whose edge halves a pixel, moves by a quarter of one and stays where it is shown, even where the
    // square, over that edge, is drawn again.
    const auto wall = main->ChildAs<Clip>("back");
    wall->SetX(2.96);
    moving->SetX(110);
    ASSERT_TRUE(renderer.DrawChanged(stage));
    const auto withTheWallAsShown = shown();
    // The whole picture uses the wall's true place, 2.96, while the window still has it at 2.
    EXPECT_NE(withTheWallAsShown, drawnWhole());
    wall->SetX(2);
    // With the wall back at 2 the whole picture matches the window as it was read before, which
    // proves where the wall had been shown. Nothing is left to draw after that.
    EXPECT_EQ(withTheWallAsShown, drawnWhole());
    EXPECT_FALSE(renderer.DrawChanged(stage));

    // Across the masked square, turned, gone; then all of it moved twice, then a little again.
    const std::function<void()> changes[] = {[&] {
                                                 moving->SetPosition({610, 290});
                                             },
                                             [&] { moving->SetRotation(30); },
                                             [&] { moving->SetVisible(false); },
                                             [&] { main->SetX(40); },
                                             [&] { main->SetX(80); },
                                             [&] { moving->SetVisible(true); }};
    // The changes build on one another: the square is hidden while main moves by 10 pixels twice,
    // and has to reappear at its new place. After each change one call must bring the window fully
    // up to date, so the next finds nothing to do.
    for (const auto& change : changes) {
        change();
        ASSERT_TRUE(renderer.DrawChanged(stage));
        EXPECT_EQ(shown(), drawnWhole());
        EXPECT_FALSE(renderer.DrawChanged(stage));
    }
    renderer.ForgetShown();
    EXPECT_TRUE(renderer.DrawChanged(stage)) << "after the window lost its picture";
}

// The address sanitizer brings an allocator of its own, which keeps what is freed in quarantine.
#ifndef __SANITIZE_ADDRESS__
std::size_t ResidentBytes() {
    // The file starts with the total and the resident size, both counted in memory pages, hence
    // the multiplication by the page size.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(Rendering, PaintedPixelsGoBackToTheSystemWhenFreed) {
    // One such block freed would otherwise teach the C library to keep the next ones in its heap.
    Pixels(500, 500, 1);
    const std::size_t before = ResidentBytes();
    std::vector<Pixels> painted;
    std::vector<std::unique_ptr<int>> between;
    // Each block takes a million bytes, and filling it with 1 makes its pages resident. The small
    // allocations in between stay alive: in a shared heap they would pin the freed blocks around
    // them. Of some 40 MB, less than 8 MiB may remain.
    for (int i = 0; i < 40; ++i) {
        painted.emplace_back(500, 500, 1);
        between.push_back(std::make_unique<int>(i));
    }
    painted.clear();
    EXPECT_LT(ResidentBytes(), before + 8 * 1024 * 1024);
}
#endif

TEST(Bitmaps, PaintOverWhatIsThere) {
    // Opaque, half covered (premultiplied 50% red) and empty pixels, painted on white at two places.
    Pixels top(3, 1);
    top.data = {0xff0000ff, 0x80800000, 0};
    for (const int x : {0, 2}) {
        Pixels white(6, 1, 0xffffffff);
        // Paints a copy, because top is needed again in the second round. At x = 2 the drawing
        // starts inside the target, so an offset applied to only one side would show.
        Bitmap(Pixels(top)).Paint(white, Matrix::Translation({static_cast<double>(x), 0}));
        EXPECT_THAT(white.At(x, 0), IsNear(0x0000ff));
        // Premultiplied colours are added to what remains of the white, 255 - 128 = 127: red
        // becomes 128 + 127 = 255, green and blue 127.
        EXPECT_THAT(white.At(x + 1, 0), IsNear(0xff7f7f));
        EXPECT_EQ(white.At(x + 2, 0), 0xffffffffu) << "an empty pixel leaves what lies under it";
    }
}

TEST_F(Rendering, TextIsMeasuredFittedAndFiltered) {
    const auto field =
        Show("clip main\n  field = text 200x60 50,50 text=Wheel size=40 color=#fff")->ChildAs<TextField>("field");
    EXPECT_NEAR(field->TextWidth(), 105, 15);
    const int plain = CountInk(Shoot());
    // Makes sure there is text to compare with, as the doubling below would mean little for an
    // almost empty picture.
    EXPECT_GT(plain, 300);
    field->SetFilters({{.color = Color::Rgb(0xff0000), .blur = {8, 8}}});
    EXPECT_GT(CountInk(Shoot()), 2 * plain);

    field->SetFormat({.size = 40, .shrinkToFit = true});
    field->SetText("A much longer caption than fits");
    // At size 40 this caption is far wider than the field's 200 units, so it can only pass if the
    // measured width is that of the shrunken text.
    EXPECT_LE(field->TextWidth(), 200);
    // One letter may become two, as ß does, so the result can be longer than the input.
    EXPECT_EQ(ToUpperCase("Hakkında ßі"), "HAKKINDA SSІ");
}

TEST_F(Rendering, ALongTextShowsToItsLastLetter) {
    const std::string clips =
        "clip main\n  field = text 1000x50 size=40 color=#fff text=\"Story, pictures, music and "
        "code by the team\"";
    const auto field = Show(clips)->ChildAs<TextField>("field");
    // Only a text this long puts the columns examined below far from its start.
    ASSERT_GT(field->TextWidth(), 700);
    // At a tenth of the size, the last tenth of the text.
    const Pixels small = surface->GetRenderer().Snapshot(stage, Matrix::Scale(0.1, 0.1), 100, 5);
    int ink = 0;
    for (int y = 0; y < small.height; ++y) {
        // Columns are a tenth of a unit's size, so 0.09 of the width is the column where nine
        // tenths of the text have passed. Ink from there on means that the end was not cut off.
        for (int x = static_cast<int>(field->TextWidth() * 0.09); x < 100; ++x) ink += small.At(x, y) != 0xff000000;
    }
    EXPECT_GT(ink, 0);
}

// The test machine has a second Chinese face beside the one that is given, and the system prefers it.
TEST_F(Rendering, TextsAreSetInTheGivenFacesWhateverElseIsInstalled) {
    const auto field = Show("clip main\n  field = text 400x50 size=30 color=#fff")->ChildAs<TextField>("field");
    const auto shoot = [&](const std::string& text, const std::string& font, std::vector<std::string> faces) {
        // The list of faces is shared by the whole program, so each shot sets it anew and the test
        // empties it at the end.
        SetTextFaces(std::move(faces));
        field->SetFormat({.font = font, .size = 30, .color = Color::Rgb(0xffffff), .bold = true});
        field->SetText(text);
        return surface->GetRenderer().Snapshot(stage, Matrix(), 400, 50).data;
    };
    const std::vector<std::string> faces{"Carlito", "WenQuanYi Micro Hei"};
    for (const std::string text : {"确认要退出游戏么？", "Fahrt los!"}) {
        const auto set = shoot(text, "Calibri", faces);
        // A font that is asked for by another name must give the same pixels as the expected face
        // named directly with no list: the first face for Latin letters, the second for Chinese
        // ones. Comparing inside EXPECT_TRUE keeps a failure from printing the pixels.
        EXPECT_TRUE(set == shoot(text, text == "Fahrt los!" ? "Carlito" : "WenQuanYi Micro Hei", {})) << text;
    }
    SetTextFaces({});
}

}  // namespace
}  // namespace rt
