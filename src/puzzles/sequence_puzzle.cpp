/*
 * Checks presses against a set order in two ways. StepSequence compares each press with the next
 * entry of a list and keeps a count; FlagChain asks whether the flag of the step before is set.
 * Both arm their targets after the start delay, clear their progress on a wrong press and grant
 * the reward when the last step is done and `needs` holds.
 */
#include "puzzles/sequence_puzzle.h"

#include <memory>

namespace vorrand::rooms {
namespace {

void setMarked(const StepSequence& rules, const Clip& puzzle, int target, bool marked) {
    const Clip part = puzzle.child(rules.stem, target)[rules.markedPart];
    if (rules.mark == StepSequence::Mark::glow) {
        part.setGlow(marked ? std::optional(markGlow) : std::nullopt);
    } else {
        part.gotoAndStop(marked ? 2 : 1);
    }
}

}  // namespace

void StepSequence::operator()(Room& room, const Clip& puzzle) const {
    const auto click_fun = [rules = *this, &room, puzzle,
                            own = std::make_shared<int>()](int pressed) {
        int& count = *own;
        if (rules.counter) count = room.value(*rules.counter);
        // The bound is tested first, as a finished count would index past the end. If `needs`
        // fails at the last step, the next press therefore lands in the clearing branch and the
        // order must be done again.
        if (count < std::ssize(rules.order) && pressed == rules.order[count]) {
            setMarked(rules, puzzle, pressed, true);
            ++count;
        } else {
            for (const int target : rules.order) setMarked(rules, puzzle, target, false);
            count = 0;
        }
        if (rules.counter) room.set(*rules.counter, count);
        if (count == std::ssize(rules.order) && room.has(rules.needs)) rules.reward.grant(room);
    };
    startAfter(startDelay.value_or(room.variant().puzzleStartDelay), room, puzzle, [=, *this] {
        for (int target = first; target <= last; ++target) {
            puzzle.child(stem, target).arm(Gesture::press, [=] { click_fun(target); });
        }
    });
}

void FlagChain::operator()(Room& room, const Clip& puzzle) const {
    const auto targets = numbered(puzzle, stem, length);
    const auto click_fun1 = [rules = *this, &room, puzzle, targets](int step) {
        // Flags are numbered from 1, so step 1 has none before it and uses its own condition. With
        // steps 1 and 2 done, pressing 1 again loses nothing, while pressing 4 finds flag 3 unset
        // and clears the chain.
        const bool inTurn =
            step == 1 ? room.has(rules.firstStepNeeds) : room.has(rules.steps[step - 1]);
        if (inTurn) {
            room.set(rules.steps[step]);
            targets[step - 1].gotoAndStop(2);
        } else {
            for (int each = 1; each <= rules.length; ++each) room.clear(rules.steps[each]);
            for (const Clip& target : targets) target.gotoAndStop(1);
        }
        if (const auto& display = rules.display) {
            puzzle[display->path].gotoAndStop(inTurn ? display->frames.at(step - 1) : 1);
        }
        // Tested on every press, so if `needs` comes to hold only after the last step, pressing a
        // finished target again still grants the reward.
        if (!room.has(rules.steps[rules.length]) || !room.has(rules.needs)) return;
        disarmAll(targets);
        rules.reward.grant(room);
    };
    startAfter(room.variant().puzzleStartDelay, room, puzzle, [=] {
        for (int step = 1; step <= std::ssize(targets); ++step) {
            targets[step - 1].arm(Gesture::press, [=] { click_fun1(step); });
        }
    });
}

}  // namespace vorrand::rooms
