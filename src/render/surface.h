#pragma once

#include <cairo.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "clips/geometry.h"
#include "render/memory.h"

namespace vorrand {

using Surface = std::shared_ptr<cairo_surface_t>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// An image whose top left pixel has the coordinates of `box`'s corner.
Surface makeSurface(cairo_format_t format, const Rect& box, Pixels pixels = Pixels::cleared);

/// Makes every pixel of the image clear, which must be one of makeSurface's or rows of one.
void clear(const Surface& surface);

/// The bytes that the image's pixels take, rows and the padding at their ends.
inline std::size_t bytesOf(const Surface& surface) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
           static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()));
}

/// Rows `top` to `bottom` of an image, as an image of its own that shares its pixels. It keeps the
/// device offset of the whole, shifted to its own top row.
inline Surface rowsOf(const Surface& whole, int top, int bottom) {
    cairo_surface_t* image = whole.get();
    const int stride = cairo_image_surface_get_stride(image);
    double dx = 0;
    double dy = 0;
    cairo_surface_get_device_offset(image, &dx, &dy);
    Surface rows(cairo_image_surface_create_for_data(
                     cairo_image_surface_get_data(image) + std::ptrdiff_t{top} * stride,
                     cairo_image_surface_get_format(image), cairo_image_surface_get_width(image),
                     bottom - top, stride),
                 cairo_surface_destroy);
    cairo_surface_set_device_offset(rows.get(), dx, dy - top);
    return rows;
}

/// The first row of strip `strip` of `count` strips of an image `height` rows high; strip `count`
/// starts below the image.
constexpr int stripTop(int height, int count, int strip) {
    return height * strip / count;
}

/// `count` horizontal strips of an image, as images of their own that share its pixels.
inline std::vector<Surface> stripsOf(const Surface& whole, int count) {
    const int height = cairo_image_surface_get_height(whole.get());
    std::vector<Surface> strips;
    for (int strip = 0; strip < count; ++strip) {
        strips.push_back(
            rowsOf(whole, stripTop(height, count, strip), stripTop(height, count, strip + 1)));
    }
    return strips;
}

/// How many bands an image of `pixels` is split into, for separate threads to work on side by side.
/// The split does not depend on the machine, so that every machine draws the very same pixels.
constexpr int bandCountFor(double pixels) {
    return pixels < 150e3 ? 1 : pixels < 750e3 ? 4 : 8;
}

/// The bands of an image, as images of their own that share its pixels.
inline std::vector<Surface> bandsOf(const Surface& image) {
    const double pixels = double(cairo_image_surface_get_width(image.get())) *
                          cairo_image_surface_get_height(image.get());
    return stripsOf(image, bandCountFor(pixels));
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
