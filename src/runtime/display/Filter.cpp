#include "runtime/display/Filter.h"

namespace rt {
namespace {

/// Columns blurred together.
constexpr std::size_t kStrip = 64;

/// Where a box `size` values wide, centred on each of `length` values, begins or ends: between which two running
/// sums, and how far along.
struct BoxEdge {
    int whole;
    double along;
};

std::vector<BoxEdge> BoxEdges(int length, double shift) {
    std::vector<BoxEdge> edges(length);
    for (int i = 0; i < length; ++i) {
        const double position = std::clamp<double>(i + 0.5 + shift, 0, length);
        const int whole = std::min(static_cast<int>(position), length - 1);
        edges[i] = {whole, position - whole};
    }
    return edges;
}

/// The mean of the values between two edges of a box, read off their running sums, which lie `step` apart.
inline float Mean(const double* sums, std::size_t step, BoxEdge start, BoxEdge end, double size) {
    const double to = std::lerp(sums[end.whole * step], sums[(end.whole + 1) * step], end.along);
    const double from = std::lerp(sums[start.whole * step], sums[(start.whole + 1) * step], start.along);
    return static_cast<float>((to - from) / size);
}

/// Blurs a `width` by `height` grid of values with a box `size` values wide, which need not be a whole number: along
/// the rows, or down the columns.
void BoxBlur(std::vector<float>& values, int width, int height, double size, bool down) {
    if (size <= 1) return;
    const int length = down ? height : width;
    const std::vector<BoxEdge> starts = BoxEdges(length, -size / 2), ends = BoxEdges(length, size / 2);
    if (!down) {
        std::vector<double> sums(width + 1);
        for (int row = 0; row < height; ++row) {
            float* line = &values[static_cast<std::size_t>(row) * width];
            for (int i = 0; i < width; ++i) sums[i + 1] = sums[i] + line[i];
            for (int i = 0; i < width; ++i) line[i] = Mean(sums.data(), 1, starts[i], ends[i], size);
        }
        return;
    }
    // Down the columns, a strip of them at a time, their sums kept side by side so that memory is read in order.
    const auto columns = static_cast<std::size_t>(width);
    std::vector<double> sums((height + 1) * kStrip);
    for (std::size_t first = 0; first < columns; first += kStrip) {
        const std::size_t count = std::min(kStrip, columns - first);
        for (int row = 0; row < height; ++row) {
            const float* line = &values[row * columns + first];
            const double* above = &sums[row * kStrip];
            double* below = &sums[(row + 1) * kStrip];
            for (std::size_t column = 0; column < count; ++column) below[column] = above[column] + line[column];
        }
        for (int row = 0; row < height; ++row) {
            float* line = &values[row * columns + first];
            for (std::size_t column = 0; column < count; ++column)
                line[column] = Mean(&sums[column], kStrip, starts[row], ends[row], size);
        }
    }
}

/// How much of each pixel the picture covers once moved; what comes in from beyond its edges is clear.
std::vector<float> Cover(const Pixels& pixels, int right, int down) {
    const int width = pixels.width, height = pixels.height;
    std::vector<float> cover(pixels.data.size());
    for (int y = std::max(0, down); y < std::min(height, height + down); ++y) {
        for (int x = std::max(0, right); x < std::min(width, width + right); ++x)
            cover[y * width + x] = static_cast<float>(pixels.At(x - right, y - down) >> 24) / 255;
    }
    return cover;
}

}  // namespace

void Filter::Apply(Pixels& pixels, Vec2 pixelsPerUnit) const {
    const int width = pixels.width, height = pixels.height;
    const Vec2 offset = Vec2{distance, 0}.Rotated(angle * kRadiansPerDegree);
    std::vector<float> cover = Cover(pixels, static_cast<int>(std::lround(offset.x * pixelsPerUnit.x)),
                                     static_cast<int>(std::lround(offset.y * pixelsPerUnit.y)));
    for (int pass = 0; pass < passes; ++pass) {
        BoxBlur(cover, width, height, blur.x * pixelsPerUnit.x, false);
        BoxBlur(cover, width, height, blur.y * pixelsPerUnit.y, true);
    }

    const double channels[] = {color.b, color.g, color.r, 1};
    for (std::size_t i = 0; i < cover.size(); ++i) {
        const std::uint32_t pixel = pixels.data[i];
        const double alpha = (pixel >> 24) / 255.0;
        const double amount = std::clamp((inner ? 1 - cover[i] : cover[i]) * strength, 0.0, 1.0) * color.a;
        const double effect = amount * (inner ? alpha : 1 - alpha);
        const double kept = knockout ? 0 : inner ? 1 - amount : 1;
        // Most pixels of a shadow or a glow lie beyond its reach, or under the picture.
        if (effect == 0 && kept == 1) continue;
        pixels.data[i] = 0;
        for (int c = 0; c < 4; ++c) {
            const double value = ((pixel >> 8 * c) & 255) * kept + channels[c] * 255 * effect;
            pixels.data[i] |= static_cast<std::uint32_t>(std::min(value + 0.5, 255.0)) << 8 * c;
        }
    }
}

}  // namespace rt
