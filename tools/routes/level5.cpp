/*
 * Plays level 5 in three parts and a short ending. gatherTheButtons must precede fetchTheStar,
 * which puts item 3 on four targets after buton1 to buton4 have been tapped, and route ends by
 * using item 11 from fetchTheStar. The puzzles get fixed answers, except for the pins, which
 * sortThePins reads from the board.
 */
#include <algorithm>

#include "rooms/common/steps.h"
#include "walker.h"

namespace vorrand {
namespace {

using rooms::nth;

void read(Walker& walk, int item, const std::string& button) {
    walk.openPanel(item);
    walk.tap(button);
}

// The numbers name the buttons themselves and are tapped in the order given, so 5, 3 means button
// 5 and then button 3.
void enter(Walker& walk, const std::string& stem, const std::vector<int>& order) {
    std::vector<std::string> taps;
    for (const int number : order) taps.push_back(nth(stem, number));
    walk.tapQuickly(taps);
}

// Round the square every two neighbouring pins can trade places, so a bubble sort brings them home.
void sortThePins(Walker& walk) {
    struct Trade {
        int corner;
        int selector;
        int setting;
    };
    // These three tables share one index. places lists the positions in order round the square,
    // homes gives the frame that belongs at each, and withNext[i] trades positions i and i + 1,
    // hence eight places but seven trades.
    constexpr int places[] = {1, 7, 3, 4, 8, 2, 6, 5};
    constexpr int homes[] = {1, 5, 8, 3, 2, 6, 7, 4};
    constexpr Trade withNext[] = {{1, 1, 2}, {3, 2, 4}, {3, 2, 2}, {8, 3, 4},
                                  {8, 3, 2}, {6, 4, 4}, {6, 4, 2}};
    if (!walk.expect("needlepuz.g1")) return;

    Player& player = walk.player();
    // Gives a pin's rank as a pointer into homes. If place 7 at index 1 shows frame 8 and place 3
    // at index 2 shows frame 5, the ranks are 2 and 1, so withNext[1] is used: selector 2 to
    // setting 4, then corner 3.
    const auto belongsAt = [&](int index) {
        return std::ranges::find(homes, player.find(nth("needlepuz.a", places[index])).frame());
    };
    const auto trade = [&](const Trade& move) {
        const std::string selector = nth("needlepuz.g", move.selector);
        while (player.find(selector).frame() != move.setting) player.tap(selector);
        player.tap(nth("needlepuz.a", move.corner));
    };
    bool traded = false;
    // Every pass brings the highest remaining rank to index last, so the next pass can stop one
    // short.
    for (int last = 7; last > 0; --last) {
        for (int index = 0; index < last; ++index) {
            if (belongsAt(index) < belongsAt(index + 1)) continue;
            trade(withNext[index]);
            traded = true;
        }
    }
    // Pins that were dealt at home still need a press.
    if (!traded) trade({.corner = 1, .selector = 1, .setting = 1});
    // The pin taps bypass Walker, so its hook is called here, and only if one is set.
    if (walk.afterMove) walk.afterMove("sorted");
    walk.settle("opened");
}

void gatherTheButtons(Walker& walk) {
    walk.visit({"hit3", "buton1"});
    walk.visit({"hit4", "buton2"});
    walk.visit({"hit5", "buton3"});
    walk.visit({"hit6", "jar.a5", "thing4"});
    read(walk, 4, "panel2.hbgkh_2167.a6");
    walk.visit({"hit7", "b1"});
    walk.dial("dotspuz.g", {3, 2, 4, 1});
    walk.tap("thing5");
    walk.visit({"hit8", "b3"});
    walk.use(5, "hitstobj1");
    walk.tap("buton4");
}

void fetchTheStar(Walker& walk) {
    walk.visit({"hit1", "mirror.a1", "btn"});
    walk.visit({"hit2", "nodraw.a2"});
    walk.dial("nodrawpuz.g", {9, 6, 3, 5});
    walk.tap("thing1");
    read(walk, 1, "yellowbox.a3");
    for (const int target : {5, 2, 4, 3}) walk.use(3, nth("hitstobj", target));
    walk.tap("thing2");

    read(walk, 2, "c5");
    walk.visit({"hit10", "y1"});
    sortThePins(walk);
    walk.tap("thing9");
    walk.visit({"hit11"});
    walk.use(9, "hitstobj6");
    walk.tap("thing10");
    read(walk, 10, "e1");
    walk.tap("thing11");
}

void findTheTicket(Walker& walk) {
    walk.visit({"hit12", "thing12"});
    read(walk, 12, "e2");
    walk.visit({"hit3", "b7", "thing6"});
    read(walk, 6, "b10");
    walk.visit({"hit9", "c1"});
    enter(walk, "greenwaypuz.g", {9, 10, 6, 2, 3, 4, 8, 12, 16});
    walk.visit({"thing7"});
    read(walk, 7, "c2");
    walk.tap("thing8");
    read(walk, 8, "e5");
}

void route(Walker& walk) {
    gatherTheButtons(walk);
    fetchTheStar(walk);
    findTheTicket(walk);

    walk.visit({"hit13"});
    walk.use(11, "hitstobj7");
    walk.tap("f1");
    enter(walk, "keypuz.g", {5, 3, 4, 2});
    walk.tap("f3");
}

const RouteEntry entry(5, route);

}  // namespace
}  // namespace vorrand
