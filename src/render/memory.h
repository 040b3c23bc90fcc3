#pragma once

#include <cstddef>

namespace vorrand {

/// Every bound on the memory that drawing keeps, in bytes unless said otherwise, as one budget. The
/// figures are set for the ten rooms at 1920 x 1080.
struct MemoryBudget {
    /// From this size an image is large: costly to draw and to smooth, worth drawing ahead, and
    /// given memory of its own (see takePixels).
    std::size_t largeImage = 1 << 20;

    /// The rasters that are ready to draw from: two screens of 1920 x 1080.
    double readyRasters = 16e6;
    /// The rasters that are kept packed: most views of a room.
    double packedRasters = 20e6;
    /// How many rasters are kept at most, ready or packed, however little they take.
    std::size_t rasterCount = 1500;
    /// A large raster that packs to less than this and to less than a 256th of its pixels, as a
    /// plain shade does, is kept packed outside `packedRasters`, while there are few enough.
    double slightlyPacked = 16e3;

    /// The packed screens, all but the latest.
    std::size_t keptScreens = 12'000'000;
    /// The images that are done with and wait for a still moment to be given back.
    std::size_t spentImages = 12'000'000;
    /// The memory of large images that are done with, kept for the next ones.
    std::size_t pooledPixels = 4'500'000;

    /// Parsed markup, for each drawing thread, counted as the markup's size: it takes some twenty
    /// times that once parsed.
    std::size_t parsedMarkup = 55'000;
    /// How many sizes and turns text is drawn at before a drawing thread lets its fonts go.
    std::size_t textPoses = 24;
};

inline constexpr MemoryBudget budget;

/// In pixels: a picture larger than this makes a large image. A smaller one is drawn whole even if
/// little of it is wanted, and kept: it may well be wanted whole soon, as when a strip that slides
/// brings it into view.
constexpr double largePicture = budget.largeImage / 4.0;

/// Whether a new image starts clear, or holds whatever its memory held: for one that is written
/// whole, by workers that each clear or fill their own rows. Clearing touches every page, and the
/// first touch of a fresh page costs more than the clearing; shared out, it no longer holds up the
/// thread that asks for the image.
enum class Pixels { cleared, unset };

/// Memory for the pixels of an image. `bytes` is at least what was asked for.
struct PixelBlock {
    unsigned char* data;
    std::size_t bytes;
};

/// Memory for `bytes` of pixels, or none where Cairo's own does as well: for a small image that
/// starts clear, and when there is none to be had. A large image's memory comes from a pool of
/// those that are done with, or else fresh from the system. The first large image also sets up
/// the process's allocator for the rest of its life.
PixelBlock takePixels(std::size_t bytes, Pixels pixels);
/// Gives back what takePixels gave.
void givePixels(const PixelBlock& block);
/// Gives back to the system the pages that the heaps hold but no longer use.
void returnFreePages();

}  // namespace vorrand
