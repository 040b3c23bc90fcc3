/*
 * Plays level 9 through openTheSideboard, a folding step in route and lightTheLamp, then the
 * closing steps. Each stage spends what came before: route uses object5 from the sideboard, and
 * lightTheLamp needs object7, tapped just before it. catchTheStars is the one part played against
 * time.
 */
#include "rooms/common/steps.h"
#include "walker.h"

namespace vorrand {
namespace {

using rooms::nth;

// Watches one round of the programme, and taps each star a human moment after it has landed.
void catchTheStars(Walker& walk) {
    Player& player = walk.player();
    if (!walk.expect("hita14")) return;
    player.tap("hita14");
    for (const int star : {2, 4, 6, 8, 10}) {
        const std::string target = nth("gu.s", star);
        // Waits up to three seconds in steps of 40 ms. Running out is not decided here: the expect
        // below settles whether the star can be tapped.
        for (Millis waited = 0ms; waited < 3s && !player.reachable(target); waited += 40ms) {
            player.wait(40ms);
        }
        player.wait(350ms);
        // A break rather than a return, so that the programme still gets its time to settle.
        if (!walk.expect(target)) break;
        player.tap(target);
        if (walk.afterMove) walk.afterMove(target);
    }
    walk.settle("programme");
}

void openTheSideboard(Walker& walk) {
    walk.visit({"hit1"});
    walk.visit({"hit2", "hita1"});
    walk.dial("nupz1.s", {3, 6, 8, 10});
    for (int k = 1; k <= 4; ++k) walk.tap(nth("object", k));

    walk.visit({"hit3", "hita2"});
    for (int k = 1; k <= 4; ++k) walk.use(1, nth("hitobj", k));
    catchTheStars(walk);

    walk.visit({"hit2", "hita3"});
    walk.dial("buepz.s", {6, 9, 3, 5});
    walk.tap("object5");
}

void lightTheLamp(Walker& walk) {
    walk.visit({"hit5"});
    walk.use(7, "hitobj6");
    walk.tap("object8");
    walk.openPanel(8);
    walk.tap("sdfgdfhgjfkghlk_2742.clu1");
    walk.visit({"hit3", "hita4", "hita5"});
    walk.dial("bl3.s", {6, 9, 7, 3});
    walk.tap("object9");

    walk.visit({"hit6", "object10"});
    walk.visit({"hit7", "object11"});
    walk.visit({"hit8"});
    walk.use(9, "hitobj7");
    walk.use(10, "hitobj8");
    walk.use(11, "hitobj9");
    walk.tap("vch");
}

void route(Walker& walk) {
    openTheSideboard(walk);
    walk.visit({"hit4"});
    walk.use(5, "hitobj5");
    walk.settle("tail");  // It takes longer to fold than a move waits.
    walk.tap("object6");
    walk.tap("object7");
    lightTheLamp(walk);

    walk.openPanel(6);
    walk.tap("pq.clu1");
    walk.dial("bbx.s", {6, 9, 4});
    walk.tap("object12");
    walk.tap("object13");
    walk.openPanel(13);
    // Item 12 goes to a target that is used with panel 13 open, so the panel comes first.
    walk.use(12, "hitobj12");
    walk.tap("object15");

    walk.visit({"hit9", "hita15"});
    walk.use(15, "hitobj10");
    walk.tap("object14");
    walk.use(14, "hitobj11");
}

const RouteEntry entry(9, route);

}  // namespace
}  // namespace vorrand
