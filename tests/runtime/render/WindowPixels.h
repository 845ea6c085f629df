#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace rt {

/// What the X display shows in the window, row after row, as 0xRRGGBB; empty if it cannot be read.
std::vector<std::uint32_t> WindowPixels(SDL_Window* window, int width, int height);

}  // namespace rt
