/*
 * Lets Cairo draw into a `Pixels` block for the lifetime of one object, which converts to
 * `cairo_t*` and so can be passed straight to drawing calls.
 */
#pragma once

#include <cairo.h>

#include "runtime/Geometry.h"
#include "runtime/display/Pixels.h"

namespace rt {

/// A Cairo context that paints into a block of pixels. For the runtime's own pictures only.
class Canvas {
public:
    Canvas(Pixels& pixels, const Matrix& toPixels) {
        // Nothing is copied: the block must outlive the canvas and must not be reallocated
        // meanwhile. Rows follow each other without padding, four bytes a pixel.
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data.data()),
                                                CAIRO_FORMAT_ARGB32, pixels.width, pixels.height, pixels.width * 4);
        m_context = cairo_create(surface);
        // The context holds its own reference, so the surface goes when the context does.
        cairo_surface_destroy(surface);
        const cairo_matrix_t matrix{toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.tx, toPixels.ty};
        cairo_set_matrix(m_context, &matrix);
    }
    ~Canvas() { cairo_destroy(m_context); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    operator cairo_t*() const { return m_context; }  // NOLINT(google-explicit-constructor)
    void SetColor(Color color) const { cairo_set_source_rgba(m_context, color.r, color.g, color.b, color.a); }

private:
    cairo_t* m_context;
};

}  // namespace rt
