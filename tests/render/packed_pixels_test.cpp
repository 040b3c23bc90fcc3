#include "render/packed_pixels.h"

#include <gtest/gtest.h>

#include <random>

namespace vorrand {
namespace {

std::uint32_t* pixelsOf(const Surface& surface) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
}

/// Noise at the top, a long flat stretch, rows that each repeat the one above, a gradient, and at
/// the foot a walk by small steps in every channel, across 0 and 255: every kind of run, some far
/// longer than a row.
Surface sample(cairo_format_t format, int width, int height) {
    Surface surface = makeSurface(format, {0, 0, 1.0 * width, 1.0 * height});
    std::uint32_t* pixels = pixelsOf(surface);
    std::mt19937 noise(7);
    std::uint32_t walk = 0x01fe00ff;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = pixels[y * width + x];
            if (y < height / 4) {
                pixel = static_cast<std::uint32_t>(noise());
            } else if (y < height / 2) {
                pixel = 0xff336699;
            } else if (y < 3 * height / 4) {
                pixel = 0x80000000u | static_cast<std::uint32_t>(x * 3);
            } else if (y < 7 * height / 8) {
                pixel = 0xff000000u | static_cast<std::uint32_t>((x + y) / 5 * 0x010203);
            } else {
                for (int channel = 0; channel < 4; ++channel) {
                    const std::uint32_t step = noise() % 4 - 2;
                    const std::uint32_t value = ((walk >> 8 * channel) + step) & 0xff;
                    walk = (walk & ~(0xffu << 8 * channel)) | value << 8 * channel;
                }
                pixel = walk;
            }
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

TEST(PackedPixels, UnpacksToTheSamePixels) {
    for (const cairo_format_t format : {CAIRO_FORMAT_ARGB32, CAIRO_FORMAT_RGB24}) {
        for (const auto& [width, height] : {std::pair{1, 1}, {3, 200}, {257, 64}, {1000, 300}}) {
            SCOPED_TRACE(testing::Message() << format << " " << width << "x" << height);
            const Surface original = sample(format, width, height);
            const PackedPixels packed(original);
            const Surface copy = makeSurface(format, {0, 0, 1.0 * width, 1.0 * height});
            packed.unpack(copy);
            // Without alpha, the top byte means nothing.
            const std::uint32_t mask = format == CAIRO_FORMAT_RGB24 ? 0xffffff : 0xffffffff;
            int wrong = 0;
            for (int i = 0; i < width * height; ++i) {
                wrong += ((pixelsOf(original)[i] ^ pixelsOf(copy)[i]) & mask) != 0;
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(PackedPixels, FlatAreasTakeAlmostNothingAndSlowGradientsAByteAPixel) {
    const Surface flat = makeSurface(CAIRO_FORMAT_RGB24, {0, 0, 1920, 1080});
    std::fill_n(pixelsOf(flat), 1920 * 1080, 0xff204060u);
    EXPECT_LT(PackedPixels(flat).bytes(), 100u);

    // Darker by one step in each channel every other pixel, and the rows shift down by one.
    const Surface sky = makeSurface(CAIRO_FORMAT_RGB24, {0, 0, 1920, 100});
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 1920; ++x) {
            pixelsOf(sky)[y * 1920 + x] =
                0xffc0e0f0u - static_cast<std::uint32_t>((x + y) / 2 % 64) * 0x010101u;
        }
    }
    EXPECT_LT(PackedPixels(sky).bytes(), 1920u * 100 * 11 / 10);
}

}  // namespace
}  // namespace vorrand
