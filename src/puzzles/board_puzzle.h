#pragma once

#include <map>

#include "puzzles/puzzle.h"

namespace vorrand::rooms {

/// Numbered cells that show their content by frame. Presses come in pairs, source and then
/// destination; a move that the table allows exchanges what the two cells show.
struct BoardPuzzle {
    using Contents = std::map<int, int>;  ///< Cell to frame.

    /// The board is in the first stage whose goal is not yet met, and solved when all are.
    struct Stage {
        std::map<int, std::vector<int>>
            moves;  ///< From a cell that is not listed, nothing happens.
        Contents goal;
        std::vector<int> deadCells;  ///< They take no presses in this stage.
    };

    std::string stem;
    int cells;
    Contents start;  ///< Every other cell shows frame 1.
    std::vector<Stage> stages;
    bool wrongMoveResets = false;
    bool locksWhenSolved = false;  ///< The goal cells glow, and no cell takes another press.
    Condition needs;
    Reward reward;

    void operator()(Room& room, const Clip& board) const;
};

}  // namespace vorrand::rooms
