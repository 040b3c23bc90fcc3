#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "render/display_list.h"
#include "render/raster_cache.h"
#include "render/screen_memory.h"

namespace vorrand {

/// Keeps an image of the stage up to date. The window, the playtest tool and the tests all look at
/// this image, so they all see the same pixels.
class Renderer {
public:
    Renderer(int width, int height);

    void resize(int width, int height);
    /// Redraws what has changed since the last call, and returns a box around it: empty if nothing.
    Rect draw(const Clip& root);

    /// Whether the last draw was exact. While a picture turns or scales, each frame draws it from
    /// an image of it made before, which is quick but a little rough; a draw once it has stopped
    /// makes it sharp again.
    bool settled() const { return drawnFromStandIns_.empty(); }
    /// Draws, and draws again until nothing stands in for anything: for pictures that are kept or
    /// compared.
    Rect drawExactly(const Clip& root);
    /// Work that can wait until the screen stands still, in four steps: gives back the images done
    /// with since the last time; keeps the screen as it is, so that leaving it later costs nothing;
    /// draws ahead until `interrupted` says that input is waiting; and gives back to the system
    /// the heap pages that drawing has freed, which would otherwise stay with the process,
    /// scattered over its threads' heaps. Quick when there is nothing to do.
    void tidy(const Clip& root, const std::function<bool()>& interrupted = {});

    const Rect& screen() const { return screen_; }
    /// What the image shows now.
    const DisplayList& shown() const { return shown_; }
    /// Row y of the image, as 0x..RRGGBB.
    const std::uint32_t* row(int y) const;
    int bytesPerRow() const { return cairo_image_surface_get_stride(image_.get()); }
    bool writePng(const std::filesystem::path& file) const;

private:
    /// Paints the part of the list that falls into `damage`, over what is there. Pictures that have
    /// moved since the last frame may be drawn from stand-ins.
    void paintOver(const DisplayList& list, const Damage& damage, bool mayStandIn);
    /// Draws ahead, and keeps packed, a few large pictures that the screen shows but that are not
    /// at hand, or that the stage may show soon, one at a time until `interrupted` says so.
    void drawAhead(const Clip& root, const std::function<bool()>& interrupted);
    /// Keeps images that are done with until tidy(), as far as memory allows.
    void giveBackLater(std::vector<Surface> images);
    /// `picture` stands in for the raster of a picture's op, if given; `from` says in which pose
    /// it was drawn, if not in the op's own.
    void paint(cairo_t* cairo, const DrawOp& op, const Surface* picture = nullptr,
               const Raster* from = nullptr) const;

    Workers workers_;
    RasterCache rasters_{workers_};
    ScreenMemory screens_{workers_};
    Rect screen_;
    Surface image_;
    DisplayList shown_;
    std::vector<DrawOp> drawnFromStandIns_;      ///< The ops of `shown_` drawn from stand-ins.
    std::map<const Picture*, Raster> standIns_;  ///< Of the pictures that moved in the last frame.
    std::vector<Raster> sliveredLastFrame_;  ///< The pictures drawn as slivers in the last frame.
    std::vector<Surface> spent_;             ///< Images done with, to be given back in tidy().
    bool untidy_ = false;                    ///< Whether a draw has freed memory since tidy().
    bool cameWhole_ = false;  ///< Whether the last change of the screen changed most of it.
};

}  // namespace vorrand
