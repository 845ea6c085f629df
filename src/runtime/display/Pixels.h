#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A block of premultiplied 0xAARRGGBB pixels, row by row.
struct Pixels {
    Pixels() = default;
    Pixels(int w, int h, std::uint32_t fill = 0) : width(w), height(h), data(static_cast<std::size_t>(w) * h, fill) {}

    std::uint32_t& At(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }

    /// Copies a block without blending. What lies outside either side is left out.
    void CopyFrom(const Pixels& source, PixelRect block, int toX, int toY);
    /// Lays a block over what is there, as paint does.
    void BlendFrom(const Pixels& source, PixelRect block, int toX, int toY);

    std::string EncodePng() const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
};

}  // namespace rt
