#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "clips/clip.h"

namespace vorrand {

/// Moves, fades and scales clips over time. A clip has at most one tween: a new one takes over from
/// where the clip stands, and the old one's completion never runs. Neither does that of a clip that
/// has left the display.
class Tweens {
public:
    using Completion = std::function<void()>;

    explicit Tweens(const Millis& now) : now_(now) {}

    /// With no duration the clip is there, and `done` has run, when the call returns.
    void start(const Clip& clip, const Pose& to, Millis duration, Completion done = {});
    void move(const Clip& clip, Point to, Millis duration, Completion done = {});
    void fade(const Clip& clip, double alpha, Millis duration, Completion done = {});
    /// Grows to `scale` and shrinks back for ever, resting for `pause` after each run.
    void pulse(const Clip& clip, double scale, Millis duration, Millis pause);
    void cancel(const Clip& clip);

    /// Whether any tween changes a clip that is shown.
    bool moving() const;
    std::optional<Millis> nextEnd() const;
    /// Brings every clip to its pose for now, and completes the tweens that are over.
    void update();

private:
    struct Tween {
        Clip clip;
        Pose from;
        Pose to;
        Millis startedAt;
        Millis duration;
        Completion done;
        std::optional<Millis> pulsePause;

        double shareAt(Millis time) const;
    };

    const Millis& now_;
    std::vector<Tween> running_;
};

}  // namespace vorrand
