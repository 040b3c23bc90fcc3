#include "render/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace vorrand {
namespace {

TEST(Surface, ComesClearedEvenWhereItsMemoryServedAnImageBefore) {
    const Rect box{0, 0, 1000, 1000};
    const auto pixels = [](const Surface& surface) {
        auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
        return std::span(data, 1000 * 1000);
    };
    for (int round = 0; round < 3; ++round) {
        const Surface surface = makeSurface(CAIRO_FORMAT_ARGB32, box);
        ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
        EXPECT_TRUE(std::ranges::all_of(pixels(surface), [](std::uint32_t p) { return p == 0; }));
        std::ranges::fill(pixels(surface), 0xff336699u);
    }
    // A little smaller, so that it may be given a larger block than it asks for.
    const Surface smaller = makeSurface(CAIRO_FORMAT_ARGB32, {0, 0, 990, 960});
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(smaller.get()));
    EXPECT_TRUE(std::all_of(data, data + 990 * 960, [](std::uint32_t p) { return p == 0; }));
}

}  // namespace
}  // namespace vorrand
