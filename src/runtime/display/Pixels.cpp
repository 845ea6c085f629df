#include "runtime/display/Pixels.h"

#include <algorithm>
#include <cstring>

#include "runtime/display/Canvas.h"

namespace rt {

void Pixels::CopyFrom(const Pixels& source, PixelRect block, int toX, int toY) {
    const int left = std::max({0, -block.x, -toX}), top = std::max({0, -block.y, -toY});
    const int right = std::min({block.width, source.width - block.x, width - toX});
    const int bottom = std::min({block.height, source.height - block.y, height - toY});
    if (right <= left) return;
    for (int y = top; y < bottom; ++y) {
        std::memmove(&At(toX + left, toY + y), &source.At(block.x + left, block.y + y),
                     (right - left) * sizeof(std::uint32_t));
    }
}

std::string Pixels::EncodePng() const {
    std::string png;
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    Pixels copy = *this;
    const Canvas canvas(copy, {});
    cairo_surface_write_to_png_stream(cairo_get_target(canvas), append, &png);
    return png;
}

}  // namespace rt
