// What all puzzles share. A puzzle is a Step: a level makes it the first frame action of the
// puzzle's clip class, so it starts afresh whenever that clip is created.
#pragma once

#include <string>
#include <vector>

#include "rooms/common/steps.h"

namespace vorrand::rooms {

/// What a solved puzzle does to its room.
struct Reward {
    Steps effect;  ///< Their `self` is the room's own clip.
    Millis delay = 300ms;
    bool advert = true;  ///< Asked for at once.

    void grant(Room& room) const;
};

/// The children `stem`1 to `stem<count>`.
std::vector<Clip> numbered(const Clip& parent, const std::string& stem, std::size_t count);

/// Runs `start` after the delay (at once for zero), unless the puzzle has gone by then.
void startAfter(Millis delay, Room& room, const Clip& puzzle, std::function<void()> start);

void disarmAll(const std::vector<Clip>& clips);
void exchangeFrames(const Clip& one, const Clip& other);
/// One frame on; from the last, back to the first.
void stepAround(const Clip& wheel);
/// Whether each clip shows the frame at its place in the list.
bool showFrames(const std::vector<Clip>& clips, const std::vector<int>& frames);

}  // namespace vorrand::rooms
