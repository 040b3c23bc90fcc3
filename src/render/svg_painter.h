#pragma once

#include <memory>

#include "render/display_list.h"
#include "render/recent.h"
#include "render/surface.h"

using RsvgHandle = struct _RsvgHandle;

namespace vorrand {

/// Draws pictures with librsvg, and keeps the latest ones parsed. For one thread only.
class SvgPainter {
public:
    /// Draws as much of the raster as the surface covers, and only within `parts`, in the raster's
    /// pixels, if any are given. Throws if librsvg refuses the picture.
    void paint(const Raster& raster, const Surface& onto, const std::vector<Rect>& parts = {});

private:
    struct Parsed {
        const Picture* picture;
        std::shared_ptr<RsvgHandle> handle;
        std::size_t bytes;
        bool hasText;
    };

    const Parsed& parsedFor(const Picture& picture);
    /// Notes that text is drawn in this pose, and lets the thread's fonts go once it has been drawn
    /// in many.
    void countTextPose(const Matrix& linear);

    RecentList<Parsed> parsed_;
    std::vector<Matrix> textPoses_;  ///< Since the fonts were last let go.
};

}  // namespace vorrand
