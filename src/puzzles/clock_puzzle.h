#pragma once

#include "puzzles/puzzle.h"

namespace vorrand::rooms {

/// Hands that are dragged round the puzzle's origin. One that is let go with its child `hit` on its
/// mark, while `needs` holds, counts as set from then on, wherever it is turned afterwards.
struct ClockPuzzle {
    struct Hand {
        std::string name;
        std::string mark;
        double turnOffset;  ///< Its rotation while the pointer is due right of the centre.
    };

    std::vector<Hand> hands;
    Condition needs;
    Steps atOnce;  ///< What does not wait for the reward's delay.
    Reward reward;

    void operator()(Room& room, const Clip& puzzle) const;
};

}  // namespace vorrand::rooms
