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

/// Targets that must be pressed in the order of their numbers. Each step is a flag of the room, so
/// the chain outlives the clip, though its marks do not. A step that is done may be pressed again;
/// one that comes too early clears them all.
struct FlagChain {
    /// A clip that shows which step was pressed last. A wrong press sends it to frame 1.
    struct Display {
        std::string path;
        std::vector<int> frames;  ///< For step 1, 2, ...
    };

    std::string stem;
    int length;
    FlagFamily steps;
    Condition firstStepNeeds;
    Condition needs;
    std::optional<Display> display;
    Reward reward;

    void operator()(Room& room, const Clip& puzzle) const;
};

}  // namespace vorrand::rooms
