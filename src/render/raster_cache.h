#pragma once

#include <functional>
#include <list>
#include <vector>

#include "render/display_list.h"
#include "render/packed_pixels.h"
#include "render/svg_painter.h"
#include "render/workers.h"

namespace vorrand {

/// Some parts of a raster, which do not overlap, in its pixels. The raster's own part is the box
/// around them.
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

    /// Makes sure that all of these are at hand, working on the missing ones side by side.
    void prepare(const std::vector<Raster>& wanted);
    /// Makes just these parts of pictures, side by side, and keeps none of them: for large
    /// pictures that are not ready, of which little is wanted. Only the parts of each sliver are
    /// sure to be filled. Where the whole is kept packed, its bands that the parts cross are
    /// unpacked; otherwise the parts are drawn.
    std::vector<Surface> sketch(const std::vector<Sliver>& slivers);
    /// Draws a raster that is not wanted yet, and keeps it packed.
    void drawAhead(const Raster& raster);
    /// Packs the ready rasters that have not been packed yet, one at a time until `interrupted`
    /// says to stop, so that they can leave without delay when room is wanted.
    void packReady(const std::function<bool()>& interrupted);
    /// Whether the raster is kept, ready or packed.
    bool holds(const Raster& raster) const;
    /// Whether the raster is ready to be used as it is.
    bool ready(const Raster& raster) const;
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
    /// The kept packed whole that a sliver is part of, moved to the front; null if there is none.
    Entry* packedWholeOf(const Raster& sliver);
    /// Adds the jobs that unpack the bands of a packed whole that the parts cross.
    Surface unpackParts(const Entry& whole, const Sliver& sliver, std::vector<Job>& jobs);
    /// Adds the jobs that pack the entry's pixels, which are in `surface`, band by band.
    void pack(Entry& entry, const Surface& surface, std::vector<Job>& jobs);
    void makeRoom(std::size_t entriesInUse);
    void run(const std::vector<Job>& jobs);

    Workers& workers_;
    std::vector<SvgPainter> painters_;  ///< One for each worker.
    std::list<Entry> entries_;          ///< Latest first.
};

}  // namespace vorrand
