/*
 * Plays level 4 with route as the main thread and helpers for the tile board and the dial's hands.
 * gatherTheTiles, fillTheBoard and sortTheTiles must run in that order: the first picks up things
 * 8 to 23, the second puts those sixteen into sockets 6 to 21, and the third swaps them into
 * place. Only then is thing24 tapped, to be used as item 24.
 */
#include "rooms/common/steps.h"
#include "walker.h"

namespace vorrand {
namespace {

using rooms::nth;

void gatherTheTiles(Walker& walk) {
    walk.visit({"thing19", "thing21"});
    walk.visit({"hit1", "thing15"});
    walk.visit({"hit2", "thing12"});
    walk.visit({"hit4", "thing10"});
    walk.visit({"hit6", "thing11"});
    walk.visit({"hit7", "thing13"});
    walk.visit({"hit9", "thing16", "thing18"});
    walk.visit({"hit10", "cupboard.zss1", "shutter.zss1", "leftdrawer.zss1", "rightdrawer.zss1"});
    for (const int tile : {22, 14, 23, 17, 9, 8, 20}) walk.tap(nth("thing", tile));
}

// Any tile fits any socket, so each goes to the first that is still empty.
void fillTheBoard(Walker& walk) {
    walk.visit({"hit8", "level4.zss1"});
    for (int tile = 23; tile >= 8; --tile) {
        // The search stops at 21 without testing it, so the last socket is the fallback.
        int target = 6;
        while (target < 21 && !walk.player().reachable(nth("hitstobj", target))) ++target;
        walk.use(tile, nth("hitstobj", target));
    }
}

void sortTheTiles(Walker& walk) {
    if (!walk.expect("pin4")) return;
    const Clip board = walk.player().find("pin4");
    // The tile for place p shows frame p + 1, and the places below p are already right. If place 3
    // lacks frame 4 and s7 shows it, tapping s3 and then s7 trades them. A tile at home is
    // skipped, since it would otherwise be tapped twice.
    for (int place = 1; place <= 16; ++place) {
        int holder = place;
        while (board.child("s", holder).frame() != place + 1) ++holder;
        if (holder == place) continue;
        walk.player().tap(nth("pin4.s", place));
        walk.player().tap(nth("pin4.s", holder));
    }
    walk.settle("sorted");
}

/// Drags the hand towards a point of the dial, given from its centre.
void turnHand(Walker& walk, const std::string& hand, Point towards) {
    if (!walk.expect(hand)) return;
    // The drag runs in stage points, so pin3's matrix carries the target over. (150, 0) is then a
    // point along the dial's own x axis, wherever the dial stands.
    const Matrix dial = walk.player().find("pin3").toStage();
    walk.drag({walk.player().pointOn(hand), dial.apply(towards)});
}

void route(Walker& walk) {
    walk.visit({"hit5"});
    walk.visit({"hit9", "level4.zss1"});
    walk.dial("pin1.s", {3, 4, 2, 1});
    walk.tap("thing6");
    walk.use(6, "hitstobj2");

    gatherTheTiles(walk);
    fillTheBoard(walk);
    sortTheTiles(walk);
    walk.tap("thing24");

    walk.visit({"hit9"});
    walk.use(24, "hitstobj3");
    walk.tap("place3.zss1");
    walk.visit({"hit8", "zss2", "zss2"});
    walk.dial("pin5.s", {3, 5, 7, 9, 4, 6, 8, 10, 2, 2, 9, 6, 7, 4, 8, 3});
    walk.tap("thing3");
    walk.openPanel(3);
    walk.tapQuickly({"objj.s1", "objj.s2", "objj.s3", "objj.s4"});
    walk.tap("thing4");
    walk.openPanel(4);

    walk.visit({"hit3"});
    turnHand(walk, "smallneedle", {-75, 100});
    turnHand(walk, "bigneedle", {150, 0});
    walk.tap("thing1");
    walk.openPanel(1);
    walk.tap("panel1.Symbol1copy10_293.zs1");
    walk.visit({"hit8", "zss2", "level4.zss1"});
    walk.dial("pin2.s", {3, 6, 9, 5});
    walk.tap("thing2");
    walk.openPanel(2);
    walk.tap("panel2.SFDGDS_296.zs1");
    walk.tap("thing5");

    walk.visit({"hit5"});
    walk.use(5, "hitstobj1");
    walk.visit({"hit11", "thing7"});
    walk.visit({"hit13"});
    walk.visit({"hit12", "place4.s3", "place4.s1", "place4.s4", "place4.s2"});
    walk.use(7, "hitstobj4");
    for (int turn = 0; turn < 3; ++turn) walk.tap("place4.zss1");
}

const RouteEntry entry(4, route);

}  // namespace
}  // namespace vorrand
