#pragma once

#include <cstdint>
#include <vector>

#include "render/surface.h"

namespace vorrand {

/// A surface's pixels in about a tenth of their memory, without loss. In flat shapes and slow
/// gradients nearly every pixel repeats the one to its left or the one above it, and then takes two
/// bits.
class PackedPixels {
public:
    PackedPixels() = default;
    explicit PackedPixels(const Surface& surface);

    /// Onto a surface of the same size.
    void unpack(const Surface& surface) const;
    std::size_t bytes() const { return (origins_.size() + fresh_.size()) * sizeof(std::uint32_t); }

private:
    std::vector<std::uint32_t> origins_;  ///< Where each pixel comes from, sixteen to a word.
    std::vector<std::uint32_t> fresh_;    ///< The pixels that repeat neither neighbour.
};

}  // namespace vorrand
