#pragma once

#include <cstdint>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

struct Material {
    double elasticity = 0;
    double dynamicFriction = 1;
    double staticFriction = 1.2;  ///< Holds while two surfaces hardly slip.
    double density = 1;           ///< Mass = density x area / 1000.
    double rollingFriction = 0.002;

    static Material Glass() { return {0.3, 0.35, 0.6, 2.5, 0.002}; }
    static Material Ice() { return {0.1, 0.02, 0.06, 0.9, 0}; }
    static Material Rubber() { return {0.7, 1.1, 1.3, 1.2, 0.01}; }
    static Material Sand() { return {-1, 0.6, 0.7, 1.5, 0.3}; }  ///< Swallows the other side's bounce.
    static Material Steel() { return {0.15, 0.6, 0.75, 7.8, 0.002}; }
    static Material Wood() { return {0.3, 0.35, 0.5, 0.6, 0.006}; }
};

/// Two shapes interact when the group of each has a bit in the mask of the other.
struct ShapeFilter {
    std::uint32_t group = 1;
    std::uint32_t mask = ~0U;

    bool Admits(const ShapeFilter& other) const { return (group & other.mask) != 0 && (other.group & mask) != 0; }
};

/// A circle or a convex polygon in a body's own coordinates.
struct Outline {
    static Outline Circle(double radius, Vec2 centre = {}) { return {{centre}, radius}; }
    static Outline Polygon(std::vector<Vec2> corners) { return {std::move(corners), 0}; }
    static Outline Box(Vec2 size, Vec2 centre = {}, double radians = 0);

    bool IsCircle() const { return radius > 0; }
    /// Turned about the origin, then moved.
    Outline Placed(Vec2 offset, double radians = 0) const;
    double Area() const;
    Vec2 Centroid() const;
    /// About the centroid, for a mass of 1.
    double UnitInertia() const;
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    /// The part that lies within the other outline. Circles count as polygons of many sides.
    Outline ClippedBy(const Outline& other) const;

    std::vector<Vec2> points;  ///< The corners, clockwise on screen; of a circle, its centre.
    double radius = 0;
};

/// Everything but the outline and the density may be changed while the shape is on a body; see `Body::Reshape`.
struct Shape {
    Outline outline;
    Material material;
    ShapeFilter collision;
    ShapeFilter sensing;  ///< Decides instead of `collision` when either shape is a sensor.
    bool isSensor = false;
    bool isFluid = false;
    double fluidDensity = 1;
    double fluidViscosity = 1;
};

}  // namespace rt
