#pragma once

#include <memory>
#include <span>
#include <string>

#include "runtime/render/Renderer.h"

struct SDL_Rect;
struct SDL_Window;

namespace rt {

/// An SDL window with a renderer on it. Throws when there is no display or no graphics driver.
class Surface {
public:
    /// Needs no display: for tools and tests.
    static std::unique_ptr<Surface> Offscreen(int width, int height);
    /// Resizable and at the display's full resolution. It opens as large as suits the display, in the given shape.
    static std::unique_ptr<Surface> OnDisplay(const std::string& title, Vec2 shape);
    ~Surface();

    SDL_Window* Window() const { return m_window; }
    Renderer& GetRenderer() const { return *m_renderer; }
    Vec2 PixelSize() const;
    /// Gets the window ready for a frame. Where its back buffer is kept, the system gives it its new size only with
    /// a swap, after which it holds nothing: the renderer is told so.
    void BeginFrame();
    /// Shows the frame drawn: at least the given parts of it, in pixels, where the rest stays as the window shows it.
    void Present(std::span<const SDL_Rect> parts);
    /// Whether the window's back buffer is never swapped, and only the parts that changed are shown.
    bool PresentsInParts() const { return m_parts != nullptr; }

private:
    class PartsOnScreen;

    Surface();
    void Open(const std::string& title, Vec2 size, unsigned flags);

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_device = nullptr;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<PartsOnScreen> m_parts;
    Vec2 m_bufferSize;  ///< The kept back buffer's, as of its last swap.
};

}  // namespace rt
