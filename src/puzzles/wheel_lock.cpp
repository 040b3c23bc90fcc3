/*
 * Arms every wheel once the start delay is over and tests the whole combination after each press.
 * Wheels and targets are gathered row by row into two parallel lists, so rows may differ in their
 * frame counts.
 */
#include "puzzles/wheel_lock.h"

namespace vorrand::rooms {

void WheelLock::operator()(Room& room, const Clip& lock) const {
    std::vector<Clip> all;
    std::vector<int> targets;
    for (const Row& row : wheels) {
        for (const Clip& wheel : numbered(lock, row.stem, row.targets.size())) {
            if (wheel.frameCount() != row.frames) {
                throw MissingArt(wheel.path() + " should have " + std::to_string(row.frames) +
                                 " frames");
            }
            all.push_back(wheel);
        }
        targets.insert(targets.end(), row.targets.begin(), row.targets.end());
    }

    // Presses come after this call has returned, so the rules and lists are captured as copies.
    // The room is held by reference and must outlive the handlers.
    const auto click_fun = [rules = *this, &room, all, targets](const Clip& pressed) {
        stepAround(pressed);
        if (!showFrames(all, targets) || !room.has(rules.needs)) return;
        if (rules.glowsWhenOpen) {
            for (const Clip& wheel : all) wheel.setGlow(markGlow);
        }
        // With `staysLive`, a later press that completes the combination again calls `grant`
        // again.
        if (!rules.staysLive) disarmAll(all);
        rules.reward.grant(room);
    };
    startAfter(startDelay.value_or(room.variant().puzzleStartDelay), room, lock, [=] {
        for (const Clip& wheel : all) wheel.arm(Gesture::press, [=] { click_fun(wheel); });
    });
}

Step WheelLock::display() const {
    Steps settings;
    for (const Row& row : wheels) {
        int number = 0;
        for (const int frame : row.targets) {
            settings.push_back(send(nth(row.stem, ++number), frame));
        }
    }
    return inOrder(std::move(settings));
}

}  // namespace vorrand::rooms
