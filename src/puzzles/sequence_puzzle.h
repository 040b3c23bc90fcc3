#pragma once

#include "puzzles/puzzle.h"

namespace vorrand::rooms {

/// Targets that must be pressed in one order. The right one is marked and counted; any other press
/// clears marks and count, and is not itself a first step.
struct StepSequence {
    enum class Mark { glow, secondFrame };

    std::string stem;
    int first = 1;  ///< The targets are `stem<first>` to `stem<last>`.
    int last;
    std::vector<int> order;
    Mark mark = Mark::glow;
    std::string markedPart;  ///< The child of a target that takes the mark, if not the target.
    /// Holds the number of steps done, where something else has to reset it. Without it the count
    /// lives and dies with the clip.
    std::optional<Flag> counter;
    Condition needs;
    Reward reward;
    std::optional<Millis> startDelay;  ///< In place of the variant's.

    void operator()(Room& room, const Clip& puzzle) const;
};

}  // namespace vorrand::rooms
