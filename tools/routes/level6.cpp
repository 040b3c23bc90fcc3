/*
 * Plays level 6 as trips to two walls; inLounge and inHall differ only in the button that fromWall
 * turns with. route first clears leftovers, then mends the window, switches the television on, and
 * goes on to the last door. Item numbers here do not follow the sObj names: 6, 9 and 10 are used,
 * yet no sObj with those numbers is tapped.
 */
#include "walker.h"

namespace vorrand {
namespace {

// The empty visit and the turn come before the first name. The names are then tapped one at a
// time, so a later one may depend on an earlier one.
void fromWall(Walker& walk, const std::string& turn, const std::vector<std::string>& taps) {
    walk.visit({});
    walk.tapIfThere(turn);
    for (const std::string& name : taps) walk.tap(name);
}

void inLounge(Walker& walk, const std::vector<std::string>& taps) {
    fromWall(walk, "prev_btn", taps);
}

void inHall(Walker& walk, const std::vector<std::string>& taps) {
    fromWall(walk, "forw_btn", taps);
}

void mendTheWindow(Walker& walk) {
    inLounge(walk, {"s1hit1", "sObj1"});
    inLounge(walk, {"s1hit2", "sObj2"});
    inLounge(walk, {"s1hit3"});
    walk.use(1, "hitt1");
    walk.use(2, "hitt2");
    inLounge(walk, {"s1hit3"});
}

void switchTheTelevisionOn(Walker& walk) {
    inHall(walk, {"table_mc"});
    walk.dial("bwpz.s", {5, 7, 3, 4});
    walk.tap("sObj3");
    inHall(walk, {"lock_mc"});
    walk.use(3, "hitt3");
    walk.tap("level6.sObj4");
    walk.openPanel(4);
    for (const char* name : {"sObj8", "sObj8.sObj4", "sObj8.sObj5"}) walk.tap(name);

    inLounge(walk, {"sObj7", "tv1_mc"});
    walk.openPanel(7);
    walk.use(5, "hitt4");
    walk.use(6, "hitt4");
    walk.tap("power_mc");
}

void fishForTheGreenHalf(Walker& walk) {
    inLounge(walk, {"alpa_mc"});
    walk.dial("bmm.s", {2, 15, 15, 13});
    walk.tap("sObj11");
    inHall(walk, {"box_mc"});
    walk.use(8, "hitt5");
    walk.tap("sObj13");
    inLounge(walk, {"speaker1_mc"});
    walk.use(10, "hitt7");
    // The change that item 10 sets off has to finish before magnets_mc is tapped.
    walk.settle("unscrewed");
    walk.tap("magnets_mc");
    walk.tap("sObj15");
    inHall(walk, {"finalkey_mc"});
    walk.use(11, "hitt8");
    walk.tap("sObj16");
}

void route(Walker& walk) {
    // Three views have no way back until their item is taken.
    walk.closePanels();
    // This matters when the route starts partway through. magnets_mc goes before sObj15, as in
    // fishForTheGreenHalf, and tapIfThere is used because on a fresh start these names are not
    // expected yet.
    for (const char* name : {"magnets_mc", "sObj15", "sObj16"}) walk.tapIfThere(name);

    mendTheWindow(walk);
    switchTheTelevisionOn(walk);
    fishForTheGreenHalf(walk);

    inHall(walk, {"switch_mc", "switch2_mc", "switch3_mc"});
    inLounge(walk, {"orange_mc"});
    walk.dial("clz.s", {8, 9, 1, 7});
    walk.tap("sObj12");

    inHall(walk, {"maindoor1_mc"});
    walk.use(9, "hitt6");
    walk.use(12, "hitt6");
}

const RouteEntry entry(6, route);

}  // namespace
}  // namespace vorrand
