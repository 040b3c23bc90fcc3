/*
 * Turns a programme's segments into actions for the first frame of each: set its indicators from
 * the flags, then arm its target, if it has one, and test whether the puzzle is solved.
 */
#include "puzzles/tv_programme.h"

namespace vorrand::rooms {
namespace {

constexpr int indicatorsPerFlag = 2;

Steps onPress(const TvProgramme::Segment& segment) {
    Steps steps;
    if (segment.sets) steps.push_back(set(*segment.sets));
    for (const auto& [clip, frame] : segment.feedback) steps.push_back(send(clip, frame));
    return steps;
}

}  // namespace

Condition TvProgramme::solved() const {
    return allOf(std::vector<Condition>(flags.begin(), flags.end()));
}

std::map<int, Steps> TvProgramme::frames() const {
    std::map<int, Steps> actions;
    int indicator = 0;
    for (const Segment& segment : segments) {
        Steps& steps = actions[segment.firstFrame];
        for (const Flag flag : flags) {
            for (int k = 0; k < indicatorsPerFlag; ++k) {
                steps.push_back(hiddenIf(no(flag), nth(indicatorStem, ++indicator)));
            }
        }
        if (segment.target.empty()) continue;
        steps.push_back(button(segment.target, onPress(segment)));
        // The press that sets the last flag does not run the effect itself; that waits until the
        // next segment with a target begins.
        steps.push_back(when(solved(), {inRoom(effect)}));
    }
    return actions;
}

}  // namespace vorrand::rooms
