#pragma once

#include <memory>
#include <optional>

#include "runtime/Geometry.h"
#include "runtime/display/Pixels.h"

namespace rt {

/// What a clip shows of its own, below its children: vector art, a drawing, a text or a bitmap.
class Picture {
public:
    virtual ~Picture() = default;

    virtual Rect Bounds() const = 0;
    /// Whether the pointer hits the picture at this point of its own coordinates.
    virtual bool Covers(Vec2 point) const { return Bounds().Contains(point); }
    /// Paints onto transparent pixels. `toPixels` only scales and moves.
    virtual void Paint(Pixels& pixels, const Matrix& toPixels) const = 0;

    /// True when `Paint` may run on another thread.
    virtual bool PaintsAnywhere() const { return false; }
    /// An unseen picture is not drawn, but takes the pointer and works as a mask.
    virtual bool IsUnseen() const { return false; }
    /// Set when the picture is one flat colour all over its bounds.
    virtual std::optional<Color> FlatColor() const { return std::nullopt; }
};

using PictureRef = std::shared_ptr<const Picture>;

/// Pixels that code can change, shown one to a unit with their corner at the origin.
class Bitmap final : public Picture {
public:
    explicit Bitmap(Pixels pixels) : m_pixels(std::move(pixels)) {}

    const Pixels& GetPixels() const { return m_pixels; }
    int Width() const { return m_pixels.width; }
    int Height() const { return m_pixels.height; }
    /// Rises with every change.
    unsigned Version() const { return m_version; }

    void CopyPixels(const Bitmap& source, PixelRect block, int toX, int toY) {
        m_pixels.CopyFrom(source.m_pixels, block, toX, toY);
        ++m_version;
    }

    Rect Bounds() const override { return {0, 0, static_cast<double>(Width()), static_cast<double>(Height())}; }
    void Paint(Pixels& pixels, const Matrix& toPixels) const override;

private:
    Pixels m_pixels;
    unsigned m_version = 0;
};

/// Rectangles, ellipses, polygons and lines made by code. Finish a drawing before it is shown.
class Drawing final : public Picture {
public:
    static std::shared_ptr<Drawing> OfRect(const Rect& rect, Color fill);

    void AddRect(const Rect& rect, Color fill);
    void AddEllipse(const Rect& rect, Color fill, Color outline = kNone);
    /// The corners go round a convex shape.
    void AddPolygon(std::vector<Vec2> corners, Color fill, Color outline = kNone);
    void AddLine(Vec2 from, Vec2 to, Color color) { AddPolygon({from, to}, kNone, color); }
    void MakeUnseen() { m_unseen = true; }

    bool IsUnseen() const override { return m_unseen; }
    Rect Bounds() const override { return m_bounds; }
    bool Covers(Vec2 point) const override;
    void Paint(Pixels& pixels, const Matrix& toPixels) const override;
    std::optional<Color> FlatColor() const override { return m_flatColor; }

private:
    static constexpr Color kNone{0, 0, 0, 0};

    struct Polygon {
        std::vector<Vec2> corners;
        Color fill;
        Color outline;
    };
    std::vector<Polygon> m_polygons;
    Rect m_bounds;
    std::optional<Color> m_flatColor;
    bool m_unseen = false;
};

}  // namespace rt
