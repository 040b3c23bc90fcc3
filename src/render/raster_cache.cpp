#include "render/raster_cache.h"

#include <algorithm>
#include <cmath>

namespace vorrand {
namespace {

constexpr double mostPixels = 22e6;  // 88 MB: ten full screens and what stands on them.
constexpr std::size_t mostEntries = 600;
constexpr double pixelsWorthSharing = 150e3;

struct Band {
    Raster raster;
    Surface rows;
};

/// Rows of `whole` as a surface of their own, which another thread can draw on.
Surface rowsOf(const Surface& whole, const Rect& part, int top, int bottom) {
    const int stride = cairo_image_surface_get_stride(whole.get());
    Surface rows(cairo_image_surface_create_for_data(
                     cairo_image_surface_get_data(whole.get()) + std::ptrdiff_t{top} * stride,
                     CAIRO_FORMAT_ARGB32, static_cast<int>(part.w), bottom - top, stride),
                 cairo_surface_destroy);
    cairo_surface_set_device_offset(rows.get(), -part.x, -part.y - top);
    return rows;
}

}  // namespace

void RasterCache::prepare(const std::vector<Raster>& wanted) {
    std::vector<Band> bands;
    for (const Raster& raster : wanted) {
        if (const auto known = std::ranges::find(entries_, raster, &Entry::raster);
            known != entries_.end()) {
            entries_.splice(entries_.begin(), entries_, known);
            continue;
        }
        const Rect& part = raster.part;
        const Surface surface = makeSurface(CAIRO_FORMAT_ARGB32, part);
        entries_.push_front({raster, surface});
        // A fixed split, so that every machine draws the very same pixels.
        const int count = part.w * part.h < pixelsWorthSharing ? 1 : 4;
        const int height = static_cast<int>(part.h);
        for (int i = 0; i < count; ++i) {
            bands.push_back(
                {raster, rowsOf(surface, part, height * i / count, height * (i + 1) / count)});
        }
        cairo_surface_mark_dirty(surface.get());
    }
    makeRoom(wanted.size());
    workers_.run(bands.size(), [&](std::size_t job, std::size_t worker) {
        painters_[worker].paint(bands[job].raster, bands[job].rows);
    });
}

void RasterCache::makeRoom(std::size_t entriesToKeep) {
    double pixels = 0;
    for (const Entry& entry : entries_) pixels += entry.raster.part.w * entry.raster.part.h;
    while (entries_.size() > entriesToKeep &&
           (pixels > mostPixels || entries_.size() > mostEntries)) {
        pixels -= entries_.back().raster.part.w * entries_.back().raster.part.h;
        entries_.pop_back();
    }
}

const Surface& RasterCache::operator[](const Raster& raster) const {
    return std::ranges::find(entries_, raster, &Entry::raster)->surface;
}

}  // namespace vorrand
