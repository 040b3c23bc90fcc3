// The words that a level's plan is written in. A path names a clip from the step's `self` down, and
// must exist; `itself` names `self`. What only one level does is a lambda in that level's file.
#pragma once

#include "rooms/common/room.h"

namespace vorrand::rooms {

inline const std::string itself;

/// The name of one of a numbered family: `nth("hit", 3)` is "hit3".
inline std::string nth(const std::string& stem, int number) {
    return stem + std::to_string(number);
}

// Conditions.
Condition allOf(std::vector<Condition> conditions);
Condition no(Condition condition);
/// Every flag of the family from `first` to `last`.
Condition allOf(FlagFamily family, int first, int last);
Condition inView(std::string label);
/// The clip at a path from the room's own clip shows that frame.
Condition onFrame(std::string path, int frame);

// Order and time.
Step when(Condition condition, Steps steps, Steps otherwise = {});
Step inOrder(Steps steps);
Step after(Millis delay, Steps steps);
/// Runs the steps with the clip at `path` as their `self`.
Step within(std::string path, Steps steps);
/// Runs the steps with the room's own clip as their `self`.
Step inRoom(Steps steps);

// The room.
Step set(Flag flag);
Step show(std::string view);
/// Brings an object up to date with the flags, if the view holds it. This is how a delayed step
/// reaches an object whose view may have been left.
Step restore(std::string object);
Step advert();
Step beginExit();
Step complete();

// Clips.
Step send(std::string path, int frame);
Step play(std::string path, int fromFrame);
Step stop();
Step hide(std::string path);
Step reveal(std::string path);
Step opaque(std::string path);
Step frameIf(Condition condition, int frame);
Step frameIf(Condition condition, std::string path, int frame);
Step hiddenIf(Condition condition, std::string path = itself);

// Controls. Each reacts to the room's usual gesture unless it is given another.
Step button(std::string path, Steps steps, std::optional<Gesture> gesture = {});
/// A button that sends its own object to a frame.
Step opensBy(std::string path, int frame = 2, std::optional<Gesture> gesture = {});
Step link(std::string path, std::string view, std::optional<Gesture> gesture = {});
/// Presses on `hit<first>`, `hit<first + 1>`, ... show these views.
Step hotSpots(std::vector<std::string> views, int first = 1);
Step target(std::string path, std::optional<Gesture> gesture = {});
/// A pick-up of the item whose number ends its name, or a piece of a counter item.
Step offer(std::string path);
Step offer(std::string path, int item, Steps then = {});

// Items.
/// The usual row of a use table: the target `stem<target>`, whose flag is `use[target]`.
Use useOn(const std::string& stem, int target, int item, Steps then);
Step give(int item);
Step takeAway(int item);
/// Runs the steps with the item's icon as their `self`.
Step onIcon(int item, Steps steps);
Step iconLook(int item, int frame);
Step closePanel(int item);

// Animation.
/// Holds the animation blocker until the same clip runs unblock().
Step block();
Step unblock();
/// Steps the clip on to frame `last` at the room's pace, running each frame's action on the way.
/// The steps go on if the view is left.
Step stepTo(int last);
/// stepTo() behind the animation blocker, which lifts just before the last frame's action.
Step animateTo(int last);

}  // namespace vorrand::rooms
