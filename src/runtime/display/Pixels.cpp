/*
 * Copies or blends blocks between pixel buffers and encodes a buffer as PNG. Both block operations
 * share ForEachRow, which clips once and then hands over whole rows, so the row code needs no
 * bounds checks.
 */
#include "runtime/display/Pixels.h"

#include <algorithm>
#include <cstring>

#include "runtime/display/Canvas.h"

namespace rt {

namespace {

/// Calls `row(to, from, count)` for each row of the block that lies inside both sides.
template <typename Row>
void ForEachRow(Pixels& target, const Pixels& source, PixelRect block, int toX, int toY, Row row) {
    // The limits count from the block's own corner. With toX = -3 the first three columns fall
    // left of the target, so left is 3 and reading starts three pixels into the block.
    const int left = std::max({0, -block.x, -toX}), top = std::max({0, -block.y, -toY});
    const int right = std::min({block.width, source.width - block.x, target.width - toX});
    const int bottom = std::min({block.height, source.height - block.y, target.height - toY});
    // An empty width must stop here, or the rows would get a count of zero or less.
    if (right <= left) return;
    for (int y = top; y < bottom; ++y)
        row(&target.At(toX + left, toY + y), &source.At(block.x + left, block.y + y), right - left);
}

// Colours are premultiplied, so each channel is top + under * (255 - top alpha) / 255, rounded.
// Half-clear red 0x80800000 over blue 0xff0000ff keeps 127 parts of the blue and gives 0xff80007f.
std::uint32_t Over(std::uint32_t top, std::uint32_t under) {
    const std::uint32_t keep = 255 - (top >> 24);
    if (keep == 0 || under == 0) return top;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = ((top >> shift) & 0xff) + (((under >> shift) & 0xff) * keep + 127) / 255;
        // The cap keeps a channel from spilling into its neighbour when a colour exceeds its
        // alpha.
        out |= std::min<std::uint32_t>(channel, 255) << shift;
    }
    return out;
}

}  // namespace

void Pixels::CopyFrom(const Pixels& source, PixelRect block, int toX, int toY) {
    ForEachRow(*this, source, block, toX, toY, [](std::uint32_t* to, const std::uint32_t* from, int count) {
        std::memmove(to, from, count * sizeof(std::uint32_t));
    });
}

void Pixels::BlendFrom(const Pixels& source, PixelRect block, int toX, int toY) {
    ForEachRow(*this, source, block, toX, toY, [](std::uint32_t* to, const std::uint32_t* from, int count) {
        for (int i = 0; i < count; ++i) to[i] = Over(from[i], to[i]);
    });
}

std::string Pixels::EncodePng() const {
    std::string png;
    // Captures nothing, so that it converts to the plain function pointer cairo takes; the string
    // travels as the closure argument.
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
