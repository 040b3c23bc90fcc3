#include "render/packed_pixels.h"

#include <algorithm>
#include <span>

namespace vorrand {
namespace {

enum Origin : std::uint32_t { above, left, fresh };
constexpr std::size_t pixelsPerWord = 16;

std::size_t widthOf(const Surface& surface) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) / 4;
}

std::span<std::uint32_t> pixelsOf(const Surface& surface) {
    return {
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
        widthOf(surface) * static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()))};
}

}  // namespace

PackedPixels::PackedPixels(const Surface& surface) {
    const auto pixels = pixelsOf(surface);
    const std::size_t width = widthOf(surface);
    origins_.resize((pixels.size() + pixelsPerWord - 1) / pixelsPerWord);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i >= width && pixels[i] == pixels[i - width]) continue;
        const Origin origin = i > 0 && pixels[i] == pixels[i - 1] ? left : fresh;
        origins_[i / pixelsPerWord] |= origin << i % pixelsPerWord * 2;
        if (origin == fresh) fresh_.push_back(pixels[i]);
    }
    fresh_.shrink_to_fit();
}

void PackedPixels::unpack(const Surface& surface) const {
    const auto pixels = pixelsOf(surface);
    const std::size_t width = widthOf(surface);
    auto nextFresh = fresh_.begin();
    std::size_t i = 0;
    for (std::uint32_t word : origins_) {
        const std::size_t end = std::min(i + pixelsPerWord, pixels.size());
        for (; word != 0; word >>= 2, ++i) {
            const std::uint32_t origin = word & 3;
            pixels[i] = origin == fresh ? *nextFresh++ : pixels[i - (origin == left ? 1 : width)];
        }
        for (; i < end; ++i) pixels[i] = pixels[i - width];
    }
}

}  // namespace vorrand
