/*
 * Approximates a Gaussian blur by repeated box blurs, each kept cheap by a running sum.
 * `blurAlpha` copies the mask's bytes into floats without the stride padding, blurs them and
 * writes them back, between the flush and the dirty mark that Cairo requires around direct pixel
 * access.
 */
#include "render/blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorrand {
namespace {

/// A box blur along each row. The result is transposed, so that calling it twice blurs both ways.
std::vector<float> blurRowsAndTurn(const std::vector<float>& in, int width, int height,
                                   int radius) {
    std::vector<float> out(in.size());
    const float weight = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const float* row = &in[static_cast<std::size_t>(y * width)];
        float sum = 0;
        // Starting at `-radius` fills the sum before the first write. With radius 1, x = 2 adds
        // `row[3]` and drops `row[0]`. Values beyond the ends count as zero, so shapes fade at the
        // border.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x - radius > 0) sum -= row[x - radius - 1];
            if (x >= 0) out[static_cast<std::size_t>(x * height + y)] = sum * weight;
        }
    }
    return out;
}

}  // namespace

void blurAlpha(const Surface& mask, double sigma, double strength) {
    cairo_surface_flush(mask.get());
    unsigned char* data = cairo_image_surface_get_data(mask.get());
    const int width = cairo_image_surface_get_width(mask.get());
    const int height = cairo_image_surface_get_height(mask.get());
    const int stride = cairo_image_surface_get_stride(mask.get());

    std::vector<float> values;
    for (int y = 0; y < height; ++y) {
        values.insert(values.end(), data + y * stride, data + y * stride + width);
    }
    // Two boxes of this width have the Gaussian's variance, and look round enough.
    const int radius = std::max(1, static_cast<int>(std::lround(sigma * std::sqrt(1.5) - 0.5)));
    for (int pass = 0; pass < 2; ++pass) {
        values =
            blurRowsAndTurn(blurRowsAndTurn(values, width, height, radius), height, width, radius);
    }
    auto value = values.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A strength above 1 can push a value past a byte, so it is clamped before the cast:
            // 200 at strength 2 becomes 255.
            data[y * stride + x] =
                static_cast<unsigned char>(std::clamp(*value++ * strength, 0.0, 255.0));
        }
    }
    cairo_surface_mark_dirty(mask.get());
}

}  // namespace vorrand
