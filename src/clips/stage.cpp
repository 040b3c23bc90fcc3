/*
 * Runs the display tree through time and passes pointer input to it. advance() jumps from one
 * pending event to the next, and at each it updates tweens, plays a due frame and runs one timer,
 * in that order. Pointer calls find the clips under the point, set the looks of buttons through
 * hover(), then fire gestures from the topmost clip up to the root. A press is remembered in
 * pressed_ until the release, which decides both the down look and the clicks.
 */
#include "clips/stage.h"

#include <algorithm>
#include <utility>

namespace vorrand {
namespace {

// The frame numbers of a button's looks: 1, 2 and 3.
enum ButtonLook { upLook = 1, overLook, downLook };

bool holds(const std::vector<Clip>& clips, const Clip& clip) {
    return std::ranges::find(clips, clip) != clips.end();
}

void collectPlaying(const Clip& clip, std::vector<Clip>& playing) {
    // Clips of a single frame are left out, or they would keep nextEvent() busy with frames that
    // change nothing.
    if (clip.playing() && clip.frameCount() > 1) playing.push_back(clip);
    for (const Clip& child : clip.children()) collectPlaying(child, playing);
}

// Fills the chain on the way back from the recursion, so the deepest clip comes first. A branch
// without a hit adds nothing.
bool findArea(const Clip& clip, Point inParent, std::vector<Clip>& chain) {
    if (!clip.visible() || !clip.takesPresses()) return false;
    // The window is tested in the parent's coordinates, before the point is mapped into the clip.
    if (const auto window = clip.window(); window && !window->contains(inParent)) return false;
    const Matrix toParent = clip.toParent();
    if (!toParent.invertible()) return false;
    const Point at = toParent.inverse().apply(inParent);

    const auto* area = std::get_if<Area>(&clip.definition().content);
    const auto& children = clip.children();
    // Children go from last to first and before the clip's own area, and the search stops at the
    // first hit, so a clip on top hides its siblings below.
    const bool hit = std::any_of(children.rbegin(), children.rend(),
                                 [&](const Clip& child) { return findArea(child, at, chain); }) ||
                     (area && area->box.contains(at));
    if (hit) chain.push_back(clip);
    return hit;
}

// A missing time counts as later than any other.
std::optional<Millis> earlier(std::optional<Millis> one, std::optional<Millis> other) {
    return one && (!other || *one < *other) ? one : other;
}

}  // namespace

Stage::~Stage() {
    if (root_) root_->remove();
}

void Stage::show(const Clip& root) {
    // Set before the actions run, so that they can already call root().
    root_ = root;
    root.runActions();
}

Millis Stage::nextFrameAfter(Millis time) {
    // Rounds up to the next frame number and converts back to whole milliseconds. From 0 the
    // results are 41, 83 and 125; counting frames instead of adding 41 each time keeps 24 of them
    // in every 1000 ms.
    const auto frame = ((time.count() + 1) * framesPerSecond + 999) / 1000;
    return Millis(frame * 1000 / framesPerSecond);
}

std::vector<Clip> Stage::playingClips() const {
    std::vector<Clip> playing;
    if (root_) collectPlaying(*root_, playing);
    return playing;
}

std::optional<Millis> Stage::nextEvent() const {
    const auto next = earlier(timers_.nextDue(), tweens_.nextEnd());
    return playingClips().empty() ? next : earlier(next, nextFrameAfter(now_));
}

void Stage::advance(Millis span) {
    const Millis end = now_ + span;
    // Looked up anew after each event, since what ran may have started or cancelled others. Events
    // exactly at the end still run.
    for (auto next = nextEvent(); next && *next <= end; next = nextEvent()) {
        // Several events can share a moment. With two timers due at 41, the first pass moves the
        // time on and plays the frame; the second finds *next equal to now_ and must not play it
        // again.
        const bool frameIsDue = *next > now_ && nextFrameAfter(*next - 1ms) == *next;
        now_ = *next;
        tweens_.update();
        if (frameIsDue) playFrame();
        if (timers_.nextDue() == now_) timers_.runNext();
    }
    now_ = end;
    tweens_.update();
}

void Stage::playFrame() {
    std::vector<std::pair<Clip, int>> due;
    for (const Clip& clip : playingClips()) due.emplace_back(clip, clip.frame());
    for (const auto& [clip, frame] : due) {
        // An earlier clip's action may have removed this one, stopped it or sent it elsewhere.
        if (clip.removed() || !clip.playing() || clip.frame() != frame) continue;
        if (clip.holdsItsFrame()) continue;
        // Wraps after the last frame: of 5 frames, 3 leads to 4 and 5 to 1.
        clip.arriveAt(frame % clip.frameCount() + 1);
    }
}

std::optional<Millis> Stage::stillFor() const {
    if (tweens_.moving()) return 0ms;
    const auto next = nextEvent();
    return next ? std::optional(*next - now_) : std::nullopt;
}

std::vector<Clip> Stage::clipsAt(Point at) const {
    std::vector<Clip> chain;
    if (root_ && stageRect.contains(at)) findArea(*root_, at, chain);
    return chain;
}

void Stage::hover(const std::vector<Clip>& clips) {
    for (const Clip& clip : std::exchange(hovered_, clips)) {
        if (clip.definition().isButton && !holds(clips, clip)) clip.gotoAndStop(upLook);
    }
    for (const Clip& clip : clips) {
        // A button shows its down look only if the press began on it; one that the pointer slides
        // onto later shows the over look.
        if (clip.definition().isButton)
            clip.gotoAndStop(holds(pressed_, clip) ? downLook : overLook);
    }
}

void Stage::press(Point at) {
    // A release that never arrived must not leave a drag hanging, with its piece in the air.
    if (dragging()) {
        // With no pressed clips left, the release below fires no click.
        pressed_.clear();
        release(pointer_);
    }
    pointer_ = at;
    // pressed_ is set before hover() reads it. The loop walks a separate copy, which a handler's
    // own pointer calls cannot change.
    const auto clips = pressed_ = clipsAt(at);
    hover(clips);
    for (const Clip& clip : clips) clip.fire(Gesture::press);
}

void Stage::move(Point to) {
    pointer_ = to;
    const auto clips = clipsAt(to);
    hover(clips);
    for (const Clip& clip : clips) clip.fire(Gesture::move);
    // Called through a copy, because the callback may replace drag_ by starting another drag.
    if (const auto moved = drag_.moved; dragging() && moved) moved(to);
}

void Stage::release(Point at) {
    // A release at a new place counts as a move first, so that a drag gets its final position.
    if (at != pointer_) move(at);
    const auto pressed = std::exchange(pressed_, {});
    const auto clips = clipsAt(at);
    hover(clips);
    for (const Clip& clip : clips) clip.fire(Gesture::release);

    // Asked before the owner is reset. The drag is cleared before `released` runs, so that
    // callback can start a new one.
    const bool wasDragging = dragging();
    dragOwner_.reset();
    if (const Drag drag = std::exchange(drag_, {}); wasDragging && drag.released) drag.released();

    for (const Clip& clip : clips) {
        // A click needs the clip under both press and release, and comes after the drag has ended.
        if (holds(pressed, clip)) clip.fire(Gesture::click);
    }
}

void Stage::leave() {
    hover({});
}

bool Stage::showsHandCursor() const {
    return std::ranges::any_of(clipsAt(pointer_), &Clip::handCursor);
}

void Stage::track(const Clip& owner, Drag drag) {
    dragOwner_ = owner;
    drag_ = std::move(drag);
}

void Stage::startDrag(const Clip& clip, Drag drag) {
    const auto follow = [clip](Point onStage) {
        // Worked out at each move, so it holds when the parent itself moves. The clip must have a
        // parent.
        clip.moveTo(clip.parent()->toStage().inverse().apply(onStage));
    };
    follow(pointer_);
    drag.moved = [follow, moved = std::move(drag.moved)](Point onStage) {
        follow(onStage);
        if (moved) moved(onStage);
    };
    track(clip, std::move(drag));
}

}  // namespace vorrand
