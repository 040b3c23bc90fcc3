/*
 * Plays level 10: an opening in route, then findTheStarfish and findTheSun, then the last uses.
 * The parts can't be swapped, since findTheSun opens panel 1 and uses item 5, picked up as object1
 * in route and object5 in findTheStarfish. The picture is read from the board and sorted, while
 * the other puzzles get fixed answers.
 */
#include "rooms/common/steps.h"
#include "walker.h"

namespace vorrand {
namespace {

using rooms::nth;

// Numbers run from 1 to count inclusive, so a count of 3 taps the stem's 1, 2 and 3, handed to
// tapQuickly as one batch.
void pressInOrder(Walker& walk, const std::string& stem, int count) {
    std::vector<std::string> taps;
    for (int step = 1; step <= count; ++step) taps.push_back(nth(stem, step));
    walk.tapQuickly(taps);
}

// Home by home, in reading order. A picture travels along its row and then up its column, so it
// passes only over tiles that are still to be sorted.
void sortThePicture(Walker& walk) {
    constexpr int columns = 4;
    constexpr int tiles = 16;
    if (!walk.expect("pusept1")) return;
    const Clip board = walk.player().find("pusept1");
    const auto centreOf = [&](int tile) { return board.child("c", tile).bounds().centre(); };

    for (int home = 1; home <= tiles && !board.removed(); ++home) {
        // Homes before this one are already filled, so the search can start at home itself. It
        // relies on the wanted frame being somewhere from there on.
        int tile = home;
        while (board.child("c", tile).frame() != home) ++tile;
        // A board that was dealt in order still needs one touch.
        if (tile == home && home < tiles) continue;
        std::vector<Point> way = {centreOf(tile)};
        while (tile != home) {
            // Tile 14 bound for home 3 has across = 2 - 1, so it steps to 15, and then by fours to
            // 11, 7 and 3.
            const int across = (home - 1) % columns - (tile - 1) % columns;
            tile += across > 0 ? 1 : across < 0 ? -1 : -columns;
            way.push_back(centreOf(tile));
        }
        walk.drag(way);
    }
}

void findTheStarfish(Walker& walk) {
    walk.visit({"hit3", "hita3"});
    sortThePicture(walk);
    walk.tap("object2");

    walk.visit({"hit4"});
    walk.use(2, "hitobj1");
    walk.tap("hita7");
    walk.visit({"hit5", "hita4"});
    walk.dial("gnpz.s", {8, 5, 16, 26, 9});
    walk.tap("object3");

    walk.openPanel(3);
    walk.tap("clu1");
    walk.visit({"hit6", "hita5"});
    pressInOrder(walk, "clrpz1.s", 9);
    walk.tap("object5");
}

void findTheSun(Walker& walk) {
    walk.visit({"hit7", "object4"});
    walk.openPanel(4);
    walk.tap("llc");

    walk.openPanel(1);
    walk.tap("cl2");
    walk.use(5, "hitobj2");
    pressInOrder(walk, "ckpz.s", 4);
    walk.tap("object6");

    walk.openPanel(6);
    walk.tap("vcl");
    pressInOrder(walk, "btnn.s", 3);
    walk.tap("object8");
}

void route(Walker& walk) {
    walk.visit({"hit1", "hita1"});
    walk.visit({"hit2", "hita2"});
    walk.dial("cup.s", {10, 3, 6, 5});
    walk.tap("bbl.object1");

    findTheStarfish(walk);
    findTheSun(walk);

    walk.visit({"hit9", "object7"});
    walk.visit({"hit8", "hita6"});
    walk.use(7, "hitobj3");
    walk.use(8, "hitobj4");
}

const RouteEntry entry(10, route);

}  // namespace
}  // namespace vorrand
