#pragma once

#include <cstdint>
#include <filesystem>

#include "render/display_list.h"
#include "render/raster_cache.h"
#include "render/screen_memory.h"

namespace vorrand {

/// Keeps an image of the stage up to date. The window, the playtest tool and the tests all look at
/// this image, so they all see the same pixels.
class Renderer {
public:
    Renderer(int width, int height) { resize(width, height); }

    void resize(int width, int height);
    /// Redraws what has changed since the last call, and returns a box around it: empty if nothing.
    Rect draw(const Clip& root);

    const Rect& screen() const { return screen_; }
    /// What the image shows now.
    const DisplayList& shown() const { return shown_; }
    /// Row y of the image, as 0x..RRGGBB.
    const std::uint32_t* row(int y) const;
    int bytesPerRow() const { return cairo_image_surface_get_stride(image_.get()); }
    bool writePng(const std::filesystem::path& file) const;

private:
    /// Paints the part of the list that falls into `damage`, over what is there.
    void paintOver(const DisplayList& list, const Damage& damage);
    /// `picture` stands in for the raster of a picture's op, if given.
    void paint(cairo_t* cairo, const DrawOp& op, const Surface* picture = nullptr) const;

    Workers workers_;
    RasterCache rasters_{workers_};
    ScreenMemory screens_{workers_};
    Rect screen_;
    Surface image_;
    DisplayList shown_;
};

}  // namespace vorrand
