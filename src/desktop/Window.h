#pragma once

#include "runtime/Runtime.h"
#include "runtime/render/Surface.h"

union SDL_Event;
struct SDL_Cursor;

namespace desktop {

/// Milliseconds since the first call.
double Now();

/// Shows a runtime's stage in a window and feeds it the window's input.
class Window {
public:
    Window(rt::Runtime& runtime, const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The clip is drawn around its origin, 128 units across.
    void SetIcon(const rt::Clip& icon);
    rt::Surface& GetSurface() { return *m_surface; }

    /// Runs until the window is closed or the runtime is asked to exit. Returns the exit code.
    int Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(int what);
    void Release();
    /// From a share of the window's width and height.
    rt::Vec2 ToStage(rt::Vec2 share) const;
    rt::Vec2 MouseToStage(int x, int y) const;
    void Draw();

    rt::Runtime& m_runtime;
    rt::Stage& m_stage;
    std::unique_ptr<rt::Surface> m_surface;
    SDL_Cursor* m_hand;
    bool m_showsHand = false;
    bool m_buttonDown = false;
};

}  // namespace desktop
