/*
 * Draws bitmaps and drawings into pixels through cairo, and tells which points a drawing covers.
 * Rectangles, ellipses and lines all become polygons in AddPolygon, which widens the bounds and
 * stores the corners. Covers and Paint later read that one list, and Paint follows the order of
 * adding, so later shapes lie on top.
 */
#include "runtime/display/Picture.h"

#include "runtime/display/Canvas.h"

namespace rt {
namespace {
constexpr double kOutlineWidth = 1.5;
constexpr int kEllipseCorners = 48;
}  // namespace

void Bitmap::Paint(Pixels& pixels, const Matrix& toPixels) const {
    // With no scaling and a whole-pixel offset nothing needs resampling, so the pixels are blended
    // directly. The other two matrix terms go untested because `toPixels` only scales and moves.
    if (toPixels.a == 1 && toPixels.d == 1 && toPixels.tx == std::round(toPixels.tx) &&
        toPixels.ty == std::round(toPixels.ty)) {
        return pixels.BlendFrom(m_pixels, {0, 0, Width(), Height()}, static_cast<int>(toPixels.tx),
                                static_cast<int>(toPixels.ty));
    }
    // This method is const, so cairo gets a copy of the pixels to work on.
    Pixels copy = m_pixels;
    const Canvas source(copy, {});
    const Canvas canvas(pixels, toPixels);
    cairo_set_source_surface(canvas, cairo_get_target(source), 0, 0);
    cairo_paint(canvas);
}

std::shared_ptr<Drawing> Drawing::OfRect(const Rect& rect, Color fill) {
    auto drawing = std::make_shared<Drawing>();
    drawing->AddRect(rect, fill);
    return drawing;
}

void Drawing::AddRect(const Rect& rect, Color fill) {
    AddPolygon({{rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}},
               fill);
    // AddPolygon has just cleared the flat colour. Only a lone rectangle fills its bounds with one
    // colour, so any second shape leaves it unset.
    if (m_polygons.size() == 1) m_flatColor = fill;
}

void Drawing::AddEllipse(const Rect& rect, Color fill, Color outline) {
    std::vector<Vec2> corners;
    for (int i = 0; i < kEllipseCorners; ++i) {
        // The corners lie on a circle of diameter 1, 7.5 degrees apart, then stretch to the
        // rectangle: for a width of 80, corner 0 lies 40 from the centre.
        const Vec2 unit = Vec2{0.5, 0}.Rotated(2 * std::numbers::pi * i / kEllipseCorners);
        corners.push_back(rect.Centre() + Vec2{unit.x * rect.width, unit.y * rect.height});
    }
    AddPolygon(std::move(corners), fill, outline);
}

// Needs at least one corner, as the bounds start from the first.
void Drawing::AddPolygon(std::vector<Vec2> corners, Color fill, Color outline) {
    Vec2 low = corners.front(), high = low;
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    m_bounds = m_bounds.United(Rect::Spanning(low, high).Grown(outline.a > 0 ? kOutlineWidth : 0));
    m_polygons.push_back({std::move(corners), fill, outline});
    m_flatColor.reset();
}

bool Drawing::Covers(Vec2 point) const {
    if (!m_bounds.Contains(point)) return false;
    return std::ranges::any_of(m_polygons, [&](const Polygon& polygon) {
        bool left = false, right = false;
        Vec2 previous = polygon.corners.back();
        for (const Vec2 corner : polygon.corners) {
            // Inside a convex shape the point lies on the same side of every edge, whichever way
            // the corners run. A line's two edges run opposite ways and give opposite signs, or
            // both zero, so a line never takes the pointer.
            const double side = Cross(corner - previous, point - previous);
            left |= side < 0;
            right |= side > 0;
            previous = corner;
        }
        return left != right;
    });
}

void Drawing::Paint(Pixels& pixels, const Matrix& toPixels) const {
    const Canvas canvas(pixels, toPixels);
    cairo_set_line_width(canvas, kOutlineWidth);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    for (const Polygon& polygon : m_polygons) {
        for (const Vec2 corner : polygon.corners) cairo_line_to(canvas, corner.x, corner.y);
        cairo_close_path(canvas);
        canvas.SetColor(polygon.fill);
        // The path is kept for the outline; the stroke then clears it, so the next polygon starts
        // afresh.
        cairo_fill_preserve(canvas);
        canvas.SetColor(polygon.outline);
        cairo_stroke(canvas);
    }
}

}  // namespace rt
