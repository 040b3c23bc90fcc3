#include "render/frame_plan.h"

#include <algorithm>
#include <cmath>

namespace vorrand {
namespace {

/// How much the map enlarges in the direction that it enlarges most.
double largestStretch(const Matrix& m) {
    const double sum = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
    const double det = m.a * m.d - m.b * m.c;
    return std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
}

/// The choice for one frame, with what it looks at.
class Planner {
public:
    Planner(const DisplayList& list, const LastFrame& last, const RasterCache& rasters,
            const Rect& screen)
        : list_(list), last_(last), rasters_(rasters), screen_(screen) {}

    /// The op's picture as it stood a frame ago, if it has turned or scaled since; else null.
    const PictureOp* turnedFrom(const DrawOp& op) const {
        // A picture turns or scales when its k-th showing in the list stands in another pose than
        // its k-th showing a frame ago.
        const Raster& wanted = std::get<PictureOp>(op.what).raster;
        const auto samePicture = [&](const DrawOp& other) {
            const auto* picture = std::get_if<PictureOp>(&other.what);
            return picture && picture->raster.picture == wanted.picture;
        };
        auto k = std::count_if(list_.data(), &op, samePicture);
        for (const DrawOp& shown : last_.shown) {
            if (samePicture(shown) && k-- == 0) {
                const PictureOp* before = &std::get<PictureOp>(shown.what);
                return before->raster.linear == wanted.linear ? nullptr : before;
            }
        }
        return nullptr;
    }

    /// A raster at hand that can be drawn in place of the op's while its picture turns or scales.
    std::optional<Raster> standInFor(const DrawOp& op) const {
        const Raster& wanted = std::get<PictureOp>(op.what).raster;
        const PictureOp* before = turnedFrom(op);
        if (!before) return std::nullopt;

        std::vector<Raster> candidates;
        if (const auto known = last_.standIns.find(wanted.picture); known != last_.standIns.end()) {
            candidates.push_back(known->second);
        }
        if (rasters_.holds(before->raster)) candidates.push_back(before->raster);
        for (const Raster& candidate : candidates) {
            if (candidate.linear == wanted.linear) continue;
            // From the candidate's pixels to the wanted ones. Enlarging would blur.
            const Matrix change = wanted.linear * candidate.linear.inverse();
            if (largestStretch(change) > 1.25) continue;
            const Rect reach = change.inverse().apply(wanted.part);
            const bool whole = candidate.part == candidate.whole();
            if (whole || candidate.part.grown(1).intersected(reach) == reach) return candidate;
        }
        return std::nullopt;
    }

    /// The whole of a picture that the screen cuts and that has turned or scaled, if it is no
    /// larger than the screen: to be drawn in place of the op's part.
    std::optional<Raster> wholeWhileTurning(const DrawOp& op) const {
        const Raster& wanted = std::get<PictureOp>(op.what).raster;
        const Rect whole = wanted.whole();
        if (wanted.part == whole || whole.w * whole.h > screen_.w * screen_.h) return std::nullopt;
        if (!turnedFrom(op)) return std::nullopt;
        return Raster{wanted.picture, wanted.linear, whole};
    }

private:
    const DisplayList& list_;
    const LastFrame& last_;
    const RasterCache& rasters_;
    const Rect& screen_;
};

/// The parts of the op's picture that the damage wants, in the picture's pixels.
Sliver sliverOf(const DrawOp& op, const Damage& damage) {
    const auto& picture = std::get<PictureOp>(op.what);
    Sliver sliver{{picture.raster.picture, picture.raster.linear, {}}, {}};
    for (const Rect& box : damage.boxes) {
        const Rect part = box.intersected(op.box);
        if (part.empty()) continue;
        sliver.parts.push_back(
            Rect{part.x - picture.origin.x, part.y - picture.origin.y, part.w, part.h}
                .roundedOut());
        sliver.raster.part = sliver.raster.part.united(sliver.parts.back());
    }
    return sliver;
}

}  // namespace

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

FramePlan planFrame(const DisplayList& list, const Damage& damage, bool mayStandIn,
                    const LastFrame& last, const RasterCache& rasters, const Rect& screen) {
    const Planner planner(list, last, rasters, screen);
    FramePlan plan;
    plan.sources.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawOp& op = list[i];
        OpSource& source = plan.sources[i];
        if (!damage.overlaps(op.box)) continue;
        const auto* picture = std::get_if<PictureOp>(&op.what);
        if (!picture) {
            source.kind = OpSource::Kind::own;
            if (const auto* glow = std::get_if<GlowOp>(&op.what)) {
                collectRasters(glow->sources, op.box, plan.wanted);
            }
            continue;
        }
        const Raster& raster = picture->raster;
        if (rasters.ready(raster)) {
            source.kind = OpSource::Kind::ready;
            plan.wanted.push_back(raster);
            continue;
        }
        const bool held = rasters.holds(raster);
        if (mayStandIn && !held) {
            // Cut by the screen, a picture that turns or grows would want drawing afresh on every
            // frame, since no part drawn before reaches where it turns to. Drawn whole once, it can
            // stand in for itself on the frames that follow. Where the screen cuts it, Cairo
            // smooths its edge a shade differently, so it too is drawn again at rest.
            std::optional<Raster> standIn = planner.standInFor(op);
            if (!standIn) standIn = planner.wholeWhileTurning(op);
            if (standIn) {
                source = {OpSource::Kind::standIn, *standIn};
                plan.wanted.push_back(*standIn);
                plan.standIns.emplace(raster.picture, *standIn);
                continue;
            }
        }
        // A large picture that is not ready and of which little is wanted is made in part, not
        // whole: drawing or unpacking costs about as much as the pixels that it covers. Unpacking
        // costs what the bands of the parts hold, so boxes far apart, such as the bar at the
        // bottom and a detail at the top, cost little. Drawing parts far apart costs nearly what
        // drawing the whole does: librsvg goes through the whole picture each time.
        Sliver sliver = sliverOf(op, damage);
        double wantedArea = sliver.raster.part.w * sliver.raster.part.h;
        if (held) {
            wantedArea = 0;
            for (const Rect& box : damage.boxes) {
                const Rect part = box.intersected(op.box);
                if (!part.empty()) wantedArea += part.w * part.h;
            }
        }
        // A picture wanted in part again, as when it slides into view, is made whole this time.
        const double area = raster.part.w * raster.part.h;
        if (area > largePicture && 4 * wantedArea < area &&
            std::ranges::find(last.slivered, raster) == last.slivered.end()) {
            source = {OpSource::Kind::sliver, {}, plan.slivers.size()};
            plan.slivers.push_back(std::move(sliver));
            continue;
        }
        source.kind = OpSource::Kind::whole;
        plan.wanted.push_back(raster);
    }
    return plan;
}

std::vector<DrawOp> FramePlan::standingIn(const DisplayList& list) const {
    std::vector<DrawOp> ops;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (sources[i].kind == OpSource::Kind::standIn) ops.push_back(list[i]);
    }
    return ops;
}

std::vector<Raster> FramePlan::slivered(const DisplayList& list) const {
    std::vector<Raster> rasters;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (sources[i].kind == OpSource::Kind::sliver) {
            rasters.push_back(std::get<PictureOp>(list[i].what).raster);
        }
    }
    return rasters;
}

}  // namespace vorrand
