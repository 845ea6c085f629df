#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "runtime/display/Picture.h"

namespace rt {

/// A piece of SVG art, painted anew at whatever scale is asked for.
class VectorShape final : public Picture {
public:
    /// `elements` is what `ArtSheets::Extract` gives.
    VectorShape(std::string elements, std::string where) : m_elements(std::move(elements)), m_where(std::move(where)) {}

    /// Works out the bounds. Must run once before anything else; may run on any thread.
    void Measure();
    /// Works out where the ink is, for `Covers`, unless another thread has; one that is at it is waited for. It is
    /// most of the work of a new shape, so it can be left until a hit test asks or a thread has time. May run on any
    /// thread.
    void LearnInk() const;

    Rect Bounds() const override { return m_bounds; }
    bool Covers(Vec2 point) const override;
    void Paint(Pixels& pixels, const Matrix& toPixels) const override;
    bool PaintsAnywhere() const override { return true; }

private:
    std::string m_elements;
    std::string m_where;
    Rect m_bounds;
    Matrix m_toInk;
    int m_inkWidth = 0, m_inkHeight = 0;
    mutable std::once_flag m_inkLearnt;
    mutable std::vector<bool> m_ink;
};

}  // namespace rt
