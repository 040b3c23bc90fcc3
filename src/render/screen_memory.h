#pragma once

#include "render/display_list.h"
#include "render/memory.h"
#include "render/packed_pixels.h"
#include "render/recent.h"
#include "render/workers.h"

namespace vorrand {

/// Whole screens that were shown before, packed, each with the list that drew it. Going back to a
/// view then costs an unpack and the repainting of what has changed there since, rather than the
/// drawing of every picture in it.
class ScreenMemory {
public:
    /// What the packed screens may take, but for the latest.
    static constexpr std::size_t mostBytes = budget.keptScreens;

    explicit ScreenMemory(Workers& workers) : workers_(workers) {}

    /// Keeps the image, which `list` drew. A kept screen that it differs little from is dropped.
    void keep(const DisplayList& list, const Surface& image);
    /// Puts onto the image the kept screen that is nearest to `wanted`, if what then remains to be
    /// drawn is less than `toBeat`, and returns the list that drew it; otherwise null.
    const DisplayList* recall(const DisplayList& wanted, const Surface& image, double toBeat);
    void clear() { screens_.clear(); }
    /// What the kept screens take.
    std::size_t bytes() const;

private:
    struct Screen {
        DisplayList list;
        std::vector<PackedPixels> bands;
        std::size_t bytes = 0;
    };

    RecentList<Screen> screens_;
    Workers& workers_;
};

/// The area of the box around what differs between two lists.
double differenceBetween(const DisplayList& a, const DisplayList& b);

}  // namespace vorrand
