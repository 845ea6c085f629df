/*
 * Plain value types for work in two dimensions: vectors, rectangles, affine transforms and
 * colours. Apart from the compound assignments of Vec2, operations leave their operands as they
 * are and return a new value. Angles are in radians. Equality compares doubles exactly, so results
 * reached by different routes may differ in their last bits.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// A point or a vector. Y grows downwards, so positive angles turn clockwise on screen.
struct Vec2 {
    double x = 0;
    double y = 0;

    double Length() const { return std::hypot(x, y); }
    // Runs from -pi to pi, measured from the positive x axis; (0, 1), which points down, gives pi
    // / 2.
    double Angle() const { return std::atan2(y, x); }
    // A quarter turn clockwise on screen: (1, 0) gives (0, 1).
    Vec2 Perpendicular() const { return {-y, x}; }
    /// The zero vector stays as it is.
    Vec2 Normalized() const {
        const double length = Length();
        return length > 0 ? Vec2{x / length, y / length} : Vec2{};
    }
    Vec2 Rotated(double radians) const {
        const double c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }

    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator/(Vec2 a, double k) { return {a.x / k, a.y / k}; }
    friend bool operator==(Vec2, Vec2) = default;
};

inline double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies clockwise of `a` on screen: (1, 0) and (0, 1) give 1.
inline double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect Centred(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }
    // The corners may come in either order: (5, 1) and (2, 3) give x 2, y 1, width 3, height 2.
    static Rect Spanning(Vec2 a, Vec2 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point on the border between two touching
    // rectangles is not in both.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    // Takes in the right and bottom edges, so a clamped point may lie where `Contains` says no.
    Vec2 Clamp(Vec2 p) const { return {std::min(std::max(p.x, x), Right()), std::min(std::max(p.y, y), Bottom())}; }
    Rect Grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Rect United(const Rect& other) const {
        // An empty rectangle is left out, since its position alone would stretch the result.
        if (Empty() || other.Empty()) return Empty() ? other : *this;
        return Spanning({std::min(x, other.x), std::min(y, other.y)},
                        {std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom())});
    }
    Rect Intersected(const Rect& other) const {
        const double left = std::max(x, other.x), top = std::max(y, other.y);
        // Rectangles that miss each other get a size of 0, not a negative one: spans of 0 to 10
        // and 20 to 25 give left 20 and width 0.
        return {left, top, std::max(0.0, std::min(Right(), other.Right()) - left),
                std::max(0.0, std::min(Bottom(), other.Bottom()) - top)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix Translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

    bool IsAxisAligned() const { return std::abs(b) < 1e-9 && std::abs(c) < 1e-9; }
    bool IsInvertible() const { return a * d - b * c != 0; }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect Apply(const Rect& r) const {
        const Vec2 centre = Apply(r.Centre());
        // The centre maps to the centre, and absolute values sum how far each side reaches. A
        // quarter turn (a 0, b 1, c -1, d 0) makes a 4 by 2 box 2 by 4.
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    /// A flattened transform has no inverse and gives the identity.
    Matrix Inverse() const {
        if (!IsInvertible()) return {};
        // With a 2, d 4 and tx 10, k is 1/8 and the inverse has a 0.5, d 0.25 and tx -5, which
        // takes x = 10 back to 0.
        const double k = 1 / (a * d - b * c);
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
    /// `inner` acts first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        // Order matters: a translation by 10 times a scale by 2 takes x = 1 to 12, the other way
        // round to 22.
        const Vec2 origin = outer.Apply(Vec2{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

/// Channels run from 0 to 1; alpha is straight, not premultiplied.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color Rgb(unsigned rgb, double alpha = 1) {
        return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
    }
    unsigned ToRgb() const {
        // Rounds to the nearest, so 0.5 gives 128. A channel above 1 would spill into the bits of
        // its neighbour. Alpha is dropped.
        const auto byte = [](double v) { return static_cast<unsigned>(std::lround(v * 255)); };
        return byte(r) << 16 | byte(g) << 8 | byte(b);
    }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace rt
