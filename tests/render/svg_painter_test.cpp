/*
 * Paints text and a plain square at various scales and reads the serial of the thread's default
 * Pango font map before and after. One painter and one font map serve all the loops, so their
 * order matters: the loops that must leave the serial alone come first, and the last is the one
 * that must change it.
 */
#include "render/svg_painter.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

namespace vorrand {
namespace {

/// Changes whenever this thread's fonts are let go.
unsigned fontSerial() {
    return pango_font_map_get_serial(pango_cairo_font_map_get_default());
}

TEST(SvgPainter, LetsGoOfTheFontsOfTextDrawnAtManySizesOnly) {
    const std::string word =
        R"(<symbol id="word"><text y="30" font-size="20">Vorrand</text></symbol>)";
    const std::string square = R"(<symbol id="square"><rect width="40" height="40"/></symbol>)";
    const Picture text{"word", {0, 0, 100, 40}, {&word}};
    const Picture plain{"square", {0, 0, 40, 40}, {&square}};
    SvgPainter painter;
    const auto paintAt = [&](const Picture& picture, double scale) {
        const Raster raster{&picture, Matrix::scaling(scale, scale), {0, 0, 8, 8}};
        painter.paint(raster, makeSurface(CAIRO_FORMAT_ARGB32, raster.part));
    };

    const unsigned before = fontSerial();
    for (int round = 0; round < 50; ++round) {
        for (int size = 0; size < 5; ++size) paintAt(text, 1 + size / 10.0);
    }
    // Scales from 1 to 10.9, so that counting the sizes of textless pictures too would show here.
    for (int size = 0; size < 100; ++size) paintAt(plain, 1 + size / 10.0);
    EXPECT_EQ(fontSerial(), before) << "a few sizes, over and over, and pictures without text";

    for (int size = 0; size < 100; ++size) paintAt(text, 1 + size / 100.0);
    EXPECT_NE(fontSerial(), before);
}

}  // namespace
}  // namespace vorrand
