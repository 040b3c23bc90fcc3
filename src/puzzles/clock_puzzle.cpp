/*
 * Lets the player drag hands round to their marks, and grants the reward once all of them are set.
 * A press starts tracking a hand, with turn() to rotate it and drop() to test where it was let go.
 * The handlers share handsSet, which starts empty whenever the puzzle is created.
 */
#include "puzzles/clock_puzzle.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <set>

namespace vorrand::rooms {
namespace {

/// In whole degrees, clockwise from due right.
double bearing(Point point) {
    // As y grows downwards, the point (0, 5) gives 90 and (0, -5) gives -90.
    return std::floor(std::atan2(point.y, point.x) * 180 / std::numbers::pi + 0.5);
}

}  // namespace

void ClockPuzzle::operator()(Room& room, const Clip& puzzle) const {
    const auto handsSet = std::make_shared<std::set<std::string>>();
    for (const Hand& hand : hands) {
        const Clip needle = puzzle[hand.name];
        const auto turn = [=](Point onStage) {
            const Point pointer = puzzle.toStage().inverse().apply(onStage);
            needle.setRotation(bearing(pointer) + hand.turnOffset);
        };
        const auto drop = [=, rules = *this, &room] {
            if (!needle["hit"].hitTest(puzzle[hand.mark]) || !room.has(rules.needs)) return;
            // A set of names, so a hand dropped on its mark twice counts once. The size test below
            // therefore needs the hands' names to differ.
            handsSet->insert(hand.name);
            if (handsSet->size() < rules.hands.size()) return;
            for (const Hand& each : rules.hands) puzzle[each.name].disarm();
            room.run(rules.atOnce);
            rules.reward.grant(room);
        };
        needle.arm(Gesture::press, [=, &room] {
            room.director().stage().track(needle, {turn, drop});
        });
    }
}

}  // namespace vorrand::rooms
