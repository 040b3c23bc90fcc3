#pragma once

#include <vector>

#include "render/memory.h"

namespace vorrand {

/// A raster that the cache keeps, as eviction sees it.
struct KeptRaster {
    double bytes = 0;        ///< Its pixels, unpacked.
    double packedBytes = 0;  ///< Its bands, packed.
    bool packed = false;     ///< Whether it has been packed yet.
    bool ready = false;      ///< Whether its image is ready to draw from.
    bool inUse = false;      ///< Whether the frame being made wants it: then it stays, and ready.
};

/// What eviction does with a kept raster.
enum class Eviction {
    keep,
    unready,  ///< Lets its ready image go; it stays packed.
    drop,
};

/// Least recently used eviction over the rasters that the cache keeps, latest first: one choice
/// for each. Within `rasterCount` and `packedRasters` the latest are kept, except that a raster
/// that packs to almost nothing does not count against `packedRasters`. Of those kept, the latest
/// stay ready within `readyRasters`, counting those in use whether they are ready yet or not.
/// Rasters in use are never evicted, nor do they make any other raster go before it would anyway.
std::vector<Eviction> evict(const std::vector<KeptRaster>& latestFirst,
                            const MemoryBudget& bounds = budget);

}  // namespace vorrand
