/*
 * Moves clips between two poses on the time that now_ refers to. start(), move(), fade() and
 * pulse() first drop the clip's present tween, then queue a new one from its current pose.
 * update() recomputes each pose from the time elapsed, so calling it more or less often does not
 * alter the path.
 */
#include "clips/tweens.h"

#include <algorithm>

namespace vorrand {

double Tweens::Tween::shareAt(Millis time) const {
    Millis elapsed = time - startedAt;
    bool returning = false;
    if (pulsePause) {
        // A pulse alternates runs out and back. With a duration of 400 and a pause of 100, a time
        // of 700 lies 200 into run 1, an odd one, so the clip is returning.
        const Millis run = duration + *pulsePause;
        returning = elapsed / run % 2 == 1;
        elapsed %= run;
    }
    // Capped at 1, which holds the pose during a pause. The factor 1.0 keeps the division from
    // being done in whole numbers.
    const double left = 1 - std::min(1.0, 1.0 * elapsed / duration);
    // Starts fast and slows down: after a quarter of the time the share is 1 - 0.75 * 0.75 =
    // 0.4375.
    const double eased = 1 - left * left;
    return returning ? 1 - eased : eased;
}

void Tweens::start(const Clip& clip, const Pose& to, Millis duration, Completion done) {
    cancel(clip);
    if (duration > 0ms) {
        running_.push_back({clip, clip.pose(), to, now_, duration, std::move(done)});
        return;
    }
    clip.setPose(to);
    if (done) done();
}

void Tweens::move(const Clip& clip, Point to, Millis duration, Completion done) {
    // The other fields stay as they are now, so a move that replaces a fade leaves alpha where the
    // fade had got to.
    Pose pose = clip.pose();
    pose.x = to.x;
    pose.y = to.y;
    start(clip, pose, duration, std::move(done));
}

void Tweens::fade(const Clip& clip, double alpha, Millis duration, Completion done) {
    Pose pose = clip.pose();
    pose.alpha = alpha;
    start(clip, pose, duration, std::move(done));
}

void Tweens::pulse(const Clip& clip, double scale, Millis duration, Millis pause) {
    cancel(clip);
    Pose grown = clip.pose();
    // Sets the scale itself on both axes; it is not multiplied by the present one.
    grown.scaleX = grown.scaleY = scale;
    running_.push_back({clip, clip.pose(), grown, now_, duration, {}, pause});
}

void Tweens::cancel(const Clip& clip) {
    std::erase_if(running_, [&](const Tween& tween) { return tween.clip == clip; });
}

bool Tweens::moving() const {
    return std::ranges::any_of(
        running_, [](const Tween& tween) { return tween.clip.visible() && !tween.clip.removed(); });
}

std::optional<Millis> Tweens::nextEnd() const {
    std::optional<Millis> first;
    for (const Tween& tween : running_) {
        const Millis end = tween.startedAt + tween.duration;
        // Pulses have no end, so they never count here.
        if (!tween.pulsePause && (!first || end < *first)) first = end;
    }
    return first;
}

void Tweens::update() {
    // One completion at a time, since each may start, cancel or orphan other tweens.
    while (true) {
        std::erase_if(running_, [](const Tween& tween) { return tween.clip.removed(); });
        for (const Tween& tween : running_) {
            tween.clip.setPose(blend(tween.from, tween.to, tween.shareAt(now_)));
        }
        const auto over = std::ranges::find_if(running_, [this](const Tween& tween) {
            return !tween.pulsePause && tween.startedAt + tween.duration <= now_;
        });
        if (over == running_.end()) return;
        // Taken out and erased before the call, because `done` may start or cancel tweens and so
        // invalidate the iterator.
        const Completion done = std::move(over->done);
        running_.erase(over);
        if (done) done();
    }
}

}  // namespace vorrand
