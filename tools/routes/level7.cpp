/*
 * Plays level 7: openTheLockers, then gatherTheLetters, then the last steps in route. The lockers
 * come first because they yield object5, whose panel gatherTheLetters opens. Item 11, picked up in
 * gatherTheLetters, goes to four targets at the end.
 */
#include "rooms/common/steps.h"
#include "walker.h"

namespace vorrand {
namespace {

using rooms::nth;

void openTheLockers(Walker& walk) {
    walk.visit({"hit4", "object6"});
    walk.visit({"hit5", "hita7"});
    walk.use(6, "hitobj3");
    walk.visit({"hit1", "hita3", "hita5"});
    walk.dial("drw1.s", {4, 3, 2, 1});
    walk.tap("object1");

    walk.visit({"hit2"});
    walk.use(1, "hitobj1");
    // No object2 is tapped in this route; panel 2 is opened right after this tap.
    walk.tap("rowdyy2");
    walk.openPanel(2);
    walk.tap("clu1");
    walk.visit({"hit1", "hita4", "hita6"});
    walk.dial("sta.s", {2, 4, 2, 2, 17, 21, 5, 17});
    walk.tap("object3");

    walk.visit({"hit3"});
    walk.use(3, "hitobj2");
    walk.tap("object4");
    walk.openPanel(4);
    walk.tap("ccl2");
    walk.visit({"hit1", "hita2", "hita10"});
    walk.dial("arw.s", {2, 1, 4, 3});
    walk.tap("object5");
}

void gatherTheLetters(Walker& walk) {
    walk.visit({"hit1", "hita1"});
    walk.openPanel(5);
    walk.tap("crpz.gd");
    walk.openPanel(5);  // Closing it forgets any stray presses.
    std::vector<std::string> presses;
    // Insect n is pressed 2n times, so the list holds 2, 4, 6 and 8 presses, twenty in all. They
    // go out as one batch straight after the panel is reopened.
    for (int insect = 1; insect <= 4; ++insect) {
        presses.insert(presses.end(), 2 * insect, nth("clrpz.s", insect));
    }
    walk.tapQuickly(presses);
    walk.tap("object8");

    walk.visit({"hit6", "hita8", "cup", "object9"});
    walk.visit({"hit6", "object10"});
    walk.openPanel(10);
    walk.tap("bk");
    walk.tap("object11");

    walk.visit({"hit7", "chpl", "object7"});
    walk.visit({"hit10"});
    walk.use(7, "hitobj4");
    walk.tap("object12");
}

void route(Walker& walk) {
    openTheLockers(walk);
    gatherTheLetters(walk);

    walk.visit({"hit8", "hita9"});
    for (int target = 5; target <= 8; ++target) walk.use(11, nth("hitobj", target));
    walk.tap("object13");
    walk.visit({"hit9", "hita11"});
    walk.use(13, "hitobj9");
}

const RouteEntry entry(7, route);

}  // namespace
}  // namespace vorrand
