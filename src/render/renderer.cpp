#include "render/renderer.h"

#include "render/blur.h"

namespace vorrand {
namespace {

void setColour(cairo_t* cairo, std::uint32_t colour, double alpha) {
    const auto channel = [colour](int shift) { return (colour >> shift & 0xff) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
}

void fillText(cairo_t* cairo, const TextOp& op) {
    transform(cairo, op.matrix);
    cairo_select_font_face(cairo, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, op.style.size);
    // Unhinted outlines keep their shape and width at every size, and while they move.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);

    cairo_text_extents_t extents;
    cairo_text_extents(cairo, op.text.c_str(), &extents);
    cairo_move_to(cairo, -op.style.anchor * extents.x_advance, 0);
    cairo_text_path(cairo, op.text.c_str());
    cairo_fill(cairo);
}

void collectRasters(const DisplayList& list, const Rect& within, std::vector<Raster>& rasters) {
    for (const DrawOp& op : list) {
        if (!op.box.overlaps(within)) continue;
        if (const auto* picture = std::get_if<PictureOp>(&op.what)) {
            rasters.push_back(picture->raster);
        } else if (const auto* glow = std::get_if<GlowOp>(&op.what)) {
            collectRasters(glow->sources, op.box, rasters);
        }
    }
}

}  // namespace

void Renderer::resize(int width, int height) {
    screen_ = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    image_ = makeSurface(CAIRO_FORMAT_RGB24, screen_);
    shown_.clear();
}

Rect Renderer::draw(const Clip& root) {
    DisplayList list = flatten(root, screen_);
    const Rect damage = damageBetween(shown_, list);
    if (damage.empty()) return {};

    std::vector<Raster> needed;
    collectRasters(list, damage, needed);
    rasters_.prepare(needed);

    const Context cairo = makeContext(image_);
    cutTo(cairo.get(), damage);
    cairo_paint(cairo.get());
    for (const DrawOp& op : list) {
        if (op.box.overlaps(damage)) paint(cairo.get(), op);
    }
    cairo_surface_flush(image_.get());
    shown_ = std::move(list);
    return damage;
}

void Renderer::paint(cairo_t* cairo, const DrawOp& op) const {
    cairo_save(cairo);
    cutTo(cairo, op.box);
    if (const auto* picture = std::get_if<PictureOp>(&op.what)) {
        cairo_set_source_surface(cairo, rasters_[picture->raster].get(), picture->origin.x,
                                 picture->origin.y);
        cairo_paint_with_alpha(cairo, op.alpha);
    } else if (const auto* text = std::get_if<TextOp>(&op.what)) {
        // By way of a mask, because Cairo smooths an outline differently where a clip cuts it.
        const Surface letters = makeSurface(CAIRO_FORMAT_A8, op.box);
        fillText(makeContext(letters).get(), *text);
        setColour(cairo, text->style.colour, op.alpha);
        cairo_mask_surface(cairo, letters.get(), 0, 0);
    } else {
        const GlowOp& glow = std::get<GlowOp>(op.what);
        const Surface silhouette = makeSurface(CAIRO_FORMAT_A8, op.box);
        for (const DrawOp& source : glow.sources) paint(makeContext(silhouette).get(), source);
        blurAlpha(silhouette, glow.sigma, glow.glow.strength);
        setColour(cairo, glow.glow.colour, op.alpha);
        cairo_mask_surface(cairo, silhouette.get(), 0, 0);
    }
    cairo_restore(cairo);
}

const std::uint32_t* Renderer::row(int y) const {
    const unsigned char* data = cairo_image_surface_get_data(image_.get());
    return reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * bytesPerRow());
}

bool Renderer::writePng(const std::filesystem::path& file) const {
    return cairo_surface_write_to_png(image_.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace vorrand
