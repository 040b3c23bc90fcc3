#include "render/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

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

TEST(Surface, LargeImagesOfAnySizeHoldAllTheirRows) {
    // Sizes off every page boundary, and more of them at once than are kept for reuse, so that
    // their memory is also handed back. Each is filled with a byte of its own, and all must still
    // hold theirs once all are made: no two may share memory.
    std::vector<std::pair<Surface, unsigned char>> held;
    for (const Rect box : {Rect{0, 0, 1201, 917}, Rect{0, 0, 2000, 1100}, Rect{0, 0, 513, 700},
                           Rect{0, 0, 1920, 1080}, Rect{0, 0, 1201, 917}}) {
        for (const Pixels pixels : {Pixels::cleared, Pixels::unset}) {
            const Surface surface = makeSurface(CAIRO_FORMAT_ARGB32, box, pixels);
            ASSERT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
            auto* data = cairo_image_surface_get_data(surface.get());
            const auto bytes =
                static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                static_cast<std::size_t>(box.h);
            if (pixels == Pixels::cleared) {
                EXPECT_TRUE(
                    std::all_of(data, data + bytes, [](unsigned char b) { return b == 0; }));
            }
            const auto mark = static_cast<unsigned char>(0x10 + held.size());
            std::fill(data, data + bytes, mark);
            held.emplace_back(surface, mark);
        }
    }
    for (const auto& [surface, mark] : held) {
        const auto* data = cairo_image_surface_get_data(surface.get());
        EXPECT_TRUE(std::all_of(data, data + bytesOf(surface),
                                [mark](unsigned char b) { return b == mark; }));
    }
    held.clear();
    const Surface again = makeSurface(CAIRO_FORMAT_ARGB32, {0, 0, 2000, 1100});
    auto* data = cairo_image_surface_get_data(again.get());
    EXPECT_TRUE(std::all_of(data, data + 2000 * 4 * 1100, [](unsigned char b) { return b == 0; }));
}

}  // namespace
}  // namespace vorrand
