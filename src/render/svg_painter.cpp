#include "render/svg_painter.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <stdexcept>

#include "render/memory.h"

namespace vorrand {
namespace {

// Parsed markup takes some twenty times its size in memory, and every drawing thread keeps its own:
// with eight threads, up to some 9 MB, which a long game comes to fill.
// librsvg lays text out with Pango, and each thread's Pango keeps the fonts of every size and turn
// that text was drawn at, over ten kilobytes each with the shapes of their letters: in a long game,
// tens of megabytes, as every frame of a zoom brings a size of its own. They are let go from time
// to time; a size drawn again soon after costs a little more once.

void forgetThisThreadsFonts() {
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    if (PANGO_IS_FC_FONT_MAP(fonts)) pango_fc_font_map_cache_clear(PANGO_FC_FONT_MAP(fonts));
}

std::string documentOf(const Picture& picture) {
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="bold"><defs>)";
    for (const std::string* markup : picture.markup) svg += *markup;
    return svg + "</defs><use href=\"#" + picture.name + "\"/></svg>";
}

[[noreturn]] void fail(const Picture& picture, GError* error) {
    const std::string message =
        "the picture '" + picture.name + "' cannot be drawn: " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

const SvgPainter::Parsed& SvgPainter::parsedFor(const Picture& picture) {
    if (const Parsed* known =
            parsed_.use([&](const Parsed& parsed) { return parsed.picture == &picture; })) {
        return *known;
    }
    const std::string svg = documentOf(picture);
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) fail(picture, error);

    const bool hasText = svg.find("<text") != std::string::npos;
    parsed_.add({&picture, {handle, g_object_unref}, svg.size(), hasText});
    parsed_.keepWithin(double(budget.parsedMarkup), [](const Parsed& kept) { return kept.bytes; });
    return parsed_.front();
}

void SvgPainter::countTextPose(const Matrix& linear) {
    if (std::ranges::find(textPoses_, linear) != textPoses_.end()) return;
    if (textPoses_.size() == budget.textPoses) {
        forgetThisThreadsFonts();
        textPoses_.clear();
    }
    textPoses_.push_back(linear);
}

void SvgPainter::paint(const Raster& raster, const Surface& onto, const std::vector<Rect>& parts) {
    const Context cairo = makeContext(onto);
    if (!parts.empty()) {
        for (const Rect& part : parts) cairo_rectangle(cairo.get(), part.x, part.y, part.w, part.h);
        cairo_clip(cairo.get());
    }
    transform(cairo.get(), raster.linear);
    // The document has no size of its own, so the viewport neither scales nor cuts it.
    const RsvgRectangle viewport{0, 0, 100, 100};
    const Parsed& parsed = parsedFor(*raster.picture);
    if (parsed.hasText) countTextPose(raster.linear);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(parsed.handle.get(), cairo.get(), &viewport, &error)) {
        fail(*raster.picture, error);
    }
}

}  // namespace vorrand
