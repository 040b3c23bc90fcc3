#pragma once

#include <cairo.h>

#include <memory>

#include "clips/geometry.h"

namespace vorrand {

using Surface = std::shared_ptr<cairo_surface_t>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A cleared image whose top left pixel has the coordinates of `box`'s corner.
inline Surface makeSurface(cairo_format_t format, const Rect& box) {
    Surface surface(
        cairo_image_surface_create(format, static_cast<int>(box.w), static_cast<int>(box.h)),
        cairo_surface_destroy);
    cairo_surface_set_device_offset(surface.get(), -box.x, -box.y);
    return surface;
}

inline Context makeContext(const Surface& surface) {
    return {cairo_create(surface.get()), cairo_destroy};
}

inline void transform(cairo_t* cairo, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cairo, &matrix);
}

inline void cutTo(cairo_t* cairo, const Rect& box) {
    cairo_rectangle(cairo, box.x, box.y, box.w, box.h);
    cairo_clip(cairo);
}

}  // namespace vorrand
