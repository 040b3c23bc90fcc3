/*
 * Walks the clip tree, carrying transform, clipping rectangle and alpha down to each picture and
 * text, and emits draw ops from bottom to top. Given a second list, the same walk also gathers
 * rasters worth preparing: those of hidden clips, of expected clips outside the cut, and of
 * placements due within the next frames. Two flattened lists can then be compared, and the boxes
 * of the ops that differ are collected as damage, kept few and apart.
 */
#include "render/display_list.h"

#include <algorithm>
#include <cmath>

#include "clips/stage.h"

namespace vorrand {
namespace {

struct Outlook {
    Matrix toScreen;
    Rect cut;
    double alpha;
    bool expected = false;  ///< Within an expected clip.
};

Rect shifted(const Rect& box, double x, double y) {
    return {box.x + x, box.y + y, box.w, box.h};
}

/// How many frames past the one shown a look ahead goes.
constexpr int framesAhead = 12;

class Flattener {
public:
    explicit Flattener(const Rect& screen, std::vector<Raster>* ahead = nullptr)
        : screen_(screen), ahead_(ahead) {}

    void add(const Clip& clip, Outlook outlook, DisplayList& list) const {
        if (const auto window = clip.window()) {
            // The window is in the parent's coordinates, so it is mapped before the clip's own
            // transform is multiplied in; after that step it would cut in the wrong place.
            outlook.cut = outlook.cut.intersected(outlook.toScreen.apply(*window).roundedOut());
        }
        outlook.toScreen = outlook.toScreen * clip.toParent();
        // Capped at 1 so that a pose cannot undo a parent's fade: 0.5 times 2 would otherwise give
        // 1.
        outlook.alpha *= std::min(clip.pose().alpha, 1.0);
        outlook.expected = outlook.expected || clip.expected();
        if (outlook.cut.empty() || !outlook.toScreen.invertible()) return;
        if (!clip.visible() || outlook.alpha <= 0) {
            if (ahead_) {
                DisplayList unseen;
                addContent(clip, outlook, unseen);
                keepPictures(unseen);
            }
            return;
        }
        addContent(clip, outlook, list);
        if (ahead_) lookAhead(clip, outlook);
    }

private:
    void addContent(const Clip& clip, const Outlook& outlook, DisplayList& list) const {
        // An index rather than an iterator, because adding the children's ops may reallocate the
        // vector.
        const auto start = std::ssize(list);
        const auto& content = clip.definition().content;
        if (const auto* picture = std::get_if<const Picture*>(&content)) {
            addPicture(**picture, outlook, list);
        } else if (const auto* text = std::get_if<Text>(&content)) {
            addText(clip.text(), text->style, outlook, list);
        }
        for (const Clip& child : clip.children()) add(child, outlook, list);
        if (clip.glow() && std::ssize(list) > start) {
            const DrawOp glow =
                glowAround({list.begin() + start, list.end()}, *clip.glow(), outlook);
            // The glow goes beneath the ops that cast it, which stay in the list as well.
            // `keepPictures` can therefore pass over glows without missing a picture.
            list.insert(list.begin() + start, glow);
        }
    }

    void keepPictures(const DisplayList& list) const {
        for (const DrawOp& op : list) {
            if (const auto* picture = std::get_if<PictureOp>(&op.what)) {
                ahead_->push_back(picture->raster);
            }
        }
    }

    /// The placements that the clip does not show now but will on one of its next frames.
    void lookAhead(const Clip& clip, const Outlook& outlook) const {
        const ClipDefinition& definition = clip.definition();
        const int now = clip.frame();
        for (const Placement& placement : definition.placements) {
            if (placement.shownOn(now) || placement.camera) continue;
            // The search does not wrap round: on frame 20 of 25 it tries 21 to 25. The first frame
            // that shows the placement settles its pose.
            for (int frame = now + 1; frame <= std::min(now + framesAhead, definition.frameCount);
                 ++frame) {
                if (!placement.shownOn(frame)) continue;
                DisplayList unseen;
                addPlacement(placement, frame, outlook, unseen);
                keepPictures(unseen);
                break;
            }
        }
    }

    /// As a clip made from the placement would be drawn on that frame of its parent.
    void addPlacement(const Placement& placement, int frame, Outlook outlook,
                      DisplayList& list) const {
        const ClipDefinition& definition = *placement.definition;
        const Matrix toParent = placement.poseOn(frame).matrix();
        if (definition.window) {
            outlook.cut = outlook.cut.intersected(
                outlook.toScreen.apply(toParent.apply(*definition.window)).roundedOut());
        }
        outlook.toScreen = outlook.toScreen * toParent;
        if (outlook.cut.empty() || !outlook.toScreen.invertible()) return;
        if (const auto* picture = std::get_if<const Picture*>(&definition.content)) {
            addPicture(**picture, outlook, list);
        }
        for (const Placement& child : definition.placements) {
            if (child.shownOn(placement.startFrame) && !child.camera) {
                addPlacement(child, placement.startFrame, outlook, list);
            }
        }
    }

    void addPicture(const Picture& picture, const Outlook& outlook, DisplayList& list) const {
        const Matrix& m = outlook.toScreen;
        // The position is split off and rounded, so that the raster depends only on the linear
        // part. A move from x = 10.4 to 11.2 changes the origin from 10 to 11 and leaves the
        // raster of a picture that fits equal to the old one.
        const Point origin{std::round(m.tx), std::round(m.ty)};
        const Matrix linear{m.a, m.b, m.c, m.d, 0, 0};
        Rect part = Raster{&picture, linear, {}}.whole();
        const Rect box = shifted(part, origin.x, origin.y).intersected(outlook.cut);
        // A picture that fits on the screen is drawn whole, so that it can slide about for free.
        const bool fits = part.w <= screen_.w + 2 && part.h <= screen_.h + 2;
        if (box.empty()) {
            if (ahead_ && outlook.expected && fits) ahead_->push_back({&picture, linear, part});
            return;
        }
        // A picture too large for the screen is wanted only where it shows, in its own
        // coordinates, so its raster changes as it slides.
        if (!fits) part = shifted(box, -origin.x, -origin.y);
        list.push_back({PictureOp{{&picture, linear, part}, origin}, box, outlook.alpha});
    }

    static void addText(const std::string& text, const TextStyle& style, const Outlook& outlook,
                        DisplayList& list) {
        // An estimate made without measuring the font. Ten bytes at size 20 give 220 by 26,
        // starting at x = -110 for an anchor of 0.5. The size counts bytes, so multi-byte
        // characters only widen the box.
        const double widest = 1.1 * style.size * static_cast<double>(text.size());
        const Rect room{-style.anchor * widest, -style.size, widest, 1.3 * style.size};
        const Rect box =
            outlook.toScreen.apply(room.grown(2)).roundedOut().intersected(outlook.cut);
        if (!box.empty())
            list.push_back({TextOp{text, style, outlook.toScreen}, box, outlook.alpha});
    }

    DrawOp glowAround(DisplayList sources, const Glow& glow, const Outlook& outlook) const {
        // n passes of a box blur of width w spread like a Gaussian of variance n w^2 / 12.
        const double sigma = glow.blur * std::sqrt(glow.quality / 12.0) * screen_.w / stageRect.w;
        Rect box;
        for (const DrawOp& source : sources) box = box.united(source.box);
        // The blur is taken to reach three sigma, with two pixels to spare: a sigma of 6 grows the
        // box by 20 on each side.
        box = box.grown(3 * sigma + 2).roundedOut().intersected(outlook.cut);
        return {GlowOp{glow, sigma, std::move(sources)}, box, glow.alpha};
    }

    Rect screen_;
    std::vector<Raster>* ahead_;
};

/// The stage stretched to fill the screen.
Outlook wholeScreen(const Rect& screen) {
    return {Matrix::scaling(screen.w / stageRect.w, screen.h / stageRect.h), screen, 1};
}

}  // namespace

DisplayList flatten(const Clip& root, const Rect& screen) {
    DisplayList list;
    Flattener(screen).add(root, wholeScreen(screen), list);
    return list;
}

std::vector<Raster> picturesAhead(const Clip& root, const Rect& screen) {
    std::vector<Raster> ahead;
    DisplayList shown;
    Flattener(screen, &ahead).add(root, wholeScreen(screen), shown);
    return ahead;
}

// A plain sum is enough because `add` keeps the boxes from overlapping.
double Damage::area() const {
    double sum = 0;
    for (const Rect& box : boxes) sum += box.w * box.h;
    return sum;
}

Rect Damage::bounds() const {
    Rect all;
    for (const Rect& box : boxes) all = all.united(box);
    return all;
}

bool Damage::overlaps(const Rect& box) const {
    return std::ranges::any_of(boxes, [&](const Rect& mine) { return mine.overlaps(box); });
}

// Boxes that touch become one, so that no pixel is drawn twice. Past a handful, the two whose union
// wastes least are merged, since every box costs a pass over the list.
void Damage::add(Rect box) {
    constexpr std::size_t mostBoxes = 8;
    if (box.empty()) return;
    for (auto mine = boxes.begin(); mine != boxes.end();) {
        // Grown by a pixel, so that boxes which only share an edge are joined too.
        if (mine->grown(1).overlaps(box)) {
            box = box.united(*mine);
            boxes.erase(mine);
            // The enlarged box may now touch boxes already passed, so the search starts over. It
            // ends because each merge removes a box.
            mine = boxes.begin();
        } else {
            ++mine;
        }
    }
    boxes.push_back(box);
    if (boxes.size() <= mostBoxes) return;

    const auto waste = [](const Rect& a, const Rect& b) {
        // Two 10 by 10 boxes with a gap of 10 between them waste 300 - 200 = 100.
        const Rect both = a.united(b);
        return both.w * both.h - a.w * a.h - b.w * b.h;
    };
    std::size_t first = 0;
    std::size_t second = 1;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (waste(boxes[i], boxes[j]) < waste(boxes[first], boxes[second])) {
                first = i;
                second = j;
            }
        }
    }
    const Rect merged = boxes[first].united(boxes[second]);
    // `second` is always the larger index, so erasing it first leaves `first` valid.
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(first));
    // The union may touch other boxes, so it goes through `add` again. Nine boxes less two leave
    // seven, so this call cannot pass the limit and merge further.
    add(merged);
}

// Walks both lists in step. What is in one and not, at that depth, in the other is damage.
Damage damageBetween(const DisplayList& before, const DisplayList& after) {
    Damage damage;
    auto unmatched = before.begin();
    const auto skipTo = [&](DisplayList::const_iterator end) {
        for (; unmatched != end; ++unmatched) damage.add(unmatched->box);
    };
    for (const DrawOp& op : after) {
        // Only what is still unmatched is searched, so matches keep their order. From A B C to A C
        // D, finding C damages the skipped B, and D is damaged as new. An op that moved damages
        // both its old box and its new one.
        const auto same = std::find(unmatched, before.end(), op);
        if (same == before.end()) {
            damage.add(op.box);
        } else {
            skipTo(same);
            ++unmatched;
        }
    }
    // Whatever is left of the old list has gone from the screen.
    skipTo(before.end());
    return damage;
}

}  // namespace vorrand
