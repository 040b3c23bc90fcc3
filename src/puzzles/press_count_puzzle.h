#pragma once

#include "puzzles/puzzle.h"

namespace vorrand::rooms {

/// Buttons that must each be pressed an exact number of times, in any order. The room keeps the
/// counts, so one press too many stands until the level runs reset().
struct PressCountPuzzle {
    struct Button {
        Flag counter;
        int presses;
    };

    std::string stem;
    std::vector<Button> buttons;  ///< `stem`1, `stem`2, ...
    Reward reward;

    void operator()(Room& room, const Clip& puzzle) const;

    Step reset() const;
};

}  // namespace vorrand::rooms
