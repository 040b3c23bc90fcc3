/*
 * Checks how rasters are kept and let go, from the bare rule up to the cache. `evict` is given
 * plain descriptions, latest first, and returns one verdict for each in the same order, so its
 * bounds are tested without drawing anything. `RecentList` is tested with integers that serve as
 * their own sizes. The last test takes a real raster from a `Renderer` and follows it through a
 * separate `RasterCache`, from unknown to held to ready.
 */
#include "render/eviction.h"

#include <gtest/gtest.h>

#include "render/raster_cache.h"
#include "render/recent.h"
#include "render/renderer.h"
#include "support/sketch.h"

namespace vorrand {
namespace {

// Small bounds, so that a handful of rasters crosses each of them.
constexpr MemoryBudget bounds{
    .readyRasters = 250, .packedRasters = 100, .rasterCount = 4, .slightlyPacked = 10};

using enum Eviction;

// `ready` and `packed` differ only in the fourth value, so a case can set the same sizes against
// either state.
KeptRaster ready(double bytes, double packedBytes) {
    return {bytes, packedBytes, true, true, false};
}
KeptRaster packed(double bytes, double packedBytes) {
    return {bytes, packedBytes, true, false, false};
}
KeptRaster inUse(KeptRaster raster) {
    raster.inUse = true;
    return raster;
}

// Bounds are summed from the latest on, and what is dropped adds nothing. In the second case 40
// and 40 make 80, the third would make 120 and goes, and the last 10 still fits at 90. In the last
// case the raster in use counts 200 as ready although it was built by `packed`, so 100 more passes
// 250 and the next goes unready.
TEST(Eviction, KeepsTheLatestWithinEachBound) {
    const struct {
        const char* what;
        std::vector<KeptRaster> latestFirst;
        std::vector<Eviction> expected;
    } cases[] = {
        {"within every bound", {ready(100, 40), packed(100, 40)}, {keep, keep}},
        {"the oldest over the packed bound go",
         {packed(100, 40), packed(100, 40), packed(100, 40), packed(100, 10)},
         {keep, keep, drop, keep}},
        {"the oldest ready ones over the ready bound stay packed",
         {ready(100, 10), ready(100, 10), ready(100, 10), ready(100, 10)},
         {keep, keep, unready, unready}},
        {"no more than the count",
         {packed(1, 1), packed(1, 1), packed(1, 1), packed(1, 1), packed(1, 1), packed(1, 1)},
         {keep, keep, keep, keep, drop, drop}},
        {"what is dropped does not count",
         {packed(100, 90), packed(100, 90), packed(1, 1), packed(1, 1), packed(1, 1), packed(1, 1)},
         {keep, drop, keep, keep, keep, drop}},
        {"a large raster that packs to almost nothing is kept over the packed bound",
         {packed(100, 100), packed(5000, 5), packed(100, 5)},
         {keep, keep, drop}},
        {"but not when it is ready, nor beyond the count",
         {packed(100, 96), ready(5000, 5), packed(1, 1), packed(1, 1), packed(1, 1),
          packed(5000, 5)},
         {keep, drop, keep, keep, keep, drop}},
        {"what is in use stays over every bound, and counts as ready",
         {inUse(packed(200, 0)), inUse(packed(200, 0)), inUse(ready(100, 200)), ready(10, 1),
          packed(1, 1), packed(1, 1), packed(1, 1)},
         {keep, keep, keep, drop, drop, drop, drop}},
        {"a ready raster after those in use goes unready",
         {inUse(packed(200, 0)), ready(100, 10), packed(1, 1)},
         {keep, unready, keep}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(evict(c.latestFirst, bounds), c.expected) << c.what;
    }
}

TEST(RecentList, UsingMovesToTheFrontAndTheOldestGoFirst) {
    RecentList<int> list;
    for (const int i : {1, 2, 3, 4}) list.add(i);
    EXPECT_NE(list.use([](int i) { return i == 2; }), nullptr);
    EXPECT_EQ(list.use([](int i) { return i == 9; }), nullptr);
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{2, 4, 3, 1}));
    // 2, 4 and 3 make exactly 9, which is still within the bound; the 1 would make 10.
    list.keepWithin(9, [](int i) { return i; });
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{2, 4, 3}));
    // The latest stays, however large.
    list.keepWithin(1, [](int i) { return i; });
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{2}));
}

TEST(RasterCache, RefusesARasterThatItHasNotMadeReady) {
    Sketch s(R"(<clip class="root"><picture src="disc" x="600" y="337" scale="5"/></clip>)");
    Renderer renderer(1920, 1080);
    renderer.draw(s.root);
    const Raster disc = std::get<PictureOp>(renderer.shown().front().what).raster;
    // Declared before the cache that uses them, so that they outlive it.
    Workers workers;
    RasterCache cache(workers);
    EXPECT_THROW(cache[disc], std::logic_error);
    // Drawing ahead leaves the raster held but not ready, so asking for it still throws, just as
    // for one never seen. Only `prepare` makes it available.
    cache.drawAhead(disc);
    EXPECT_TRUE(cache.holds(disc));
    EXPECT_FALSE(cache.ready(disc));
    EXPECT_THROW(cache[disc], std::logic_error);
    cache.prepare({disc});
    EXPECT_NE(cache[disc], nullptr);
}

}  // namespace
}  // namespace vorrand
