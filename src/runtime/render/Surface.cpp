#include "runtime/render/Surface.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "runtime/system/Parallel.h"

namespace rt {
namespace {
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Whether a list of names apart by spaces holds the name.
bool Lists(const char* names, std::string_view name) {
    for (std::string_view rest = names ? names : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}
}  // namespace

/// Without a graphics card, a swap hands the system every pixel of the window, and a frame drawn only where it changed
/// must first be copied whole into the buffer that is swapped. Where the system's GL on X can put part of the back
/// buffer on the screen, the back buffer is never swapped instead: it keeps what was drawn into it, and only what
/// changed is drawn and put on the screen. With a graphics card, whole frames cost little and a swap keeps them in
/// step with the screen, so frames are swapped there.
class Surface::PartsOnScreen {
public:
    /// Null where the window's GL cannot put parts on the screen, or draws on a graphics card.
    static std::unique_ptr<PartsOnScreen> Find(SDL_Renderer* device) {
        // SDL draws with desktop GL through GLX on X, unless it is told to take EGL.
        const char* const driver = SDL_GetCurrentVideoDriver();
        SDL_RendererInfo renderer;
        if (!driver || std::strcmp(driver, "x11") != 0 || SDL_GetRendererInfo(device, &renderer) != 0 ||
            std::strcmp(renderer.name, "opengl") != 0 || SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE))
            return nullptr;
        const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
        const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
        const auto currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
        const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable"));
        const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
        const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
        if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions) return nullptr;
        void* const context = currentContext();
        void* const display = currentDisplay();
        const unsigned long drawable = currentDrawable();
        if (!context || !display || !drawable) return nullptr;
        constexpr int kScreen = 0x800C;
        int screen = 0;
        if (queryContext(display, context, kScreen, &screen) != 0) screen = 0;
        const char* const names = extensions(display, screen);
        if (!Lists(names, "GLX_MESA_copy_sub_buffer") || !Lists(names, "GLX_MESA_query_renderer")) return nullptr;
        const auto queryRenderer =
            reinterpret_cast<int (*)(int, unsigned*)>(find("glXQueryCurrentRendererIntegerMESA"));
        const auto copy = reinterpret_cast<CopySubBuffer>(find("glXCopySubBufferMESA"));
        constexpr int kAccelerated = 0x8186;
        unsigned accelerated = 1;
        if (!queryRenderer || !copy || !queryRenderer(kAccelerated, &accelerated) || accelerated != 0) return nullptr;
        return std::unique_ptr<PartsOnScreen>(new PartsOnScreen(display, drawable, copy));
    }

    /// `size` is the back buffer's, in pixels: the system counts rows from the bottom, and takes nothing beyond it.
    void Put(std::span<const SDL_Rect> parts, Vec2 size) const {
        const SDL_Rect buffer{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
        for (SDL_Rect part : parts) {
            if (SDL_IntersectRect(&part, &buffer, &part))
                m_copy(m_display, m_drawable, part.x, buffer.h - part.y - part.h, part.w, part.h);
        }
    }

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    PartsOnScreen(void* display, unsigned long drawable, CopySubBuffer copy)
        : m_display(display), m_drawable(drawable), m_copy(copy) {}

    void* m_display;
    unsigned long m_drawable;
    CopySubBuffer m_copy;
};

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
    m_parts = PartsOnScreen::Find(m_device);
    m_renderer =
        std::make_unique<Renderer>(m_device, m_parts ? Renderer::WindowBuffer::Kept : Renderer::WindowBuffer::Swapped);
}

Vec2 Surface::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_device, &width, &height);
    return Vec2(width, height);
}

void Surface::BeginFrame() {
    if (!m_parts || PixelSize() == m_bufferSize) return;
    SDL_RenderPresent(m_device);
    m_bufferSize = PixelSize();
    m_renderer->ForgetShown();
}

void Surface::Present(std::span<const SDL_Rect> parts) {
    if (!m_parts) return SDL_RenderPresent(m_device);
    // What SDL still holds is drawn first, with its GL made current.
    SDL_RenderFlush(m_device);
    m_parts->Put(parts, m_bufferSize);
}

}  // namespace rt
