#include "render/renderer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "render/blur.h"
#include "render/frame_plan.h"

namespace vorrand {
namespace {

void setColour(cairo_t* cairo, std::uint32_t colour, double alpha) {
    const auto channel = [colour](int shift) { return (colour >> shift & 0xff) / 255.0; };
    cairo_set_source_rgba(cairo, channel(16), channel(8), channel(0), alpha);
}

cairo_text_extents_t extentsOf(cairo_t* cairo, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.c_str(), &extents);
    return extents;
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

    // The font's figures are as wide as their shapes, and it has no even ones, so that a score
    // would read with gaps. Each figure's shape is centred on a cell as wide as the zero instead,
    // which also keeps a count's figures in their places as it changes.
    constexpr std::string_view figures = "0123456789";
    const double cell = extentsOf(cairo, "0").x_advance;
    struct Piece {
        std::string text;
        double advance;
        double inset;
    };
    std::vector<Piece> pieces;
    double width = 0;
    for (std::size_t at = 0; at < op.text.size();) {
        const bool isFigure = figures.find(op.text[at]) != figures.npos;
        const std::size_t end =
            isFigure ? at + 1 : std::min(op.text.find_first_of(figures, at), op.text.size());
        std::string text = op.text.substr(at, end - at);
        const cairo_text_extents_t own = extentsOf(cairo, text);
        if (isFigure) {
            pieces.push_back({std::move(text), cell, (cell - own.width) / 2 - own.x_bearing});
        } else {
            pieces.push_back({std::move(text), own.x_advance, 0});
        }
        width += pieces.back().advance;
        at = end;
    }
    double x = -op.style.anchor * width;
    for (const Piece& piece : pieces) {
        cairo_move_to(cairo, x + piece.inset, 0);
        cairo_text_path(cairo, piece.text.c_str());
        x += piece.advance;
    }
    cairo_fill(cairo);
}

/// Whether two lists draw the same pictures in the same order, whatever their poses.
bool sameShape(const DisplayList& a, const DisplayList& b) {
    return std::ranges::equal(a, b, [](const DrawOp& x, const DrawOp& y) {
        const auto* p = std::get_if<PictureOp>(&x.what);
        const auto* q = std::get_if<PictureOp>(&y.what);
        return x.what.index() == y.what.index() && (!p || p->raster.picture == q->raster.picture);
    });
}

}  // namespace

Renderer::Renderer(int width, int height) {
    resize(width, height);
}

void Renderer::resize(int width, int height) {
    screen_ = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    image_ = makeSurface(CAIRO_FORMAT_RGB24, screen_);
    shown_.clear();
    screens_.clear();
    spent_.clear();
}

Rect Renderer::draw(const Clip& root) {
    DisplayList list = flatten(root, screen_);
    Damage damage = damageBetween(shown_, list);
    // What was drawn from a stand-in and has come to rest is drawn again, exactly.
    const bool hadStandIns = !drawnFromStandIns_.empty();
    for (const DrawOp& op : drawnFromStandIns_) {
        if (std::ranges::find(list, op) != list.end()) damage.add(op.box);
    }
    drawnFromStandIns_.clear();
    if (damage.empty()) {
        standIns_.clear();
        return {};
    }

    // Most of the screen changes when the view does; the view that comes may have been seen before.
    if (damage.area() > screen_.w * screen_.h / 2 && !sameShape(shown_, list)) {
        standIns_.clear();
        // A screen that came whole and goes whole at the next frame, as one of a page sliding
        // away, would only push out screens worth keeping.
        const bool stood = !std::exchange(cameWhole_, true);
        if (!shown_.empty() && !hadStandIns && stood) screens_.keep(shown_, image_);
        if (const DisplayList* recalled = screens_.recall(list, image_, damage.area() / 2)) {
            std::vector<Raster> shown;
            collectRasters(list, screen_, shown);
            rasters_.touch(shown);
            const Damage left = damageBetween(*recalled, list);
            if (!left.empty()) paintOver(list, left, false);
            shown_ = std::move(list);
            return screen_;
        }
        paintOver(list, damage, false);
    } else {
        cameWhole_ = false;
        paintOver(list, damage, true);
    }
    shown_ = std::move(list);
    return damage.bounds();
}

void Renderer::tidy(const Clip& root, const std::function<bool()>& interrupted) {
    if (!std::exchange(untidy_, false)) return;
    spent_.clear();
    // The screen is kept now, while it stands still, so that leaving it costs nothing.
    if (settled() && !shown_.empty()) screens_.keep(shown_, image_);
    drawAhead(root, interrupted);
    returnFreePages();
}

void Renderer::drawAhead(const Clip& root, const std::function<bool()>& interrupted) {
    // First what the screen shows but was not drawn for it, as when it came back from a kept
    // screen: any change there will want some of it. Then what may come.
    std::vector<Raster> ahead;
    collectRasters(shown_, screen_, ahead);
    std::ranges::move(picturesAhead(root, screen_), std::back_inserter(ahead));
    constexpr std::size_t mostAhead = 4;
    std::size_t drawn = 0;
    for (const Raster& raster : ahead) {
        if (drawn == mostAhead || (interrupted && interrupted())) break;
        // Only what is costly to draw is worth drawing before it is due.
        if (raster.part.w * raster.part.h <= largePicture || rasters_.holds(raster)) continue;
        rasters_.drawAhead(raster);
        ++drawn;
    }
}

Rect Renderer::drawExactly(const Clip& root) {
    Rect changed = draw(root);
    while (!settled()) changed = changed.united(draw(root));
    return changed;
}

void Renderer::paintOver(const DisplayList& list, const Damage& damage, bool mayStandIn) {
    FramePlan plan = planFrame(list, damage, mayStandIn, {shown_, standIns_, sliveredLastFrame_},
                               rasters_, screen_);
    std::ranges::move(plan.standingIn(list), std::back_inserter(drawnFromStandIns_));
    sliveredLastFrame_ = plan.slivered(list);
    standIns_ = std::move(plan.standIns);
    untidy_ = true;
    std::vector<Surface> slivers = rasters_.prepare(plan.wanted, plan.slivers);

    // Bands of the screen are composed side by side.
    const std::vector<Surface> bands = bandsOf(image_);
    workers_.run(bands.size(), [&](std::size_t band, std::size_t) {
        const Context context = makeContext(bands[band]);
        cairo_t* cairo = context.get();
        for (const Rect& box : damage.boxes) cairo_rectangle(cairo, box.x, box.y, box.w, box.h);
        cairo_clip(cairo);
        double left = 0, top = 0, right = 0, bottom = 0;
        cairo_clip_extents(cairo, &left, &top, &right, &bottom);
        const Rect within{left, top, right - left, bottom - top};
        if (within.empty()) return;
        cairo_paint(cairo);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const DrawOp& op = list[i];
            const OpSource& source = plan.sources[i];
            if (source.kind == OpSource::Kind::untouched || !op.box.overlaps(within)) continue;
            if (source.kind == OpSource::Kind::sliver) {
                paint(cairo, op, &slivers[source.sliver]);
            } else if (source.kind == OpSource::Kind::standIn) {
                paint(cairo, op, &rasters_[source.standIn], &source.standIn);
            } else {
                paint(cairo, op);
            }
        }
    });
    cairo_surface_mark_dirty(image_.get());
    giveBackLater(std::move(slivers));
}

void Renderer::giveBackLater(std::vector<Surface> images) {
    // Handing back the pages of a large image that several threads wrote to costs the system a
    // millisecond or more, which would come straight after the picture that the player waits for.
    // So it waits for a still moment, but for what would hold too much memory meanwhile.
    std::ranges::move(images, std::back_inserter(spent_));
    std::size_t bytes = 0;
    for (auto image = spent_.rbegin(); image != spent_.rend(); ++image) {
        bytes += bytesOf(*image);
        if (bytes > budget.spentImages) {
            spent_.erase(spent_.begin(), image.base());
            break;
        }
    }
}

void Renderer::paint(cairo_t* cairo, const DrawOp& op, const Surface* stand,
                     const Raster* from) const {
    cairo_save(cairo);
    cutTo(cairo, op.box);
    if (const auto* picture = std::get_if<PictureOp>(&op.what)) {
        const Surface& source = stand ? *stand : rasters_[picture->raster];
        cairo_translate(cairo, picture->origin.x, picture->origin.y);
        if (from) transform(cairo, picture->raster.linear * from->linear.inverse());
        cairo_set_source_surface(cairo, source.get(), 0, 0);
        if (from) {
            // Smoothing a large picture on every frame would cost what the stand-in saves; a small
            // one, such as a pulsing arrow, may move for as long as it is shown, and stays smooth.
            const bool large = from->part.w * from->part.h > largePicture;
            cairo_pattern_set_filter(cairo_get_source(cairo),
                                     large ? CAIRO_FILTER_FAST : CAIRO_FILTER_BILINEAR);
        }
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
