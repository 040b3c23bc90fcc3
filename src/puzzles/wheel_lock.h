#pragma once

#include "puzzles/puzzle.h"

namespace vorrand::rooms {

/// A row of wheels. A press turns one on by a frame; the lock opens at a press that leaves all of
/// them on their targets while `needs` holds.
struct WheelLock {
    struct Row {
        std::string stem;
        int frames;
        std::vector<int> targets;
    };

    std::vector<Row> wheels;
    Condition needs;
    Reward reward;
    std::optional<Millis> startDelay;  ///< In place of the variant's.
    bool glowsWhenOpen = false;
    bool staysLive = false;  ///< The wheels go on turning once it has opened.

    void operator()(Room& room, const Clip& lock) const;

    /// For the object that the lock has opened: sets its own small wheels to the combination.
    Step display() const;
};

}  // namespace vorrand::rooms
