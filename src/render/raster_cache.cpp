#include "render/raster_cache.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "render/eviction.h"

namespace vorrand {
namespace {

double bytesOf(const Raster& raster) {
    return 4 * raster.part.w * raster.part.h;
}

/// The pixels that a surface covers, in the coordinates of its device offset.
Rect extentsOf(const Surface& surface) {
    double left = 0, top = 0, right = 0, bottom = 0;
    const Context context = makeContext(surface);
    cairo_clip_extents(context.get(), &left, &top, &right, &bottom);
    return {left, top, right - left, bottom - top};
}

double areaOf(const Rect& box) {
    return box.w * box.h;
}

/// What drawing `pixels` of a raster costs, as pixels drawn. librsvg goes through the whole
/// picture every time, which costs about a quarter of drawing it whole.
double drawingCost(const Raster& raster, double pixels) {
    return areaOf(raster.whole()) / 4 + pixels;
}

/// Unpacking a pixel costs a small part of drawing it.
double unpackingCost(const Rect& band) {
    return areaOf(band) / 16;
}

/// Copies into `onto` the columns of `from` that start at `left`, as many as `onto` is wide.
void copyColumns(const Surface& from, int left, const Surface& onto) {
    const int height = cairo_image_surface_get_height(onto.get());
    const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_width(onto.get())) * 4;
    const int fromStride = cairo_image_surface_get_stride(from.get());
    const int ontoStride = cairo_image_surface_get_stride(onto.get());
    const unsigned char* source = cairo_image_surface_get_data(from.get()) + left * 4;
    unsigned char* target = cairo_image_surface_get_data(onto.get());
    for (int y = 0; y < height; ++y) {
        std::memcpy(target + std::ptrdiff_t{y} * ontoStride,
                    source + std::ptrdiff_t{y} * fromStride, bytes);
    }
}

/// Whether any of the sliver's parts reaches into these rows.
bool crosses(const Sliver& sliver, const Rect& rows) {
    return std::ranges::any_of(sliver.parts, [&](const Rect& part) { return part.overlaps(rows); });
}

}  // namespace

std::vector<Surface> RasterCache::prepare(const std::vector<Raster>& wanted,
                                          const std::vector<Sliver>& slivers) {
    for (const Raster& raster : wanted) {
        if (!entries_.use([&](const Entry& entry) { return entry.raster == raster; })) {
            entries_.add({raster});
        }
    }
    std::vector<Surface> leaving = makeRoom(wanted);

    // Giving back a large image costs a millisecond or so, which the workers spend beside the
    // drawing rather than before it. They do it first, before the new images take memory.
    std::vector<Job> jobs;
    for (Surface& surface : leaving) {
        jobs.push_back({std::numeric_limits<double>::infinity(),
                        [surface = std::move(surface)](SvgPainter&) mutable { surface.reset(); }});
    }
    // The slivers look for packed wholes before any picture is drawn here and packed while
    // they are unpacked.
    std::vector<Job> sliverJobs;
    std::vector<Surface> sliverImages = makeSlivers(slivers, sliverJobs);
    for (const Raster& raster : wanted) {
        Entry& entry = *find(raster);
        if (!entry.surface) fill(entry, jobs);
    }
    std::ranges::move(sliverJobs, std::back_inserter(jobs));
    run(std::move(jobs));
    // The workers wrote behind the back of each image, which Cairo may still take for clear.
    for (const Surface& surface : sliverImages) cairo_surface_mark_dirty(surface.get());
    return sliverImages;
}

void RasterCache::fill(Entry& entry, std::vector<Job>& jobs) {
    // Each band is cleared, or unpacked over, by the worker that fills it. A band drawn afresh is
    // packed there and then, while it is at hand, so that the picture can leave the ready ones at
    // any time without a pause.
    entry.surface = makeSurface(CAIRO_FORMAT_ARGB32, entry.raster.part, Pixels::unset);
    cairo_surface_mark_dirty(entry.surface.get());
    const auto bands = bandsOf(entry.surface);
    const bool drawn = !entry.packed;
    if (drawn) entry.packed = std::make_shared<Bands>(bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Rect rows = extentsOf(bands[i]);
        jobs.push_back({drawn ? drawingCost(entry.raster, areaOf(rows)) : unpackingCost(rows),
                        [raster = entry.raster, packed = entry.packed, i, drawn,
                         band = bands[i]](SvgPainter& painter) {
                            if (drawn) {
                                clear(band);
                                painter.paint(raster, band);
                                (*packed)[i] = PackedPixels(band);
                            } else {
                                (*packed)[i].unpack(band);
                            }
                        }});
    }
}

std::vector<Surface> RasterCache::makeRoom(const std::vector<Raster>& inUse) {
    std::vector<KeptRaster> kept;
    for (const Entry& entry : entries_) {
        double packed = 0;
        if (entry.packed) {
            for (const PackedPixels& band : *entry.packed) packed += double(band.bytes());
        }
        kept.push_back({bytesOf(entry.raster), packed, entry.packed && !entry.packed->empty(),
                        bool(entry.surface),
                        std::ranges::find(inUse, entry.raster) != inUse.end()});
    }
    const std::vector<Eviction> choices = evict(kept);
    std::vector<Surface> leaving;
    auto entry = entries_.begin();
    for (const Eviction choice : choices) {
        if (choice == Eviction::drop) {
            entry = entries_.erase(entry);
            continue;
        }
        if (choice == Eviction::unready) leaving.push_back(std::move(entry->surface));
        ++entry;
    }
    return leaving;
}

void RasterCache::run(std::vector<Job> jobs) {
    std::ranges::stable_sort(jobs, std::ranges::greater{}, &Job::cost);
    workers_.run(jobs.size(),
                 [&](std::size_t job, std::size_t worker) { jobs[job].work(painters_[worker]); });
}

RasterCache::Entry* RasterCache::packedWholeOf(const Raster& sliver) {
    return entries_.use([&](const Entry& entry) {
        return entry.raster.picture == sliver.picture && entry.raster.linear == sliver.linear &&
               entry.packed && !entry.packed->empty() &&
               entry.raster.part.intersected(sliver.part) == sliver.part;
    });
}

Surface RasterCache::unpackParts(const Entry& whole, const Sliver& sliver, std::vector<Job>& jobs) {
    const Rect& part = whole.raster.part;
    const int height = static_cast<int>(part.h);
    const int count = static_cast<int>(whole.packed->size());
    const auto rowsOfBand = [&](int band) {
        return Rect{part.x, part.y + stripTop(height, count, band), part.w,
                    double(stripTop(height, count, band + 1) - stripTop(height, count, band))};
    };
    std::vector<int> bands;
    for (int band = 0; band < count; ++band) {
        const Rect rows = rowsOfBand(band);
        if (crosses(sliver, rows)) {
            bands.push_back(band);
        }
    }
    // One surface over the columns that the parts cross, and the rows from the first band wanted
    // to the last; bands between that are not wanted are never shown, and are left as they come.
    // A band can only be unpacked whole, so each is unpacked aside and its columns copied over:
    // the image that is shown, and given back soon after, is as small as it can be.
    const Rect first = rowsOfBand(bands.front());
    const Rect covered = first.united(rowsOfBand(bands.back()));
    const Rect columns{sliver.raster.part.x, covered.y, sliver.raster.part.w, covered.h};
    Surface surface = makeSurface(CAIRO_FORMAT_ARGB32, columns, Pixels::unset);
    for (const int band : bands) {
        const Rect rows = rowsOfBand(band);
        const int top = static_cast<int>(rows.y - covered.y);
        jobs.push_back(
            {unpackingCost(rows),
             [packed = whole.packed, band, rows, left = static_cast<int>(columns.x - part.x),
              onto = rowsOf(surface, top, top + static_cast<int>(rows.h))](SvgPainter&) {
                 const Surface aside = makeSurface(CAIRO_FORMAT_ARGB32, rows, Pixels::unset);
                 (*packed)[band].unpack(aside);
                 copyColumns(aside, left, onto);
             }});
    }
    return surface;
}

std::vector<Surface> RasterCache::makeSlivers(const std::vector<Sliver>& slivers,
                                              std::vector<Job>& jobs) {
    std::vector<Surface> surfaces;
    for (const Sliver& sliver : slivers) {
        if (const Entry* whole = packedWholeOf(sliver.raster)) {
            surfaces.push_back(unpackParts(*whole, sliver, jobs));
            continue;
        }
        // Rows that no part crosses are never shown, and are left as they come.
        surfaces.push_back(makeSurface(CAIRO_FORMAT_ARGB32, sliver.raster.part, Pixels::unset));
        for (const Surface& band : bandsOf(surfaces.back())) {
            const Rect rows = extentsOf(band);
            if (!crosses(sliver, rows)) continue;
            double wanted = 0;
            for (const Rect& part : sliver.parts) wanted += areaOf(part.intersected(rows));
            jobs.push_back(
                {drawingCost(sliver.raster, wanted), [&sliver, band](SvgPainter& painter) {
                     clear(band);
                     painter.paint(sliver.raster, band, sliver.parts);
                 }});
        }
    }
    return surfaces;
}

void RasterCache::drawAhead(const Raster& raster) {
    prepare({raster});
    find(raster)->surface = {};
}

void RasterCache::touch(const std::vector<Raster>& rasters) {
    for (const Raster& raster : rasters | std::views::reverse) {
        entries_.use([&](const Entry& entry) { return entry.raster == raster; });
    }
}

RasterCache::Entry* RasterCache::find(const Raster& raster) {
    return entries_.find([&](const Entry& entry) { return entry.raster == raster; });
}

const RasterCache::Entry* RasterCache::find(const Raster& raster) const {
    return entries_.find([&](const Entry& entry) { return entry.raster == raster; });
}

bool RasterCache::holds(const Raster& raster) const {
    return find(raster) != nullptr;
}

bool RasterCache::ready(const Raster& raster) const {
    const Entry* known = find(raster);
    return known && known->surface;
}

const Surface& RasterCache::operator[](const Raster& raster) const {
    const Entry* known = find(raster);
    if (!known || !known->surface) {
        throw std::logic_error("a raster is drawn from before it was prepared");
    }
    return known->surface;
}

}  // namespace vorrand
