#pragma once

#include "puzzles/puzzle.h"

namespace vorrand::rooms {

/// A clip that plays in a loop, offering one target after another. A real target sets its flag for
/// good; a decoy does nothing. The flags are all that the puzzle remembers.
struct TvProgramme {
    struct Feedback {
        std::string clip;
        int frame;
    };
    struct Segment {
        int firstFrame;
        std::string target;        ///< Empty in a segment between targets.
        std::optional<Flag> sets;  ///< None for a decoy.
        std::vector<Feedback> feedback;
    };

    std::vector<Segment> segments;
    /// Every segment has its own indicators, two for each of these flags in turn. They are numbered
    /// on through the whole programme.
    std::vector<Flag> flags;
    std::string indicatorStem;
    /// Runs when a segment with a target begins and all flags hold. Its `self` is the room's clip.
    Steps effect;

    Condition solved() const;
    /// The frame actions of the programme's clip class.
    std::map<int, Steps> frames() const;
};

}  // namespace vorrand::rooms
