#include "render/packed_pixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

namespace vorrand {
namespace {

// A run starts with a byte: its origin in the top two bits, and in the others its length less one,
// or `longRun`, after which the length less `longRun` + 1 follows seven bits to a byte. A fresh
// pixel is kept whole; a near one, as in a slow gradient, as a byte that says by how much each of
// its channels differs from the pixel before it.
enum Origin : std::uint8_t { above, left, fresh, near };
constexpr std::uint8_t longRun = 63;

/// The byte of a near pixel: two bits a channel, each the difference plus two, from -2 to 1.
/// Without alpha, the alpha byte means nothing and counts as the same. All four channels are
/// worked out at once, each in its own byte of a word.
inline std::optional<std::uint8_t> nearness(std::uint32_t pixel, std::uint32_t before,
                                            std::size_t kept) {
    constexpr std::uint32_t high = 0x80808080;
    // Each byte the difference of its channel, wrapped, then plus two.
    const std::uint32_t difference =
        ((pixel | high) - (before & ~high)) ^ ((pixel ^ ~before) & high);
    const std::uint32_t biased = ((difference & ~high) + 0x02020202) ^ (difference & high);
    const std::uint32_t far = kept == 3 ? 0x00fcfcfc : 0xfcfcfcfc;
    if (biased & far) return std::nullopt;
    const std::uint32_t code = (biased & 0x3) | (biased >> 6 & 0xc) | (biased >> 12 & 0x30) |
                               (kept == 3 ? 0x80 : biased >> 18 & 0xc0);
    return static_cast<std::uint8_t>(code);
}

/// How many pixels from `from` on, up to `end`, repeat the pixel `back` before each, two at a time.
inline std::size_t repeats(const std::uint32_t* p, std::size_t from, std::size_t end,
                           std::size_t back, std::uint32_t mask) {
    const std::uint64_t both = std::uint64_t{mask} << 32 | mask;
    std::size_t k = from;
    for (; k + 2 <= end; k += 2) {
        std::uint64_t here = 0;
        std::uint64_t there = 0;
        std::memcpy(&here, p + k, sizeof here);
        std::memcpy(&there, p + k - back, sizeof there);
        if (const std::uint64_t differs = (here ^ there) & both) {
            // The pixel at k lies in the low half of the word on a little-endian machine.
            const std::uint64_t first =
                std::endian::native == std::endian::little ? differs & 0xffffffff : differs >> 32;
            return k - from + (first == 0);
        }
    }
    if (k < end && ((p[k] ^ p[k - back]) & mask) == 0) ++k;
    return k - from;
}

/// For each byte of a near pixel, its four steps as bytes, -1 as 0xff.
constexpr std::array<std::uint32_t, 256> stepsOf = [] {
    std::array<std::uint32_t, 256> steps{};
    for (std::uint32_t code = 0; code < 256; ++code) {
        for (int channel = 0; channel < 4; ++channel) {
            const std::uint32_t step = ((code >> (2 * channel) & 3u) - 2u) & 0xffu;
            steps[code] |= step << (8 * channel);
        }
    }
    return steps;
}();

/// Adds the steps channel by channel, each channel wrapping on its own.
std::uint32_t nearTo(std::uint32_t before, std::uint8_t code) {
    const std::uint32_t steps = stepsOf[code];
    constexpr std::uint32_t low = 0x7f7f7f7f;
    return ((before & low) + (steps & low)) ^ ((before ^ steps) & ~low);
}

std::size_t widthOf(const Surface& surface) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) / 4;
}

std::span<std::uint32_t> pixelsOf(const Surface& surface) {
    return {
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
        widthOf(surface) * static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()))};
}

/// Bytes of a pixel that are kept: without alpha, the fourth byte means nothing.
std::size_t keptBytes(const Surface& surface) {
    return cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_RGB24 ? 3 : 4;
}

void addLongRun(std::vector<std::uint8_t>& runs, Origin origin, std::size_t length) {
    runs.push_back(static_cast<std::uint8_t>(origin << 6 | longRun));
    for (length -= longRun + 1; length >= 0x80; length >>= 7) {
        runs.push_back(static_cast<std::uint8_t>(0x80 | (length & 0x7f)));
    }
    runs.push_back(static_cast<std::uint8_t>(length));
}

inline void addRun(std::vector<std::uint8_t>& runs, Origin origin, std::size_t length) {
    if (length <= longRun) {
        runs.push_back(static_cast<std::uint8_t>(origin << 6 | (length - 1)));
    } else {
        addLongRun(runs, origin, length);
    }
}

}  // namespace

PackedPixels::PackedPixels(const Surface& surface) {
    const auto pixels = pixelsOf(surface);
    const std::uint32_t* p = pixels.data();
    const std::size_t count = pixels.size();
    const std::size_t width = widthOf(surface);
    const std::size_t kept = keptBytes(surface);
    const std::uint32_t mask = kept == 3 ? 0xffffff : 0xffffffff;
    const auto same = [&](std::size_t i, std::size_t j) { return ((p[i] ^ p[j]) & mask) == 0; };
    // Room for the worst case, left uninitialised: filling it would cost as much as packing.
    const std::unique_ptr<std::uint8_t[]> freshBytes(new std::uint8_t[count * kept]);
    std::uint8_t* to = freshBytes.get();
    runs_.reserve(count / 8);
    // Runs are taken greedily. A pixel that repeats the one above it ends a run of another kind.
    std::size_t i = 0;
    while (i < count) {
        std::size_t end = i;
        if (i >= width && same(i, i - width)) {
            end = i + 1 + repeats(p, i + 1, count, width, mask);
            addRun(runs_, above, end - i);
        } else if (i > 0 && same(i, i - 1)) {
            do {
                ++end;
            } while (end < count && same(end, end - 1) &&
                     !(end >= width && same(end, end - width)));
            addRun(runs_, left, end - i);
        } else if (const auto first = i > 0 ? nearness(p[i], p[i - 1], kept) : std::nullopt) {
            // A near run goes on over a lone repeat, which would take a byte of its own anyway.
            const auto repeatsFrom = [&](std::size_t k) {
                return k + 1 < count &&
                       ((k >= width && same(k, k - width) && same(k + 1, k + 1 - width)) ||
                        (same(k, k - 1) && same(k + 1, k)));
            };
            *to++ = *first;
            for (++end; end < count && !repeatsFrom(end); ++end) {
                const auto code = nearness(p[end], p[end - 1], kept);
                if (!code) break;
                *to++ = *code;
            }
            addRun(runs_, near, end - i);
        } else {
            do {
                const std::uint32_t pixel = p[end];
                to[0] = static_cast<std::uint8_t>(pixel);
                to[1] = static_cast<std::uint8_t>(pixel >> 8);
                to[2] = static_cast<std::uint8_t>(pixel >> 16);
                if (kept == 4) to[3] = static_cast<std::uint8_t>(pixel >> 24);
                to += kept;
                ++end;
            } while (end < count && !(end >= width && same(end, end - width)) &&
                     !same(end, end - 1) && !nearness(p[end], p[end - 1], kept));
            addRun(runs_, fresh, end - i);
        }
        i = end;
    }
    runs_.shrink_to_fit();
    fresh_.assign(freshBytes.get(), to);
}

void PackedPixels::unpack(const Surface& surface) const {
    const auto pixels = pixelsOf(surface);
    const std::size_t width = widthOf(surface);
    const std::size_t kept = keptBytes(surface);
    // Without alpha, the byte that means nothing is left as Cairo leaves it, at full.
    const std::uint32_t filler = kept == 3 ? 0xff000000 : 0;
    const std::uint8_t* fresh = fresh_.data();
    std::size_t i = 0;
    for (std::size_t r = 0; r < runs_.size();) {
        const std::uint8_t head = runs_[r++];
        std::size_t length = (head & longRun) + 1;
        if ((head & longRun) == longRun) {
            std::size_t extra = 0;
            for (int shift = 0;; shift += 7) {
                const std::uint8_t byte = runs_[r++];
                extra |= std::size_t{byte & 0x7fu} << shift;
                if (!(byte & 0x80)) break;
            }
            length += extra;
        }
        std::uint32_t* out = &pixels[i];
        switch (head >> 6) {
            case above:
                // The row above may overlap the run, when the run is longer than a row.
                if (length <= width) {
                    std::memcpy(out, out - width, length * 4);
                } else {
                    for (std::size_t k = 0; k < length; ++k) out[k] = out[k - width];
                }
                break;
            case left:
                std::fill_n(out, length, out[-1]);
                break;
            case near:
                for (std::size_t k = 0; k < length; ++k) out[k] = nearTo(out[k - 1], *fresh++);
                break;
            default:
                for (std::size_t k = 0; k < length; ++k, fresh += kept) {
                    std::uint32_t pixel = filler | fresh[0] | fresh[1] << 8 | fresh[2] << 16;
                    if (kept == 4) pixel |= std::uint32_t{fresh[3]} << 24;
                    out[k] = pixel;
                }
        }
        i += length;
    }
}

}  // namespace vorrand
