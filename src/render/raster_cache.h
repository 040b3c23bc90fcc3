#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "render/display_list.h"
#include "render/packed_pixels.h"
#include "render/recent.h"
#include "render/svg_painter.h"
#include "render/workers.h"

namespace vorrand {

/// A sliver: some parts of a large raster, which do not overlap, in its pixels, made for one frame
/// and not kept. The raster's own part is the box around them.
struct Sliver {
    Raster raster;
    std::vector<Rect> parts;
};

/// Pictures as pixels, at the sizes at which they were shown, in a bounded amount of memory. The
/// latest are ready to use; older ones are kept packed, since unpacking is far quicker than
/// drawing.
class RasterCache {
public:
    explicit RasterCache(Workers& workers) : workers_(workers), painters_(workers.count()) {}

    /// Makes sure that all of `wanted` are at hand, and makes the slivers and keeps none of them:
    /// those are large pictures that are not ready, of which little is wanted.
    /// Works on everything missing side by side, and returns the slivers' images. Only the parts
    /// of each sliver are sure to be filled: where its whole is kept packed, the bands of it that
    /// the parts cross are unpacked; otherwise the parts are drawn.
    std::vector<Surface> prepare(const std::vector<Raster>& wanted,
                                 const std::vector<Sliver>& slivers = {});
    /// Draws a raster that is not wanted yet, and keeps it packed.
    void drawAhead(const Raster& raster);
    /// Counts the rasters that are kept as just used, as those of a screen that came back whole.
    void touch(const std::vector<Raster>& rasters);
    /// Whether the raster is kept, ready or packed.
    bool holds(const Raster& raster) const;
    /// Whether the raster is ready to be used as it is.
    bool ready(const Raster& raster) const;
    /// One of the rasters last prepared. Throws if it is not ready.
    const Surface& operator[](const Raster& raster) const;

private:
    /// One for each band of a raster. The jobs that fill or read them share them with the entry.
    using Bands = std::vector<PackedPixels>;
    struct Entry {
        Raster raster;
        Surface surface;                ///< None while it is only kept packed.
        std::shared_ptr<Bands> packed;  ///< None until it is first made.
    };
    struct Job {
        double cost;  ///< A guess, in pixels drawn: the costliest start first.
        std::function<void(SvgPainter&)> work;
    };

    void fill(Entry& entry, std::vector<Job>& jobs);
    /// The kept packed whole that a sliver is part of, counted as used; null if there is none.
    Entry* packedWholeOf(const Raster& sliver);
    Entry* find(const Raster& raster);
    const Entry* find(const Raster& raster) const;
    /// Adds the jobs that make the slivers, and returns their images.
    std::vector<Surface> makeSlivers(const std::vector<Sliver>& slivers, std::vector<Job>& jobs);
    /// Adds the jobs that unpack the bands of a packed whole that the parts cross.
    Surface unpackParts(const Entry& whole, const Sliver& sliver, std::vector<Job>& jobs);
    /// Evicts what is over the budget, but for `inUse`, and returns the images that leave the
    /// ready ones.
    std::vector<Surface> makeRoom(const std::vector<Raster>& inUse);
    /// Runs the jobs side by side, the costliest first, so that none of them starts last and
    /// keeps the others waiting.
    void run(std::vector<Job> jobs);

    Workers& workers_;
    std::vector<SvgPainter> painters_;  ///< One for each worker.
    RecentList<Entry> entries_;
};

}  // namespace vorrand
