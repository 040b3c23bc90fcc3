/*
 * Plays level 3: route runs wakeTheJacks and gatherTheStones, then spends what they collected. The
 * order matters, as gatherTheStones opens panels 2, 6 and 7, whose things wakeTheJacks picks up.
 * Answers are fixed except on the bee board, where herdTheBees asks wayOfNearestBee for a path to
 * each goal and taps along it.
 */
#include <algorithm>
#include <cmath>

#include "rooms/common/steps.h"
#include "walker.h"

namespace vorrand {
namespace {

using rooms::nth;

void wakeTheJacks(Walker& walk) {
    walk.visit({"hit1"});
    walk.visit({"hit2", "brownbox.a1"});
    walk.dial("boxcolsol.g", {3, 2, 1});
    walk.tap("ball1");
    walk.tap("ball2");
    walk.visit({"hit3", "thing2", "thing3", "hit10", "violet1.a2"});
    walk.use(1, "hitstobj1");
    walk.tap("thing6");
    walk.visit({"hit3", "hit11", "violet2.c1"});
    walk.use(1, "hitstobj2");
    walk.tap("thing7");
}

// Goal cells, filled in this order. The search also treats them as blocked, so a bee already on
// one is not fetched away for another.
constexpr int aroundTheFlower[] = {7, 11, 12, 16};

/// The shortest way to `goal` for a bee that is not at the flower yet, starting with its cell.
std::vector<int> wayOfNearestBee(const Clip& board, int goal) {
    const auto apart = [&](int one, int other) {
        const Point a = board.child("g", one).position(), b = board.child("g", other).position();
        return std::abs(a.x - b.x) + std::abs(a.y - b.y);
    };
    std::vector<int> seen(std::begin(aroundTheFlower), std::end(aroundTheFlower));
    std::vector<std::vector<int>> ways = {{goal}};
    // A breadth-first search outwards from the goal, so the first bee met is a nearest one. There
    // is no end test: if no bee can be reached, ways.at throws once the list runs out. A goal that
    // already holds a bee gives a path of one cell, for which herdTheBees taps nothing.
    for (std::size_t next = 0;; ++next) {
        // A copy, because push_back below may move the list's storage.
        const std::vector<int> way = ways.at(next);
        if (board.child("g", way.front()).frame() == 2) return way;
        for (int cell = 1; cell <= 24; ++cell) {
            // The distance between cells 1 and 2 sets what counts as neighbouring.
            if (std::ranges::count(seen, cell) || apart(cell, way.front()) > apart(1, 2)) continue;
            seen.push_back(cell);
            ways.push_back(way);
            ways.back().insert(ways.back().begin(), cell);
        }
    }
}

// The board keeps whatever was done to it, even half a move, so the bees are herded from where they
// are, until the box opens. Each round ends with an odd tap, which evens out a half move.
void herdTheBees(Walker& walk) {
    if (!walk.expect("boxchangepuz.g1")) return;
    Player& player = walk.player();
    const Clip board = player.find("boxchangepuz");
    const auto tap = [&](int number) {
        const Clip cell = board.child("g", number);
        if (cell.armed()) player.tap(*player.pointOn(cell));
    };
    // Path taps come in pairs, so a half move left on the board puts round one out of step. The
    // single tap on 24 makes the count odd, and round two then starts level.
    for (int round = 0; round < 2; ++round) {
        for (const int goal : aroundTheFlower) {
            const std::vector<int> way = wayOfNearestBee(board, goal);
            for (std::size_t i = 1; i < way.size(); ++i) {
                tap(way[i - 1]);
                tap(way[i]);
            }
        }
        tap(24);
    }
    // These taps went straight to Player, so the hook is called by hand, once for the whole board.
    if (walk.afterMove) walk.afterMove("herded");
    walk.settle("opened");
}

void gatherTheStones(Walker& walk) {
    walk.openPanel(2);
    walk.tap("a5");
    walk.dial("bookchangesol.g", {1, 2, 3, 4});
    walk.tap("book.thing4");
    walk.tap("book.stone1");

    walk.openPanel(6);
    walk.tap("b1");
    walk.visit({"hit4", "b2"});
    walk.dial("greenbox1sol.g", {2, 3, 4, 1});
    walk.tap("stone2");

    walk.visit({"hit5", "thing8"});
    walk.openPanel(8);
    walk.tap("c2");
    walk.openPanel(7);
    walk.tap("c3");
    herdTheBees(walk);
    walk.tap("thing9");
    walk.visit({"hit6"});
    walk.use(9, "hitstobj3");
    walk.tap("thing10");
    walk.tap("stone3");

    walk.visit({"hit3", "hit12", "red.g1", "green.g11", "yellow.g12"});
    walk.visit({"hit7", "d2"});
    walk.dial("greenbox2sol.g", {3, 1, 2});
    walk.tap("thing11");
    walk.tap("stone4");

    walk.visit({"hit8", "d4"});
    walk.dial("picchangesol.g", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    walk.tap("thing12");
    walk.tap("stone5");
}

void route(Walker& walk) {
    wakeTheJacks(walk);
    gatherTheStones(walk);

    walk.openPanel(3);
    walk.use(12, "hitstobj4");
    walk.tap("thing13");

    walk.visit({"hit3", "hit13", "f1"});
    for (int target = 5; target <= 9; ++target) walk.use(5, nth("hitstobj", target));
    walk.tap("thing14");
    walk.tap("thing15");

    walk.visit({"hit9"});
    int target = 10;
    // Targets count up from 10 as the items go by: item 13 goes to 10, item 11 to 11, and so on
    // until item 4 goes to 15.
    for (const int item : {13, 11, 14, 10, 15, 4}) walk.use(item, nth("hitstobj", target++));
}

const RouteEntry entry(3, route);

}  // namespace
}  // namespace vorrand
