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
    screens_.clear();
}

Rect Renderer::draw(const Clip& root) {
    DisplayList list = flatten(root, screen_);
    const Damage damage = damageBetween(shown_, list);
    if (damage.empty()) return {};

    // Most of the screen changes when the view does; the view that comes may have been seen before.
    if (damage.area() > screen_.w * screen_.h / 2) {
        if (!shown_.empty()) screens_.keep(shown_, image_);
        if (const DisplayList* recalled = screens_.recall(list, image_, damage.area() / 2)) {
            const Damage left = damageBetween(*recalled, list);
            if (!left.empty()) paintOver(list, left);
            shown_ = std::move(list);
            return screen_;
        }
    }
    paintOver(list, damage);
    shown_ = std::move(list);
    return damage.bounds();
}

void Renderer::paintOver(const DisplayList& list, const Damage& damage) {
    // A large picture that is not at hand and of which little is wanted is drawn in part, not
    // whole: drawing costs about as much as the pixels that it covers.
    std::vector<Raster> needed;
    std::vector<Raster> slivers;
    std::vector<const DrawOp*> sketched;
    for (const DrawOp& op : list) {
        if (!damage.overlaps(op.box)) continue;
        const auto* picture = std::get_if<PictureOp>(&op.what);
        if (!picture) {
            if (const auto* glow = std::get_if<GlowOp>(&op.what)) {
                collectRasters(glow->sources, op.box, needed);
            }
            continue;
        }
        const Raster& raster = picture->raster;
        if (!rasters_.holds(raster)) {
            Rect wanted;
            for (const Rect& box : damage.boxes) wanted = wanted.united(box.intersected(op.box));
            const Rect part{wanted.x - picture->origin.x, wanted.y - picture->origin.y, wanted.w,
                            wanted.h};
            if (4 * part.w * part.h < raster.part.w * raster.part.h) {
                slivers.push_back({raster.picture, raster.linear, part.roundedOut()});
                sketched.push_back(&op);
                continue;
            }
        }
        needed.push_back(raster);
    }
    rasters_.prepare(needed);
    const std::vector<Surface> sketches = rasters_.sketch(slivers);

    const Context cairo = makeContext(image_);
    for (const Rect& box : damage.boxes) cairo_rectangle(cairo.get(), box.x, box.y, box.w, box.h);
    cairo_clip(cairo.get());
    cairo_paint(cairo.get());
    std::size_t next = 0;  // The sketches are in the order of their ops.
    for (const DrawOp& op : list) {
        if (!damage.overlaps(op.box)) continue;
        const bool isSketched = next < sketched.size() && sketched[next] == &op;
        paint(cairo.get(), op, isSketched ? &sketches[next++] : nullptr);
    }
    cairo_surface_flush(image_.get());
}

void Renderer::paint(cairo_t* cairo, const DrawOp& op, const Surface* sketch) const {
    cairo_save(cairo);
    cutTo(cairo, op.box);
    if (const auto* picture = std::get_if<PictureOp>(&op.what)) {
        const Surface& source = sketch ? *sketch : rasters_[picture->raster];
        cairo_set_source_surface(cairo, source.get(), picture->origin.x, picture->origin.y);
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
