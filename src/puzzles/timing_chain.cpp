/*
 * Runs a relay in which the player must stop each runner at the right moment to send off the next.
 * The starter sets the first runner going, tryToCatch() tests a runner's frame and passes on to
 * the one after it, and succeed() follows the last. Handlers and delayed calls carry copies of
 * Run, which refer to the same room.
 */
#include "puzzles/timing_chain.h"

#include <algorithm>

namespace vorrand::rooms {
namespace {

constexpr int resting = 1;
constexpr int moving = 2;
constexpr int starterPressed = 11;
constexpr int starterDown = 12;
constexpr Millis handOver = 300ms;
constexpr Millis finale = 1100ms;

/// One visit of a chain.
struct Run {
    TimingChain rules;
    Room& room;
    Clip chain;

    int runners() const { return static_cast<int>(rules.moments.size()); }
    Clip starter() const { return chain.child("l", 1); }
    /// The end clips follow on from the last runner.
    Clip runner(int number) const { return chain.child("l", number + 1); }

    void start() const {
        starter().gotoAndStop(starterPressed);
        starter().gotoAndStop(starterDown);
        // Once the first runner has been caught, the starter no longer sends it off, until reset()
        // clears the flag.
        if (room.has(rules.underWay)) {
            runner(1).gotoAndStop(resting);
        } else {
            runner(1).gotoAndPlay(moving);
        }
    }

    void tryToCatch(int number) const {
        if (!std::ranges::count(rules.moments[number - 1], runner(number).frame())) return;
        if (number == 1) room.set(rules.underWay);
        // Set at the catch, 1400 ms before succeed() runs, so it stands even if the chain is
        // removed in between and the delayed calls are dropped.
        if (number == runners()) room.set(rules.solved);
        runner(number).gotoAndStop(resting);
        chain.child("s", number).gotoAndPlay(moving);
        startAfter(handOver, room, chain, [*this, number] {
            // After the last runner this starts the first end clip; succeed() starts the second.
            runner(number + 1).gotoAndPlay(moving);
            if (number == runners()) startAfter(finale, room, chain, [*this] { succeed(); });
        });
    }

    void succeed() const {
        runner(runners() + 2).gotoAndPlay(moving);
        starter().gotoAndStop(starterDown);
        rules.reward.grant(room);
    }

    void reset() const {
        room.clear(rules.underWay);
        // Goes one past the runners, to put the first end clip back as well.
        for (int number = 1; number <= runners() + 1; ++number) runner(number).gotoAndStop(resting);
        starter().gotoAndStop(resting);
    }
};

}  // namespace

void TimingChain::operator()(Room& room, const Clip& chain) const {
    const Run run{*this, room, chain};
    startAfter(room.variant().puzzleStartDelay, room, chain, [run] {
        run.starter().arm(Gesture::press, [run] { run.start(); });
        for (int spot = 1; spot <= run.runners() + run.rules.resetSpots; ++spot) {
            run.chain.child("s", spot).arm(Gesture::press, [run, spot] {
                // The spots after the runners' own reset the chain: with 3 runners and 2 reset
                // spots, s4 and s5 do.
                spot <= run.runners() ? run.tryToCatch(spot) : run.reset();
            });
        }
    });
}

}  // namespace vorrand::rooms
