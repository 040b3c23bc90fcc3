/*
 * Turns the vocabulary of a level's plan into closures. Calling one of these functions only copies
 * its arguments into a Step or Condition; the room changes when that closure is later run with a
 * Room and a `self` clip. Paths, conditions and default gestures are therefore resolved at run
 * time, against the room as it then stands. Steps that carry a list pass it back to Room::run,
 * either with the same `self` or with another clip in its place.
 */
#include "rooms/common/steps.h"

#include <algorithm>

namespace vorrand::rooms {
namespace {

// Queues one move at a time and queues itself again until `last` is reached. From frame 2 to 4,
// the first callback shows 3 and queues another; the second releases the blocker, shows 4 and
// ends. A clip already at or past `last` gets a single callback, which puts it on `last`. The room
// is held by reference and must outlive the wait.
void stepOn(Room& room, const Clip& clip, int last) {
    room.director().after(room.variant().animationStep, [&room, clip, last] {
        const int next = std::min(clip.frame() + 1, last);
        // Comes before the move so that a hold taken by the last frame's own action is not undone
        // here. stepTo() arrives without taking a hold, so release() has to accept a clip that has
        // none.
        if (next == last) room.blockers().release(clip);
        clip.gotoAndStop(next);
        if (next < last) stepOn(room, clip, last);
    });
}

}  // namespace

// An empty list holds, as all_of is true of nothing.
Condition allOf(std::vector<Condition> conditions) {
    return [=](const Room& room) {
        return std::ranges::all_of(conditions,
                                   [&](const Condition& each) { return room.has(each); });
    };
}

Condition no(Condition condition) {
    return [=](const Room& room) { return !room.has(condition); };
}

// Both ends count: 3 to 5 tests flags 3, 4 and 5. If `first` is above `last` the list stays empty
// and the condition holds.
Condition allOf(FlagFamily family, int first, int last) {
    std::vector<Condition> flags;
    for (int number = first; number <= last; ++number) flags.push_back(family[number]);
    return allOf(std::move(flags));
}

Condition inView(std::string label) {
    return [=](const Room& room) { return room.view() == label; };
}

Condition onFrame(std::string path, int frame) {
    return [=](const Room& room) { return room.clip()[path].frame() == frame; };
}

// The condition is tested on each run, and whichever branch is chosen keeps the same `self`.
Step when(Condition condition, Steps steps, Steps otherwise) {
    return [=](Room& room, const Clip& self) {
        room.run(room.has(condition) ? steps : otherwise, self);
    };
}

Step inOrder(Steps steps) {
    return within(itself, std::move(steps));
}

Step after(Millis delay, Steps steps) {
    return [=](Room& room, const Clip& self) { room.after(delay, steps, self); };
}

Step within(std::string path, Steps steps) {
    return [=](Room& room, const Clip& self) { room.run(steps, self[path]); };
}

Step inRoom(Steps steps) {
    return [=](Room& room, const Clip&) { room.run(steps); };
}

Step set(Flag flag) {
    return [=](Room& room, const Clip&) { room.set(flag); };
}

Step show(std::string view) {
    return [=](Room& room, const Clip&) { room.show(view); };
}

Step restore(std::string object) {
    return [=](Room& room, const Clip&) { room.restore(object); };
}

Step advert() {
    return [](Room& room, const Clip&) { room.host().interAdFun(); };
}

Step beginExit() {
    return [](Room& room, const Clip&) { room.beginExit(); };
}

Step complete() {
    return [](Room& room, const Clip&) { room.complete(); };
}

Step send(std::string path, int frame) {
    return [=](Room&, const Clip& self) { self[path].gotoAndStop(frame); };
}

Step play(std::string path, int fromFrame) {
    return [=](Room&, const Clip& self) { self[path].gotoAndPlay(fromFrame); };
}

Step stop() {
    return [](Room&, const Clip& self) { self.stop(); };
}

Step hide(std::string path) {
    return [=](Room&, const Clip& self) { self[path].setVisible(false); };
}

Step reveal(std::string path) {
    return [=](Room&, const Clip& self) { self[path].setVisible(true); };
}

Step opaque(std::string path) {
    return [=](Room&, const Clip& self) { self[path].setAlpha(1); };
}

Step frameIf(Condition condition, int frame) {
    return frameIf(std::move(condition), itself, frame);
}

// A false condition leaves the frame alone, so several in a row let the last true one win: with
// frames 2, 3 and 4 listed and only the first two conditions true, the clip ends on 3.
Step frameIf(Condition condition, std::string path, int frame) {
    return when(std::move(condition), {send(std::move(path), frame)});
}

// Only ever hides. When the condition turns false again, something else has to reveal the clip.
Step hiddenIf(Condition condition, std::string path) {
    return when(std::move(condition), {hide(std::move(path))});
}

// The handler runs with the clip that owns the button as `self`, not the button, so paths in
// `steps` start at the owner. This is what lets opensBy() send the owner to a frame through
// `itself`.
Step button(std::string path, Steps steps, std::optional<Gesture> gesture) {
    return [=](Room& room, const Clip& self) {
        self[path].arm(gesture.value_or(room.variant().gesture),
                       [&room, steps, self] { room.run(steps, self); });
    };
}

Step opensBy(std::string path, int frame, std::optional<Gesture> gesture) {
    return button(std::move(path), {send(itself, frame)}, gesture);
}

Step link(std::string path, std::string view, std::optional<Gesture> gesture) {
    return button(std::move(path), {show(std::move(view))}, gesture);
}

Step hotSpots(std::vector<std::string> views, int first) {
    Steps links;
    for (std::string& view : views) {
        // The counter moves on with each view: starting at 11, the first view gets hit11 and the
        // second hit12. The gesture is fixed to press, whatever the variant says.
        links.push_back(link(nth("hit", first++), std::move(view), Gesture::press));
    }
    return inOrder(std::move(links));
}

Step target(std::string path, std::optional<Gesture> gesture) {
    return [=](Room& room, const Clip& self) {
        room.armTarget(self[path], gesture.value_or(room.variant().gesture));
    };
}

Step offer(std::string path) {
    return [=](Room& room, const Clip& self) {
        // The number is read from the clip's name, not from the path, so this also works when the
        // path is `itself`.
        room.offer(self[path], trailingNumber(self[path].name()));
    };
}

Step offer(std::string path, int item, Steps then) {
    return [=](Room& room, const Clip& self) { room.offer(self[path], item, then); };
}

Use useOn(const std::string& stem, int target, int item, Steps then) {
    return {item, nth(stem, target), use[target], std::move(then)};
}

Step give(int item) {
    return [=](Room& room, const Clip&) { room.bar().addstorage(item); };
}

Step takeAway(int item) {
    return [=](Room& room, const Clip&) { room.bar().remove(item); };
}

Step onIcon(int item, Steps steps) {
    return [=](Room& room, const Clip&) { room.run(steps, room.bar().icon(item)); };
}

Step iconLook(int item, int frame) {
    return onIcon(item, {send(itself, frame)});
}

Step closePanel(int item) {
    return [=](Room& room, const Clip&) { room.closePanel(item); };
}

Step block() {
    return [](Room& room, const Clip& self) { room.blockers().hold(self); };
}

Step unblock() {
    return [](Room& room, const Clip& self) { room.blockers().release(self); };
}

// Returns once the first move is queued, so steps listed after it run before the clip has moved.
Step stepTo(int last) {
    return [=](Room& room, const Clip& self) { stepOn(room, self, last); };
}

Step animateTo(int last) {
    // The hold must come first and be taken for the same clip, because stepOn() releases it by
    // that clip.
    return inOrder({block(), stepTo(last)});
}

}  // namespace vorrand::rooms
