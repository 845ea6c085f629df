#include "runtime/content/VectorShape.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "runtime/display/Canvas.h"
#include "runtime/display/Clip.h"

namespace rt {
namespace {

/// The ink map has a cell for each unit, but no more than this along a side.
constexpr double kMaxInkCells = 320;
/// Faint haloes and shadows let the pointer through.
constexpr unsigned kInkAlpha = 48;

/// A parsed document. The library ties each to the thread that made it, and sizes its temporary surfaces by the
/// document, so one is made for each use.
class Document {
public:
    Document(const std::string& elements, const std::string& where, int width, int height, const Matrix& m)
        : m_viewport{0, 0, static_cast<double>(width), static_cast<double>(height)} {
        const std::string text = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><g transform="matrix({} 0 0 {} {} {})">{}</g></svg>)svg",
            width, height, m.a, m.d, m.tx, m.ty, elements);
        GError* error = nullptr;
        m_handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
        if (m_handle) return;
        const std::string message = error->message;
        g_error_free(error);
        throw ContentError(where, message);
    }
    ~Document() { g_object_unref(m_handle); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Rect InkBounds() const {
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(m_handle, "#shape", &m_viewport, &ink, nullptr, nullptr);
        return {ink.x, ink.y, ink.width, ink.height};
    }
    void Paint(Pixels& pixels) const {
        rsvg_handle_render_document(m_handle, Canvas(pixels, {}), &m_viewport, nullptr);
    }

private:
    RsvgRectangle m_viewport;
    RsvgHandle* m_handle;
};

}  // namespace

void VectorShape::Measure() {
    m_bounds = Document(m_elements, m_where, 1, 1, {}).InkBounds();
    if (m_bounds.Empty()) return;
    const double scale = std::min(1.0, kMaxInkCells / std::max(m_bounds.width, m_bounds.height));
    m_toInk = Matrix::Scale(scale, scale) * Matrix::Translation({-m_bounds.x, -m_bounds.y});
    m_inkWidth = static_cast<int>(m_bounds.width * scale) + 2;
    m_inkHeight = static_cast<int>(m_bounds.height * scale) + 2;
}

void VectorShape::LearnInk() const {
    if (m_bounds.Empty()) return;
    std::call_once(m_inkLearnt, [this] {
        Pixels pixels(m_inkWidth, m_inkHeight);
        Paint(pixels, m_toInk);
        m_ink.reserve(pixels.data.size());
        for (const std::uint32_t pixel : pixels.data) m_ink.push_back(pixel >> 24 >= kInkAlpha);
    });
}

bool VectorShape::Covers(Vec2 point) const {
    if (!m_bounds.Contains(point)) return false;
    LearnInk();
    const Vec2 cell = m_toInk.Apply(point);
    return m_ink[static_cast<int>(cell.y) * m_inkWidth + static_cast<int>(cell.x)];
}

void VectorShape::Paint(Pixels& pixels, const Matrix& toPixels) const {
    Document(m_elements, m_where, pixels.width, pixels.height, toPixels).Paint(pixels);
}

}  // namespace rt
