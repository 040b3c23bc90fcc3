/*
 * Packs screens band by band on the workers, and unpacks the nearest one onto the image when its
 * list comes close enough to what is wanted. Both ways split by bandsOf, so a kept screen fits
 * only an image of its own size, and clear() must come before a resize. Keeping or recalling a
 * screen moves it to the front, furthest from eviction.
 */
#include "render/screen_memory.h"

#include <algorithm>

namespace vorrand {
double differenceBetween(const DisplayList& a, const DisplayList& b) {
    return damageBetween(a, b).area();
}

void ScreenMemory::keep(const DisplayList& list, const Surface& image) {
    const double screenArea = cairo_image_surface_get_width(image.get()) *
                              static_cast<double>(cairo_image_surface_get_height(image.get()));
    if (screens_.use([&](const Screen& screen) { return screen.list == list; })) return;
    // An earlier state of the same view is of no more use than this one.
    screens_.eraseIf([&](const Screen& screen) {
        // On a screen of 1000 by 800 pixels, a kept one that differs by less than 200000 is
        // dropped.
        return differenceBetween(screen.list, list) < screenArea / 4;
    });

    cairo_surface_flush(image.get());
    const auto bands = bandsOf(image);
    Screen& screen = screens_.add(Screen{list, std::vector<PackedPixels>(bands.size())});
    workers_.run(bands.size(), [&](std::size_t band, std::size_t) {
        screen.bands[band] = PackedPixels(bands[band]);
    });
    for (const PackedPixels& band : screen.bands) screen.bytes += band.bytes();

    screens_.keepWithin(double(mostBytes), [](const Screen& kept) { return kept.bytes; });
}

std::size_t ScreenMemory::bytes() const {
    std::size_t sum = 0;
    for (const Screen& screen : screens_) sum += screen.bytes;
    return sum;
}

const DisplayList* ScreenMemory::recall(const DisplayList& wanted, const Surface& image,
                                        double toBeat) {
    auto best = screens_.end();
    for (auto kept = screens_.begin(); kept != screens_.end(); ++kept) {
        const double left = differenceBetween(kept->list, wanted);
        // Being strict, this leaves a tie with the screen used more recently.
        if (left < toBeat) {
            toBeat = left;
            best = kept;
        }
    }
    if (best == screens_.end()) return nullptr;

    const Screen& recalled = screens_.use(best);
    const auto bands = bandsOf(image);
    workers_.run(bands.size(),
                 [&](std::size_t band, std::size_t) { recalled.bands[band].unpack(bands[band]); });
    cairo_surface_mark_dirty(image.get());
    // Points into the kept screen, so it holds only until that screen is dropped.
    return &recalled.list;
}

}  // namespace vorrand
