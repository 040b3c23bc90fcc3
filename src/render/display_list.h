#pragma once

#include <string>
#include <variant>
#include <vector>

#include "clips/clip.h"

namespace vorrand {

struct DrawOp;
/// Everything that is on screen, bottom first, in pixels.
using DisplayList = std::vector<DrawOp>;

/// A picture as the rasterizer sees it. It has no position, so moving a picture costs no redrawing.
struct Raster {
    const Picture* picture;
    Matrix linear;  ///< Scale, skew and rotation.
    Rect part;      ///< The pixels that are wanted, relative to the picture's origin.

    bool operator==(const Raster&) const = default;
    /// The part that holds all of the picture, in this pose.
    Rect whole() const { return linear.apply(picture->bounds).roundedOut(); }
};

struct PictureOp {
    Raster raster;
    Point origin;  ///< On a whole pixel.

    bool operator==(const PictureOp&) const = default;
};

struct TextOp {
    std::string text;
    TextStyle style;
    Matrix matrix;

    bool operator==(const TextOp&) const = default;
};

/// The halo around `sources`, which follow it in the list.
struct GlowOp {
    Glow glow;
    double sigma;  ///< Of the blur, in pixels.
    DisplayList sources;

    bool operator==(const GlowOp&) const = default;
};

struct DrawOp {
    std::variant<PictureOp, TextOp, GlowOp> what;
    Rect box;  ///< No pixel outside it is touched.
    double alpha;

    bool operator==(const DrawOp&) const = default;
};

/// The stage, stretched to fill `screen`.
DisplayList flatten(const Clip& root, const Rect& screen);
/// Pictures that are not on the screen but may well be soon, as they would be drawn there: those of
/// hidden clips, and those that the clips on screen show on their next few frames. Scenes seen
/// through a camera are left out, since those are other views.
std::vector<Raster> picturesAhead(const Clip& root, const Rect& screen);

/// The pixels that differ between two lists, as a few boxes that do not overlap.
struct Damage {
    std::vector<Rect> boxes;

    bool empty() const { return boxes.empty(); }
    double area() const;
    Rect bounds() const;
    bool overlaps(const Rect& box) const;
    void add(Rect box);
};

/// Where two lists differ; empty if they draw the same.
Damage damageBetween(const DisplayList& before, const DisplayList& after);

}  // namespace vorrand
