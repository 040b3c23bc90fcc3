#pragma once

#include <algorithm>
#include <optional>

#include "clips/definition.h"

namespace vorrand {

/// When a loop that feeds the stage may sleep, and when it may tidy the renderer first. The game's
/// window and the bench both follow it, so that what the bench measures is what the player gets.
namespace pacing {

/// How long the loop may wait for input before it draws again, given how long the stage will stay
/// still (none: for good). While something moves, or while what was drawn roughly is to be made
/// sharp (the renderer is not settled), it is a frame at most.
inline std::optional<Millis> patience(std::optional<Millis> stillFor, bool settled, Millis frame) {
    if (stillFor == Millis{0}) stillFor = frame;
    if (!settled) stillFor = std::min(stillFor.value_or(Millis::max()), frame);
    return stillFor;
}

/// Whether there is time for Renderer::tidy: the next event is far enough off, if there is one, or
/// the events have changed nothing on the screen for a while, as when something plays out of sight.
inline bool timeToTidy(std::optional<Millis> untilNextEvent, Millis sinceScreenChanged) {
    constexpr Millis enough{100};
    return !untilNextEvent || *untilNextEvent >= enough || sinceScreenChanged >= enough;
}

}  // namespace pacing
}  // namespace vorrand
