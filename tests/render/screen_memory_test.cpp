#include "render/screen_memory.h"

#include <gtest/gtest.h>

#include <random>

namespace vorrand {
namespace {

constexpr Rect screen{0, 0, 400, 300};

/// A screen of noise, which hardly packs, so that a few dozen fill the memory.
Surface noise(std::uint32_t seed) {
    Surface image = makeSurface(CAIRO_FORMAT_RGB24, screen);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image.get()));
    std::mt19937 random(seed);
    for (int i = 0; i < 400 * 300; ++i) pixels[i] = static_cast<std::uint32_t>(random());
    cairo_surface_mark_dirty(image.get());
    return image;
}

bool samePixels(const Surface& a, const Surface& b) {
    const auto* p = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a.get()));
    const auto* q = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b.get()));
    for (int i = 0; i < 400 * 300; ++i) {
        if ((p[i] ^ q[i]) & 0xffffff) return false;
    }
    return true;
}

TEST(ScreenMemory, KeepsTheLatestScreensWithinItsBound) {
    // Each list draws a picture of its own over the whole screen, so that no two are one view.
    std::vector<Picture> pictures(60);
    const auto listOf = [&](std::size_t i) {
        return DisplayList{{PictureOp{{&pictures[i], {}, screen}, {}}, screen, 1}};
    };
    Workers workers;
    ScreenMemory memory(workers);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        memory.keep(listOf(i), noise(i));
        EXPECT_LE(memory.bytes(), ScreenMemory::mostBytes + 400 * 300 * 4) << i;
    }
    EXPECT_GT(memory.bytes(), ScreenMemory::mostBytes / 2);

    const Surface back = makeSurface(CAIRO_FORMAT_RGB24, screen);
    for (const std::size_t i : {58, 59}) {
        EXPECT_TRUE(memory.recall(listOf(i), back, 1) != nullptr);
        EXPECT_TRUE(samePixels(back, noise(i))) << i;
    }
    EXPECT_EQ(memory.recall(listOf(0), back, 1), nullptr) << "the oldest should be gone";
}

}  // namespace
}  // namespace vorrand
