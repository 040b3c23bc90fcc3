#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "clips/clip.h"
#include "clips/timers.h"
#include "clips/tweens.h"

namespace vorrand {

inline constexpr Rect stageRect{0, 0, 1200, 675};
/// The part of the stage that a room's views fill; the inventory bar has the rest.
inline constexpr Rect sceneRect{0, 0, 1090, 675};
inline constexpr int framesPerSecond = 24;

/// The display tree with its time and its one pointer. Time passes only in advance().
class Stage {
public:
    /// What follows the pointer from a press to the next release, wherever that happens.
    struct Drag {
        std::function<void(Point onStage)> moved;
        std::function<void()> released;
    };

    Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Makes a clip from Director::create() the root, and runs its first frame actions.
    void show(const Clip& root);
    const Clip& root() const { return root_.value(); }

    Millis now() const { return now_; }
    /// Runs, in order, all timers, frames and tween completions that fall into the span.
    void advance(Millis span);
    /// How long nothing will change unless there is input: zero while a tween runs, and none when
    /// nothing is pending at all.
    std::optional<Millis> stillFor() const;
    /// The first moment after `time` at which playing clips advance.
    static Millis nextFrameAfter(Millis time);
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }

    void press(Point at);
    void move(Point to);
    void release(Point at);
    /// The finger has lifted or the mouse has gone, so nothing is hovered over.
    void leave();
    bool showsHandCursor() const;
    /// The topmost area that a press at this point reaches, then its parents up to the root.
    std::vector<Clip> clipsAt(Point at) const;

    /// Reports the pointer until the next release, or until `owner` leaves the display.
    void track(const Clip& owner, Drag drag);
    /// Like track(), and keeps the clip's origin on the pointer.
    void startDrag(const Clip& clip, Drag drag);

private:
    std::vector<Clip> playingClips() const;
    std::optional<Millis> nextEvent() const;
    void playFrame();
    void hover(const std::vector<Clip>& clips);
    bool dragging() const { return dragOwner_ && !dragOwner_->removed(); }

    Millis now_{0};
    Timers timers_;
    Tweens tweens_{now_};
    std::optional<Clip> root_;
    Point pointer_;
    std::vector<Clip> pressed_;
    std::vector<Clip> hovered_;
    std::optional<Clip> dragOwner_;
    Drag drag_;
};

}  // namespace vorrand
