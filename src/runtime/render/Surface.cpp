#include "runtime/render/Surface.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "runtime/system/Parallel.h"

namespace rt {
namespace {
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

Surface::Surface() {
    // Mesa's CPU driver draws on a thread for each processor unless it is told otherwise. Leaving one processor to the
    // game's own thread, which ticks between the frames, made the ticks a sixth shorter and the frames no slower.
    const std::string drawingThreads = std::to_string(UsableProcessors() - 1);
    setenv("LP_NUM_THREADS", drawingThreads.c_str(), /*overwrite=*/0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
}

Surface::~Surface() {
    m_renderer.reset();
    if (m_device) SDL_DestroyRenderer(m_device);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Surface> Surface::Offscreen(int width, int height) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Surface> surface(new Surface);
    surface->Open("", Vec2(width, height), 0);
    return surface;
}

std::unique_ptr<Surface> Surface::OnDisplay(const std::string& title, Vec2 shape) {
    std::unique_ptr<Surface> surface(new Surface);
    // Without a display SDL falls back to a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("Cannot open a display");

    double scale = 1;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        scale = std::max(0.5, std::floor(std::min(room.w / shape.x, room.h / shape.y) * 0.9 * 4) / 4);
    }
    surface->Open(title, shape * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(surface->m_window, static_cast<int>(shape.x / 2.5), static_cast<int>(shape.y / 2.5));
    return surface;
}

void Surface::Open(const std::string& title, Vec2 size, unsigned flags) {
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                static_cast<int>(size.y), flags | SDL_WINDOW_OPENGL);
    if (!m_window) Fail("Cannot open a window");
    m_device = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!m_device) Fail("Cannot start the graphics driver");
    m_renderer = std::make_unique<Renderer>(m_device);
}

Vec2 Surface::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_device, &width, &height);
    return Vec2(width, height);
}

void Surface::Present() { SDL_RenderPresent(m_device); }

}  // namespace rt
