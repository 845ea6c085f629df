#pragma once

#include <functional>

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

    /// Told true when the window is minimised or hidden, and false when it is shown again.
    void OnSuspend(std::function<void(bool)> handler) { m_onSuspend = std::move(handler); }

    /// Runs until the window is closed or the runtime is asked to exit. Returns the exit code. While the window is
    /// minimised or hidden the app is suspended, as an app in a phone's background: it neither ticks nor sounds, and
    /// it goes on from the same frame when it is shown again.
    int Run();

private:
    bool IsAway() const;
    void WaitUntilShown();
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
    std::function<void(bool)> m_onSuspend;
    bool m_showsHand = false;
    bool m_buttonDown = false;
};

}  // namespace desktop
