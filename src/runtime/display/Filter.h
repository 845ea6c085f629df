#pragma once

#include "runtime/Geometry.h"
#include "runtime/display/Pixels.h"

namespace rt {

/// A drop shadow, or with no distance a glow. Lengths are in the picture's own units.
struct Filter {
    Color color;
    Vec2 blur{4, 4};  ///< The width and height over which an edge is smeared.
    double strength = 1;
    int passes = 1;  ///< More passes give a rounder and wider blur.
    double distance = 0;
    double angle = 45;      ///< Degrees.
    bool inner = false;     ///< Inside the picture's edges, not around them.
    bool knockout = false;  ///< The picture itself is cut away.

    /// How far the effect reaches beyond the picture.
    double Reach() const { return inner ? 0 : std::abs(distance) + std::max(blur.x, blur.y) * passes / 2 + 1; }
    void Apply(Pixels& pixels, Vec2 pixelsPerUnit) const;
};

}  // namespace rt
