/*
 * Plays level 1 from start to finish as one fixed list of steps on a Walker. Two small lambdas
 * choose the wall, and goTo turns to it before the taps run. The order is binding: every number
 * given to use or openPanel appears in an earlier tap on the thinks name with that number, such as
 * thinks10 before use(10).
 */
#include "walker.h"

namespace vorrand {
namespace {

// An empty visit comes first, then the turn, and only then the taps, because the names in taps
// belong to the chosen wall.
void goTo(Walker& walk, const std::string& wallButton, const std::vector<std::string>& taps) {
    walk.visit({});
    walk.tapIfThere(wallButton);
    walk.visit(taps);
}

void route(Walker& walk) {
    const auto byTheFire = [&](const std::vector<std::string>& taps) {
        goTo(walk, "prev_btn", taps);
    };
    const auto byTheWindow = [&](const std::vector<std::string>& taps) {
        goTo(walk, "next_btn", taps);
    };

    byTheFire({"thinks3"});
    byTheFire({"hit5", "shape_mc", "thinks1"});
    byTheFire({"hit1", "thinks14"});
    byTheFire({"hit8", "lamp_mc", "thinks5"});
    byTheFire({"hit2", "thinks10"});
    byTheFire({"hit10"});
    walk.use(10, "donation_mc");
    walk.tap("thinks11");

    byTheWindow({"hit11", "thinks4"});
    byTheWindow({"hit13", "zhit1", "thinks12"});
    byTheWindow({"hit15", "thot_mc", "thinks15"});
    byTheWindow({"hit17", "draw_mc.draw_mc", "thinks2"});
    byTheWindow({"hit14"});
    byTheWindow({"hit16"});
    walk.use(3, "s_mc");
    walk.tap("thinks6");
    walk.openPanel(6);
    walk.use(2, "pendant_mc");
    walk.tap("thinks7");

    byTheFire({"hit6"});
    walk.use(7, "heart");
    walk.tap("thinks8");
    walk.openPanel(8);
    walk.use(1, "lock_mc");
    walk.tap("thinks9");
    byTheFire({"hit9"});
    walk.use(12, "d3");
    walk.use(9, "d1");
    walk.use(11, "d2");
    walk.tap("thinks13");

    byTheFire({"hit4"});
    walk.use(15, "dr1_mc");
    walk.tap("thinks16");
    walk.openPanel(14);
    walk.use(16, "scis_mc");
    walk.tap("thinks17");
    byTheFire({"hit3"});
    walk.use(17, "flowervash_mc");
    walk.tap("thinks18");

    walk.openPanel(4);
    byTheWindow({"hit12"});
    walk.use(13, "f1");
    walk.use(18, "f2");
    walk.use(5, "f3");
    walk.tap("thinks19");
    byTheFire({"hit7"});
    walk.use(19, "door_hit");
}

// Nothing refers to this object by name: constructing it is what registers the route.
const RouteEntry entry(1, route);

}  // namespace
}  // namespace vorrand
