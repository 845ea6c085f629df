/*
 * Reads a window's pixels back from the X server, so that a test sees what is shown rather than
 * what was drawn.
 */
#include "runtime/render/WindowPixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace rt {

std::vector<std::uint32_t> WindowPixels(SDL_Window* window, int width, int height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    // Waits until the server has handled the requests sent on this connection, or the image could
    // miss the last frame.
    XSync(display, False);
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
    }
    XDestroyImage(image);
    return pixels;
}

}  // namespace rt
