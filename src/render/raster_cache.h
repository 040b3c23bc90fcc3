#pragma once

#include <list>
#include <vector>

#include "render/display_list.h"
#include "render/surface.h"
#include "render/svg_painter.h"
#include "render/workers.h"

namespace vorrand {

/// Pictures as pixels, at the sizes at which they were last shown, in a bounded amount of memory.
class RasterCache {
public:
    explicit RasterCache(Workers& workers) : workers_(workers), painters_(workers.count()) {}

    /// Makes sure that all of these are at hand, drawing the missing ones side by side.
    void prepare(const std::vector<Raster>& wanted);
    /// One of the rasters last prepared.
    const Surface& operator[](const Raster& raster) const;

private:
    struct Entry {
        Raster raster;
        Surface surface;
    };

    void makeRoom(std::size_t entriesToKeep);

    Workers& workers_;
    std::vector<SvgPainter> painters_;  ///< One for each worker.
    std::list<Entry> entries_;          ///< Latest first.
};

}  // namespace vorrand
