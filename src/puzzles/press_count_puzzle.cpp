/*
 * Counts presses per button in the room's flags and grants the reward on the press that makes all
 * the counts exact. The counts are read from the room each time, so a puzzle created again carries
 * on from them.
 */
#include "puzzles/press_count_puzzle.h"

#include <algorithm>

namespace vorrand::rooms {

void PressCountPuzzle::operator()(Room& room, const Clip& puzzle) const {
    const std::vector<Clip> all = numbered(puzzle, stem, buttons.size());
    const auto press = [rules = *this, &room, all](std::size_t index) {
        const Flag counter = rules.buttons[index].counter;
        room.set(counter, room.value(counter) + 1);
        const auto met = [&](const Button& each) {
            // Equality, not a minimum: a button that wants 3 stops matching at its fourth press.
            return room.value(each.counter) == each.presses;
        };
        if (!std::ranges::all_of(rules.buttons, met)) return;
        disarmAll(all);
        rules.reward.grant(room);
    };
    startAfter(room.variant().puzzleStartDelay, room, puzzle, [=] {
        for (std::size_t index = 0; index < all.size(); ++index) {
            all[index].arm(Gesture::press, [=] { press(index); });
        }
    });
}

Step PressCountPuzzle::reset() const {
    // Copies the buttons, so the step does not depend on this puzzle object.
    return [buttons = buttons](Room& room, const Clip&) {
        for (const Button& each : buttons) room.clear(each.counter);
    };
}

}  // namespace vorrand::rooms
