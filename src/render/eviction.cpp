#include "render/eviction.h"

namespace vorrand {

std::vector<Eviction> evict(const std::vector<KeptRaster>& latestFirst,
                            const MemoryBudget& bounds) {
    std::vector<Eviction> choices(latestFirst.size(), Eviction::keep);
    std::size_t count = 0;
    double packed = 0;
    double ready = 0;
    for (std::size_t i = 0; i < latestFirst.size(); ++i) {
        const KeptRaster& raster = latestFirst[i];
        if (!raster.inUse && count >= bounds.rasterCount) {
            choices[i] = Eviction::drop;
            continue;
        }
        // A large picture that packs to almost nothing, such as a plain shade over the whole
        // screen, would cost as much as any to draw again. Small pictures pack to little too, but
        // they are many, and would pile up.
        const bool slight = raster.packed && !raster.ready &&
                            raster.packedBytes < bounds.slightlyPacked &&
                            raster.packedBytes < raster.bytes / 256;
        if (!raster.inUse && !slight && packed + raster.packedBytes > bounds.packedRasters) {
            choices[i] = Eviction::drop;
            continue;
        }
        ++count;
        packed += raster.packedBytes;
        if (raster.inUse || raster.ready) ready += raster.bytes;
        // Every ready raster was packed when it was made, so letting its image go loses nothing.
        if (!raster.inUse && raster.ready && ready > bounds.readyRasters) {
            choices[i] = Eviction::unready;
        }
    }
    return choices;
}

}  // namespace vorrand
