#include "render/screen_memory.h"

#include <algorithm>

namespace vorrand {
namespace {

constexpr int bandCount = 8;

}  // namespace

double differenceBetween(const DisplayList& a, const DisplayList& b) {
    return damageBetween(a, b).area();
}

void ScreenMemory::keep(const DisplayList& list, const Surface& image) {
    const double screenArea = cairo_image_surface_get_width(image.get()) *
                              static_cast<double>(cairo_image_surface_get_height(image.get()));
    if (const auto same = std::ranges::find(screens_, list, &Screen::list);
        same != screens_.end()) {
        screens_.splice(screens_.begin(), screens_, same);
        return;
    }
    // An earlier state of the same view is of no more use than this one.
    std::erase_if(screens_, [&](const Screen& screen) {
        return differenceBetween(screen.list, list) < screenArea / 4;
    });

    cairo_surface_flush(image.get());
    Screen& screen = screens_.emplace_front(Screen{list, std::vector<PackedPixels>(bandCount)});
    const auto bands = stripsOf(image, bandCount);
    workers_.run(bands.size(), [&](std::size_t band, std::size_t) {
        screen.bands[band] = PackedPixels(bands[band]);
    });
    for (const PackedPixels& band : screen.bands) screen.bytes += band.bytes();

    std::size_t bytes = 0;
    for (auto kept = screens_.begin(); kept != screens_.end(); ++kept) {
        bytes += kept->bytes;
        if (bytes > mostBytes && kept != screens_.begin()) {
            screens_.erase(kept, screens_.end());
            break;
        }
    }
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
        if (left < toBeat) {
            toBeat = left;
            best = kept;
        }
    }
    if (best == screens_.end()) return nullptr;

    screens_.splice(screens_.begin(), screens_, best);
    const auto bands = stripsOf(image, bandCount);
    workers_.run(bands.size(), [&](std::size_t band, std::size_t) {
        screens_.front().bands[band].unpack(bands[band]);
    });
    cairo_surface_mark_dirty(image.get());
    return &screens_.front().list;
}

}  // namespace vorrand
