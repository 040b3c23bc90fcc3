#pragma once

#include <cstdint>
#include <vector>

#include "render/surface.h"

namespace vorrand {

/// A surface's pixels in a fraction of their memory, without loss: a run-length encoding, in which
/// a run repeats the pixel to the left or the one above. In flat shapes nearly every
/// pixel repeats the one to its left or the one above it, and long runs of those take a byte or
/// two. In slow gradients a pixel differs from the one before it by a step or two in each channel,
/// which takes a byte. A screen without alpha keeps three bytes for each other pixel.
class PackedPixels {
public:
    PackedPixels() = default;
    explicit PackedPixels(const Surface& surface);

    /// Onto a surface of the same size and format.
    void unpack(const Surface& surface) const;
    std::size_t bytes() const { return runs_.size() + fresh_.size(); }

private:
    std::vector<std::uint8_t> runs_;   ///< Where each run of pixels comes from, and its length.
    std::vector<std::uint8_t> fresh_;  ///< The pixels that repeat neither neighbour, in order.
};

}  // namespace vorrand
