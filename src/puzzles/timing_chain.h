#pragma once

#include "puzzles/puzzle.h"

namespace vorrand::rooms {

/// Runners that are caught one after the other, each by a press on its spot at the right moment.
///
/// The clips `l1`, `l2`, ... are the starter, one runner for each entry of `moments`, and two end
/// clips. The spots `s1`, `s2`, ... are one for each runner, and then those that reset the chain.
/// A mistimed press costs nothing. The chain is won the moment its last runner is caught: a player
/// who has seen that and walks away before the end clips have played keeps the win.
struct TimingChain {
    std::vector<std::vector<int>> moments;  ///< For each runner, the frames on which it is caught.
    int resetSpots;
    /// Set when the first runner is caught. The starter is dead from then until a reset, even in a
    /// later visit.
    Flag underWay;
    /// Set as the last runner is caught.
    Flag solved;
    /// Follows the end clips, if the chain is still shown by then.
    Reward reward;

    void operator()(Room& room, const Clip& chain) const;
};

}  // namespace vorrand::rooms
