/*
 * Drives the runtime from SDL's event queue at a fixed tick rate. Each round of Run sleeps until
 * the next tick is due, handles the waiting events, runs the due ticks and draws at most once.
 * Events and ticks go through Guarded, so the stage's listeners hear of an uncaught error before
 * it may end the loop. While the window is away, WaitUntilShown handles the events and no tick
 * runs. Pointer and finger positions go through ToStage, which takes shares of the window instead
 * of pixels.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "desktop/FramePacer.h"

namespace desktop {
namespace {

/// 0 for a key that has no code.
int KeyCode(const SDL_Keysym& key) {
    // SDL names a letter key by its lower-case character, so the f key gives 'F'. A digit's code
    // is its character already.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + key.sym - SDLK_a;
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return key.sym;
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return rt::key::kF1 + key.sym - SDLK_F1;
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return rt::key::kBack;
        case SDLK_RETURN:
            return rt::key::kEnter;
        case SDLK_SPACE:
            return rt::key::kSpace;
        case SDLK_LEFT:
            return rt::key::kLeft;
        case SDLK_UP:
            return rt::key::kUp;
        case SDLK_RIGHT:
            return rt::key::kRight;
        case SDLK_DOWN:
            return rt::key::kDown;
        default:
            break;
    }
    // On a keyboard of another alphabet, a letter key counts by its place.
    const bool isLetterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // A Cyrillic letter in the place of A has a sym above 127 and gives 'A'. A comma in a letter's
    // place has a sym below that and gives 0.
    return isLetterKey && key.sym > 127 ? 'A' + key.scancode - SDL_SCANCODE_A : 0;
}

/// Tells the stage of an error that nothing caught, and lets it through unless a listener has dealt with it.
template <class Work>
void Guarded(rt::Stage& stage, const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        rt::Event event(rt::event::kUncaughtError);
        event.text = error.what();
        stage.Dispatch(event);
        if (!event.defaultPrevented) throw;
    }
}

}  // namespace

double Now() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Window::Window(rt::Runtime& runtime, const std::string& title)
    : m_runtime(runtime),
      m_stage(runtime.GetStage()),
      m_surface(rt::Surface::OnDisplay(title, m_stage.Size())),
      m_hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    // The stage makes a pointer of the first finger itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click on the stage.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    m_stage.SetScreenSize(m_surface->PixelSize());
}

Window::~Window() { SDL_FreeCursor(m_hand); }

void Window::SetIcon(const rt::Clip& icon) {
    constexpr int kSide = 128;
    rt::Pixels pixels = m_surface->GetRenderer().Snapshot(icon, rt::Matrix::Translation({kSide / 2.0, kSide / 2.0}),
                                                          kSide, kSide, {0, 0, 0, 0});
    // The surface borrows the pixels, so they must outlive it. SDL keeps a copy of its own for the
    // icon, so the surface can be freed right after.
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data.data(), kSide, kSide, 32, kSide * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(m_surface->Window(), image);
    SDL_FreeSurface(image);
}

int Window::Run() {
    FramePacer pacer(rt::Runtime::kTicksPerSecond);
    // The pacer starts at time 0, so this drops the ticks that have fallen due since the first
    // call of Now. At 20 ms a tick and a time of 1010, it takes 51 ticks and the next one falls at
    // 1020.
    pacer.TakeDue(Now());
    while (!m_runtime.ExitCode()) {
        if (IsAway()) {
            WaitUntilShown();
            pacer.Resume(Now());
        }
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(pacer.MillisecondsToNext(Now())));
        for (SDL_Event event; SDL_PollEvent(&event);) Guarded(m_stage, [&] { Handle(event); });
        // The time is read again, since sleeping and handling events have used some up. After a
        // slow round several ticks may run, and one drawing shows their result.
        const int ticks = pacer.TakeDue(Now());
        for (int i = 0; i < ticks; ++i) Guarded(m_stage, [&] { m_runtime.Tick(); });
        if (ticks > 0) Draw();
    }
    return *m_runtime.ExitCode();
}

bool Window::IsAway() const {
    return (SDL_GetWindowFlags(m_surface->Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

/// Only events run meanwhile, so the shell still hears of the app's deactivation and activation.
void Window::WaitUntilShown() {
    if (m_onSuspend) m_onSuspend(true);
    constexpr int kCheckMs = 250;
    while (IsAway() && !m_runtime.ExitCode()) {
        // The timeout lets the loop look at the window's state and the exit code about four times
        // a second even when no event comes.
        if (SDL_Event event; SDL_WaitEventTimeout(&event, kCheckMs)) Guarded(m_stage, [&] { Handle(event); });
    }
    if (m_onSuspend) m_onSuspend(false);
}

void Window::Draw() {
    if (IsAway()) return;
    // The exchange stores the new state as it compares, so the cursor is set only when it changes.
    if (const bool hand = m_stage.ShowsHandCursor(); hand != std::exchange(m_showsHand, hand))
        SDL_SetCursor(hand ? m_hand : SDL_GetDefaultCursor());
    m_surface->BeginFrame();
    m_stage.SetScreenSize(m_surface->PixelSize());
    // A still scene costs nothing to show: without a graphics card, drawing and presenting it took two processors.
    if (rt::Renderer& renderer = m_surface->GetRenderer(); renderer.DrawChanged(m_stage))
        m_surface->Present(renderer.ChangedParts());
}

void Window::Handle(const SDL_Event& event) {
    const auto touch = [&](rt::TouchPhase phase) {
        // SDL already gives finger positions as shares of the window.
        m_stage.Touch(phase, static_cast<int>(event.tfinger.fingerId), ToStage({event.tfinger.x, event.tfinger.y}));
    };
    switch (event.type) {
        case SDL_QUIT:
            return m_runtime.RequestExit(0);
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window.event);
        // Some drivers lose what their targets held, the renderer's canvas among them.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            return m_surface->GetRenderer().ForgetShown();
        case SDL_MOUSEMOTION:
            return m_stage.PointerMove(MouseToStage(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
            return touch(rt::TouchPhase::Begin);
        case SDL_FINGERMOTION:
            return touch(rt::TouchPhase::Move);
        case SDL_FINGERUP:
            return touch(rt::TouchPhase::End);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            if (const rt::Vec2 point = MouseToStage(event.button.x, event.button.y); point != m_stage.Pointer())
                m_stage.PointerMove(point);
            // Captured, the mouse reports its release even outside the window.
            SDL_CaptureMouse(SDL_TRUE);
            m_buttonDown = true;
            return m_stage.PointerDown();
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Release();
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event, and the repeats are dropped here, as are keys
            // without a code.
            if (const int code = KeyCode(event.key.keysym); code != 0 && !event.key.repeat)
                m_stage.Key(code, event.type == SDL_KEYDOWN);
            return;
        default:
            return;
    }
}

void Window::HandleWindow(int what) {
    switch (what) {
        // What the window showed may be gone.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_surface->GetRenderer().ForgetShown();
            break;
        default:
            break;
    }
    // During a drag the pointer stays on the stage, because the captured mouse still reports its
    // moves and its release.
    if (what == SDL_WINDOWEVENT_LEAVE && !m_buttonDown) m_stage.PointerLeave();
    // The button is let go before the stage hears of the deactivation. A release that arrives
    // later finds m_buttonDown false and does nothing.
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) Release();
    if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_FOCUS_GAINED) {
        rt::Event event(what == SDL_WINDOWEVENT_FOCUS_LOST ? rt::event::kDeactivate : rt::event::kActivate);
        m_stage.Dispatch(event);
    }
}

void Window::Release() {
    if (!std::exchange(m_buttonDown, false)) return;
    SDL_CaptureMouse(SDL_FALSE);
    m_stage.PointerUp();
}

rt::Vec2 Window::ToStage(rt::Vec2 share) const {
    const rt::Vec2 screen = m_stage.ScreenSize();
    return m_stage.ScreenMatrix().Inverse().Apply(rt::Vec2{share.x * screen.x, share.y * screen.y});
}

rt::Vec2 Window::MouseToStage(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(m_surface->Window(), &width, &height);
    // Window units may differ from pixels: x 200 in a window 800 wide is a share of 0.25, which is
    // pixel 400 on a surface 1600 wide. The casts keep the division from being cut down to 0.
    return ToStage({static_cast<double>(x) / width, static_cast<double>(y) / height});
}

}  // namespace desktop
