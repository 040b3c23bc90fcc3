/*
 * Holds the helpers that the puzzles are built from: finding numbered clips, starting late,
 * comparing and exchanging frames, and paying out the reward.
 */
#include "puzzles/puzzle.h"

#include <algorithm>

namespace vorrand::rooms {

void Reward::grant(Room& room) const {
    if (advert) room.host().interAdFun();
    // With no delay the effect runs before grant() returns, so callers finish their own work, such
    // as disarming, first.
    if (delay > 0ms) {
        room.after(delay, effect, room.clip());
    } else {
        room.run(effect);
    }
}

std::vector<Clip> numbered(const Clip& parent, const std::string& stem, std::size_t count) {
    std::vector<Clip> clips;
    while (clips.size() < count)
        clips.push_back(parent.child(stem, static_cast<int>(clips.size()) + 1));
    return clips;
}

void startAfter(Millis delay, Room& room, const Clip& puzzle, std::function<void()> start) {
    if (delay == 0ms) return start();
    // The clip may be removed during the wait, so this is tested when the time is up.
    room.director().after(delay, [puzzle, start] {
        if (!puzzle.removed()) start();
    });
}

void disarmAll(const std::vector<Clip>& clips) {
    for (const Clip& clip : clips) clip.disarm();
}

void exchangeFrames(const Clip& one, const Clip& other) {
    const int frame = one.frame();
    one.gotoAndStop(other.frame());
    other.gotoAndStop(frame);
}

void stepAround(const Clip& wheel) {
    // With 3 frames, 2 gives 2 % 3 + 1 = 3, and 3 gives 3 % 3 + 1 = 1.
    wheel.gotoAndStop(wheel.frame() % wheel.frameCount() + 1);
}

bool showFrames(const std::vector<Clip>& clips, const std::vector<int>& frames) {
    // Lists of different lengths do not match.
    return std::ranges::equal(clips, frames, {}, &Clip::frame);
}

}  // namespace vorrand::rooms
