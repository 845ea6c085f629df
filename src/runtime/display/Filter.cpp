#include "runtime/display/Filter.h"

namespace rt {
namespace {

/// Blurs `lines` lines of `length` values each with a box `size` values wide, which need not be a whole number.
void BoxBlur(std::vector<float>& values, int lines, int lineStride, int length, int stride, double size) {
    if (size <= 1) return;
    std::vector<double> sums(length + 1);
    const auto sumTo = [&](double position) {
        position = std::clamp<double>(position, 0, length);
        const int whole = std::min(static_cast<int>(position), length - 1);
        return std::lerp(sums[whole], sums[whole + 1], position - whole);
    };
    for (int line = 0; line < lines; ++line) {
        float* first = &values[static_cast<std::size_t>(line) * lineStride];
        for (int i = 0; i < length; ++i) sums[i + 1] = sums[i] + first[i * stride];
        for (int i = 0; i < length; ++i) {
            first[i * stride] = static_cast<float>((sumTo(i + 0.5 + size / 2) - sumTo(i + 0.5 - size / 2)) / size);
        }
    }
}

}  // namespace

void Filter::Apply(Pixels& pixels, Vec2 pixelsPerUnit) const {
    const int width = pixels.width, height = pixels.height;
    const Vec2 offset = Vec2{distance, 0}.Rotated(angle * kRadiansPerDegree);
    Pixels shifted(width, height);
    shifted.CopyFrom(pixels, {0, 0, width, height}, static_cast<int>(std::lround(offset.x * pixelsPerUnit.x)),
                     static_cast<int>(std::lround(offset.y * pixelsPerUnit.y)));
    std::vector<float> cover(shifted.data.size());
    std::ranges::transform(shifted.data, cover.begin(),
                           [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; });
    for (int pass = 0; pass < passes; ++pass) {
        BoxBlur(cover, height, width, width, 1, blur.x * pixelsPerUnit.x);
        BoxBlur(cover, width, 1, height, width, blur.y * pixelsPerUnit.y);
    }

    const double channels[] = {color.b, color.g, color.r, 1};
    for (std::size_t i = 0; i < cover.size(); ++i) {
        const std::uint32_t pixel = pixels.data[i];
        const double alpha = (pixel >> 24) / 255.0;
        const double amount = std::clamp((inner ? 1 - cover[i] : cover[i]) * strength, 0.0, 1.0) * color.a;
        const double effect = amount * (inner ? alpha : 1 - alpha);
        const double kept = knockout ? 0 : inner ? 1 - amount : 1;
        pixels.data[i] = 0;
        for (int c = 0; c < 4; ++c) {
            const double value = ((pixel >> 8 * c) & 255) * kept + channels[c] * 255 * effect;
            pixels.data[i] |= static_cast<std::uint32_t>(std::min(value + 0.5, 255.0)) << 8 * c;
        }
    }
}

}  // namespace rt
