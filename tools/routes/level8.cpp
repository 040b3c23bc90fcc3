/*
 * Plays level 8, where two puzzles depend on timing. watchFor lets time pass in small steps until
 * a condition holds; catchTheMoons uses it to wait for exact frames, and strikeTheStars to wait
 * for a lit star. openTheSafe comes first because it yields item 4, which strikeTheStars selects,
 * and item 3, which route uses later.
 */
#include "rooms/common/steps.h"
#include "walker.h"

namespace vorrand {
namespace {

using rooms::nth;

constexpr Millis glance = 20ms;

/// Lets time pass until the sight comes up.
void watchFor(Player& player, const std::string& what, const std::function<bool()>& seen) {
    // The test runs before the first wait, so a sight already there costs no time. Time is counted
    // in waits, and past 120 seconds of them OutOfReach is thrown.
    for (Millis waited = 0ms; !seen(); waited += glance) {
        if (waited > 120s) throw OutOfReach(what + " never came");
        player.wait(glance);
    }
}

void openTheSafe(Walker& walk) {
    walk.visit({"hit1", "bton", "hita1", "object1"});
    walk.visit({"hit2", "hita2"});
    walk.use(1, "hitobj1");
    walk.settle("unscrewed");
    walk.tap("cut");

    walk.visit({"hit7", "hita10"});
    walk.dial("nupz.s", {3, 10, 6, 4});
    walk.tap("object2");
    walk.visit({"hit4", "hita4"});
    walk.use(2, "hitobj2");
    walk.tap("object3");
    walk.tap("object4");
}

void catchTheMoons(Walker& walk) {
    if (!walk.expect("run.l1")) return;
    Player& player = walk.player();
    walk.tap("run.s5");
    walk.tap("run.l1");
    int gate = 0;
    for (const int moment : {38, 53, 32, 58}) {
        // Orbits are numbered one ahead of the buttons: gate 1 watches l2 for frame 38 and then
        // taps s1, and gate 4 watches l5 for frame 58 and then taps s4.
        const Clip orbit = player.find(nth("run.l", ++gate + 1));
        watchFor(player, orbit.path(), [&] { return orbit.frame() == moment; });
        walk.tap(nth("run.s", gate));
    }
}

void strikeTheStars(Walker& walk) {
    if (!walk.expect("hitobj8")) return;
    Player& player = walk.player();
    // Item 4 is selected anew for every strike. The loop ends when the view leaves s10 or the
    // selection fails.
    while (player.view() == "s10" && walk.select(4)) {
        const Clip board = player.find("swp");
        std::string target;
        watchFor(player, "a lit star", [&] {
            for (int cell = 1; cell <= 10; ++cell) {
                // Cells 1 to 10 lie under hitobj8 to hitobj17. The name stays in target when the
                // test succeeds, so the tap below goes to the star just seen.
                target = nth("hitobj", 7 + cell);
                if (board.child("s", cell).frame() == 2 && player.visible(target)) return true;
            }
            return false;
        });
        walk.tap(target);
    }
}

void route(Walker& walk) {
    openTheSafe(walk);

    walk.visit({"hit3", "hita3"});
    catchTheMoons(walk);
    walk.tap("object8");
    walk.visit({"hit5", "hita5"});
    strikeTheStars(walk);
    walk.tap("object5");

    walk.visit({"hit6"});
    walk.use(5, "hitobj3");
    walk.tap("hita8");
    walk.use(3, "hitobj5");
    walk.tap("object7");
    walk.openPanel(7);
    walk.tap("clu1");

    walk.visit({"object6"});
    walk.use(6, "hitobj4");
    walk.tap("son");
    walk.tap("hita7");
    walk.use(8, "hitobj6");

    walk.visit({"hit9", "hita12"});
    walk.dial("chair.s", {3, 2, 4, 1});
    walk.dial("chair.l", {2, 1, 3, 4});
    walk.tap("object9");
    walk.visit({"hit8", "hita11"});
    walk.use(9, "hitobj7");
}

const RouteEntry entry(8, route);

}  // namespace
}  // namespace vorrand
