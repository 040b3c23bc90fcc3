/*
 * Plays level 2 as three long parts followed by the closing steps in route. Each part leans on
 * what earlier ones picked up: fillThePicture uses items 9, 10 and 11 from openTheDrawers, and
 * plantTheFlowers uses item 14 from fillThePicture. The answers are fixed, except that the flower
 * pots are looked up while playing.
 */
#include "rooms/common/steps.h"
#include "walker.h"

namespace vorrand {
namespace {

using rooms::nth;

void read(Walker& walk, int item, const std::string& button) {
    walk.openPanel(item);
    walk.tap(button);
}

// Turns a path into moves of two taps, from one cell to the next. The path 1, 5, 8 becomes taps on
// 1, 5, 5, 8, so inner cells are tapped twice, and a path of one cell gives no taps.
void moveAlong(Walker& walk, const std::vector<int>& way) {
    std::vector<std::string> taps;
    for (std::size_t i = 1; i < way.size(); ++i) {
        taps.push_back(nth("changepuz.s", way[i - 1]));
        taps.push_back(nth("changepuz.s", way[i]));
    }
    walk.tapQuickly(taps);
}

void openTheDrawers(Walker& walk) {
    walk.visit({"hit1", "e11", "e1", "thing10"});
    read(walk, 1, "hbjklhjl_1821.a1");
    walk.visit({"hit2", "draw1.a2"});
    walk.dial("draw1sol.g", {6, 9, 3, 7});
    walk.tap("thing2");

    walk.visit({"hit3", "thing3", "thing11"});
    walk.visit({"hit4"});
    walk.use(2, "hitstobj1");
    walk.tap("cleaner.a3");
    walk.use(3, "hitstobj2");
    walk.tap("b1");
    walk.visit({"hit5", "b3"});
    walk.dial("birdssol.g", {4, 3, 2, 1});
    walk.tap("thing4");

    walk.visit({"hit1"});
    walk.use(4, "hitstobj3");
    walk.tap("c2");
    walk.tap("c4");
    walk.visit({"hit6", "c5"});
    walk.dial("majesticsol.g", {1, 2, 3, 4, 5, 6, 7, 8});
    walk.tap("thing5");
    walk.tap("stone1");

    read(walk, 5, "d1");
    walk.visit({"hit7", "aw"});
    // This path ends on 4 and the next one never touches 4, so the second leaves alone what the
    // first brought there.
    moveAlong(walk, {1, 5, 8, 11, 12, 9, 6, 7, 10, 13, 4});
    moveAlong(walk, {2, 7, 6, 5, 8, 9, 10, 13, 12, 11, 3});
    walk.tap("thing7");
    walk.tap("stone2");

    read(walk, 7, "d3");
    walk.visit({"hit15", "d5"});
    walk.dial("shapesol.g", {2, 1, 3});
    walk.tap("thing8");
    read(walk, 8, "d7");
    walk.tap("thing9");
}

void fillThePicture(Walker& walk) {
    walk.visit({"hit13", "e5", "thing12"});
    walk.visit({"hit16"});
    walk.use(10, "hitstobj7");
    walk.use(9, "hitstobj6");
    walk.use(11, "hitstobj5");
    walk.use(12, "hitstobj4");
    walk.tap("thing13");
    walk.tap("thing14");
}

// Any flower fits any pot, so each goes to the first that is still empty.
void plantTheFlowers(Walker& walk) {
    walk.visit({"hit10", "thing16"});
    walk.visit({"hit11", "fe", "thing17"});
    walk.visit({"hit12", "fe1", "thing18"});
    walk.visit({"hit14", "draw5.f1"});
    for (const int flower : {17, 14, 18, 16}) {
        // The search stops at 12 without testing it, so with no other pot reachable the flower is
        // tried there.
        int target = 9;
        while (target < 12 && !walk.player().reachable(nth("hitstobj", target))) ++target;
        walk.use(flower, nth("hitstobj", target));
    }
    walk.tap("stone4");
}

void route(Walker& walk) {
    openTheDrawers(walk);
    fillThePicture(walk);
    plantTheFlowers(walk);

    walk.visit({"hit17"});
    walk.use(13, "hitstobj13");
    walk.tap("stone5");
    walk.visit({"hit8", "pillow.f1", "thing15"});
    walk.visit({"hit9"});
    walk.use(15, "hitstobj8");
    walk.tap("stone3");

    walk.visit({"hit18", "fy"});
    // Item 6 goes to five targets, after stone1 to stone5 have all been tapped. Number 18 is
    // skipped because item 19 goes there at the end.
    for (const int target : {14, 15, 16, 17, 19}) walk.use(6, nth("hitstobj", target));
    walk.tap("thing19");
    walk.visit({"hit19", "fg"});
    walk.use(19, "hitstobj18");
}

const RouteEntry entry(2, route);

}  // namespace
}  // namespace vorrand
