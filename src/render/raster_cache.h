#pragma once

#include <functional>
#include <list>
#include <vector>

#include "render/display_list.h"
#include "render/packed_pixels.h"
#include "render/svg_painter.h"
#include "render/workers.h"

namespace vorrand {

/// Pictures as pixels, at the sizes at which they were shown, in a bounded amount of memory. The
/// latest are ready to use; older ones are kept packed, since unpacking is far quicker than
/// drawing.
class RasterCache {
public:
    explicit RasterCache(Workers& workers) : workers_(workers), painters_(workers.count()) {}

    /// Makes sure that all of these are at hand, working on the missing ones side by side.
    void prepare(const std::vector<Raster>& wanted);
    /// Draws just these rasters, side by side, and keeps none of them: for slivers of large
    /// pictures that are not at hand.
    std::vector<Surface> sketch(const std::vector<Raster>& slivers);
    /// Draws a raster that is not wanted yet, and keeps it packed.
    void drawAhead(const Raster& raster);
    /// Whether the raster is kept, ready or packed.
    bool holds(const Raster& raster) const;
    /// One of the rasters last prepared.
    const Surface& operator[](const Raster& raster) const;

private:
    struct Entry {
        Raster raster;
        Surface surface;                   ///< None while it is only kept packed.
        std::vector<PackedPixels> packed;  ///< One for each band, once it has been packed.
    };
    using Job = std::function<void(SvgPainter&)>;

    void fill(Entry& entry, std::vector<Job>& jobs);
    /// Adds the jobs that pack the entry's pixels, which are in `surface`, band by band.
    void pack(Entry& entry, const Surface& surface, std::vector<Job>& jobs);
    void makeRoom(std::size_t entriesInUse);
    void run(const std::vector<Job>& jobs);

    Workers& workers_;
    std::vector<SvgPainter> painters_;  ///< One for each worker.
    std::list<Entry> entries_;          ///< Latest first.
};

}  // namespace vorrand
