/*
 * Makes images on blocks from takePixels, or on Cairo's own memory where no block comes, and wipes
 * them in place. A block travels with its image as user data, so the last reference to go hands it
 * to givePixels; strips cut from the image hold no such reference and must not outlive it.
 */
#include "render/surface.h"

#include <cstring>

namespace vorrand {
namespace {

const cairo_user_data_key_t blockKey{};

}  // namespace

Surface makeSurface(cairo_format_t format, const Rect& box, Pixels pixels) {
    const int width = static_cast<int>(box.w);
    const int height = static_cast<int>(box.h);
    const int stride = cairo_format_stride_for_width(format, width);
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    const PixelBlock block = takePixels(bytes, pixels);
    cairo_surface_t* image = nullptr;
    if (!block.data) {
        // Small and cleared, or no memory to be had: then Cairo's own image, which tells of a
        // failure itself.
        image = cairo_image_surface_create(format, width, height);
    } else {
        image = cairo_image_surface_create_for_data(block.data, format, width, height, stride);
        cairo_surface_set_user_data(image, &blockKey, new PixelBlock(block), [](void* given) {
            const auto* block = static_cast<PixelBlock*>(given);
            givePixels(*block);
            delete block;
        });
    }
    Surface surface(image, cairo_surface_destroy);
    // With a box at x = 40, what is drawn at 40 lands in pixel column 0.
    cairo_surface_set_device_offset(surface.get(), -box.x, -box.y);
    return surface;
}

void clear(const Surface& surface) {
    cairo_surface_t* image = surface.get();
    cairo_surface_flush(image);
    // For a strip this covers its own rows only.
    std::memset(cairo_image_surface_get_data(image), 0, bytesOf(surface));
    cairo_surface_mark_dirty(image);
}

}  // namespace vorrand
