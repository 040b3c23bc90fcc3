#pragma once

#include "puzzles/puzzle.h"

namespace vorrand::rooms {

/// Cells `s1`, `s2`, ... of which one at a time is lit, by chance. Using the item on the lit one is
/// a hit, and as many hits as there are cells solve the board. A cell counts once in each visit.
///
/// The cells' use targets belong to the room's view. They are not in the plan's table of uses,
/// because every visit makes them new.
struct LitCellBoard {
    int cells;
    Millis period;
    int item;
    std::string targetStem;
    int firstTarget;  ///< The number of the target over cell 1.
    Flag hits;        ///< Holds their number, from visit to visit.
    std::string countText;
    /// A child of each cell that a hit shows, so that the cell no longer seems to light in that
    /// visit.
    std::string struckMark;
    Reward reward;

    void operator()(Room& room, const Clip& board) const;
};

}  // namespace vorrand::rooms
