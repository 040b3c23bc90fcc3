#pragma once

#include <map>
#include <vector>

#include "render/display_list.h"
#include "render/memory.h"
#include "render/raster_cache.h"

namespace vorrand {

/// Where the pixels of one op of a frame come from.
struct OpSource {
    enum class Kind {
        untouched,  ///< Outside the damage: not drawn this frame.
        own,        ///< Text or a glow, drawn by its own means.
        ready,      ///< A picture whose raster is ready in the cache.
        whole,      ///< A picture whose raster is made whole for this frame, and kept.
        standIn,    ///< A picture drawn from another raster of it at hand, in a nearby pose.
        sliver,     ///< A large picture of which only the damaged parts are made, and not kept.
    };
    Kind kind = Kind::untouched;
    Raster standIn{};        ///< For `standIn`: the raster that is drawn in place of the op's.
    std::size_t sliver = 0;  ///< For `sliver`: its index in `FramePlan::slivers`.
};

/// What the last frame left that the next one's choices depend on.
struct LastFrame {
    const DisplayList& shown;
    /// The stand-ins of the pictures that moved in it, by picture.
    const std::map<const Picture*, Raster>& standIns;
    /// The rasters of the pictures that were drawn as slivers in it.
    const std::vector<Raster>& slivered;
};

/// How one frame is drawn: one source for each op of the list, and what the cache is asked for.
struct FramePlan {
    std::vector<OpSource> sources;  ///< In the order of the list.
    /// To be at hand before drawing, in the order in which they come: that order is their recency.
    std::vector<Raster> wanted;
    std::vector<Sliver> slivers;
    std::map<const Picture*, Raster> standIns;  ///< Of the pictures that move in this frame.

    /// The ops drawn from stand-ins, which are drawn again exactly once they come to rest.
    std::vector<DrawOp> standingIn(const DisplayList& list) const;
    /// The rasters of the ops drawn as slivers.
    std::vector<Raster> slivered(const DisplayList& list) const;
};

/// Chooses where each op of `list` that falls into `damage` is drawn from. Pictures that have
/// turned or scaled since the last frame may be drawn from stand-ins, if `mayStandIn`. Changes
/// nothing: it only asks the cache what it holds.
FramePlan planFrame(const DisplayList& list, const Damage& damage, bool mayStandIn,
                    const LastFrame& last, const RasterCache& rasters, const Rect& screen);

/// The rasters of the pictures in `list`, glows' sources included, that are drawn within `within`.
void collectRasters(const DisplayList& list, const Rect& within, std::vector<Raster>& rasters);

}  // namespace vorrand
