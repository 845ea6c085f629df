/*
 * Measures, places and clips circles and convex polygons. The polygon sums walk the sides and add
 * cross products, which are positive for the corner order that `Box` uses; the opposite order
 * would give a negative area and turn the inside tests around. Clipping works on corners alone, so
 * circles become polygons first.
 */
#include "runtime/physics/Shape.h"

namespace rt {
namespace {

// The corners lie on the circle, so 24 sides enclose about 98.9% of its area.
constexpr int kCircleSides = 24;

/// Calls `visit(from, to)` for each side.
template <class Visit>
void ForEachSide(const std::vector<Vec2>& corners, Visit visit) {
    for (std::size_t i = 0; i < corners.size(); ++i) visit(corners[i], corners[(i + 1) % corners.size()]);
}

std::vector<Vec2> CornersOf(const Outline& outline) {
    if (!outline.IsCircle()) return outline.points;
    std::vector<Vec2> corners;
    for (int i = 0; i < kCircleSides; ++i)
        corners.push_back(outline.points[0] + Vec2{outline.radius, 0}.Rotated(2 * std::numbers::pi * i / kCircleSides));
    return corners;
}

}  // namespace

Outline Outline::Box(Vec2 size, Vec2 centre, double radians) {
    const double x = size.x / 2, y = size.y / 2;
    return Polygon({{-x, -y}, {x, -y}, {x, y}, {-x, y}}).Placed(centre, radians);
}

Outline Outline::Placed(Vec2 offset, double radians) const {
    Outline placed = *this;
    for (Vec2& point : placed.points) point = point.Rotated(radians) + offset;
    return placed;
}

double Outline::Area() const {
    if (IsCircle()) return std::numbers::pi * radius * radius;
    double twice = 0;
    ForEachSide(points, [&](Vec2 a, Vec2 b) { twice += Cross(a, b); });
    return twice / 2;
}

Vec2 Outline::Centroid() const {
    if (IsCircle()) return points[0];
    Vec2 sum;
    ForEachSide(points, [&](Vec2 a, Vec2 b) { sum += (a + b) * Cross(a, b); });
    return sum / (6 * Area());
}

double Outline::UnitInertia() const {
    if (IsCircle()) return radius * radius / 2;
    double sum = 0;
    // The sum measures about the origin, so the centroid is moved there first. A 2 x 2 box gives 4
    // x 2 x (2 + 0 + 2) = 32, and 32 / (12 x 4) = 2/3.
    ForEachSide(Placed(-Centroid()).points,
                [&](Vec2 a, Vec2 b) { sum += Cross(a, b) * (Dot(a, a) + Dot(a, b) + Dot(b, b)); });
    return sum / (12 * Area());
}

Rect Outline::Bounds() const {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
    // A polygon's radius of 0 adds nothing; a circle's single point grows into its square.
    return Rect::Spanning({left.x, top.y}, {right.x, bottom.y}).Grown(radius);
}

bool Outline::Contains(Vec2 point) const {
    if (IsCircle()) return (point - points[0]).Length() <= radius;
    bool inside = true;
    ForEachSide(points, [&](Vec2 a, Vec2 b) { inside &= Cross(b - a, point - a) >= 0; });
    return inside;
}

Outline Outline::ClippedBy(const Outline& other) const {
    std::vector<Vec2> corners = CornersOf(*this);
    ForEachSide(CornersOf(other), [&](Vec2 from, Vec2 to) {
        std::vector<Vec2> kept;
        ForEachSide(corners, [&](Vec2 a, Vec2 b) {
            const double depthA = Cross(to - from, a - from), depthB = Cross(to - from, b - from);
            if (depthA >= 0) kept.push_back(a);
            // Depths of 3 and -1 cut the side at 3/4 of its length. The signs differ here, so the
            // divisor is not 0.
            if ((depthA >= 0) != (depthB >= 0)) kept.push_back(a + (b - a) * (depthA / (depthA - depthB)));
        });
        corners = std::move(kept);
    });
    // Outlines that lie apart leave no corners, and so an area of 0.
    return Polygon(std::move(corners));
}

}  // namespace rt
