/*
 * Carries out the moves of a route through a Player, taking the names of the item bar, panels and
 * back button from the level's plan. A target is checked by expect, which ends in a throw or a
 * skipped move, depending on the manner. Moves that were made finish in settle, which waits and
 * then reports to afterMove. Routes sit in one shared map, keyed by level.
 */
#include "walker.h"

#include "app/room_list.h"

namespace vorrand {
namespace {

constexpr Millis longestAnimation = 2200ms;
constexpr Millis betweenQuickTaps = 20ms;

}  // namespace

// The map is a local static, so it exists by the first call, even when a RouteEntry in another
// file registers during static initialisation.
std::map<int, Route>& routes() {
    static std::map<int, Route> all;
    return all;
}

Walker::Walker(Player& player, int level, Manner manner)
    : player_(player), plan_(roomList().at(level)()), manner_(manner) {}

bool Walker::missing(const std::string& what) const {
    if (manner_ == Manner::strict) throw OutOfReach(what + " is out of reach in " + player_.view());
    return false;
}

bool Walker::expect(const std::string& name) {
    return player_.reachable(name) || missing(name);
}

void Walker::settle(const std::string& move) {
    // The wait comes first, so that afterMove sees the room after its animations.
    player_.wait(longestAnimation);
    if (afterMove) afterMove(move);
}

bool Walker::tapNow(const std::string& name) {
    if (!expect(name)) return false;
    player_.tap(name);
    return true;
}

void Walker::tap(const std::string& name) {
    if (tapNow(name)) settle(name);
}

void Walker::tapIfThere(const std::string& name) {
    if (player_.reachable(name)) tap(name);
}

void Walker::tapQuickly(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (!tapNow(name)) return;
        player_.wait(betweenQuickTaps);
    }
    settle(names.back());
}

void Walker::visit(const std::vector<std::string>& taps) {
    closePanels();
    constexpr int deepestView = 6;
    // Once the back button is out of reach, the remaining passes do nothing and cost no wait.
    for (int depth = 0; depth < deepestView; ++depth) tapIfThere(plan_.variant.backButton);
    for (const std::string& name : taps) tap(name);
}

bool Walker::select(int item) {
    const rooms::BarStyle& bar = plan_.variant.bar;
    const std::string icon = bar.name + "." + bar.iconStem + std::to_string(item);
    // Pages back until the icon shows or the arrow is gone, then forward, so the starting position
    // of the bar does not matter.
    for (const std::string& arrow : {bar.previousArrow, bar.nextArrow}) {
        while (!player_.reachable(icon) && player_.reachable(arrow)) player_.tap(arrow);
    }
    return tapNow(icon);
}

void Walker::use(int item, const std::string& target) {
    // The target is checked first, so a skipped use leaves no item selected.
    if (expect(target) && select(item)) tap(target);
}

void Walker::openPanel(int item) {
    closePanels();
    if (select(item)) settle("item" + std::to_string(item));
}

void Walker::closePanels() {
    // Twice over, since one panel may lie on another.
    for (int pass = 0; pass < 2; ++pass) {
        for (const rooms::Panel& panel : plan_.panels)
            tapIfThere(panel.name + "." + panel.closeButton);
    }
}

void Walker::dial(const std::string& stem, const std::vector<int>& frames) {
    if (!expect(stem + "1")) return;
    const auto turn = [&](std::size_t index) {
        const Clip wheel = *player_.reachable(stem + std::to_string(index + 1));
        player_.tap(*player_.pointOn(wheel));
        return wheel.armed() && wheel.frame() != frames[index];
    };
    // A lock is tested only at a press, so one that already shows the answer needs a full turn.
    bool turned = false;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        if (!expect(stem + std::to_string(index + 1))) return;
        const bool right =
            player_.reachable(stem + std::to_string(index + 1))->frame() == frames[index];
        // With frames {3, 5} already showing, wheel 1 is skipped but wheel 2 is still turned, as
        // turn taps before it compares.
        if (right && (turned || index + 1 < frames.size())) continue;
        while (turn(index)) player_.wait(betweenQuickTaps);
        turned = true;
    }
    if (afterMove) afterMove("dialled");
    settle("opened");
}

void Walker::drag(const std::vector<Point>& way) {
    player_.press(way.front());
    for (std::size_t index = 1; index < way.size(); ++index) {
        player_.wait(betweenQuickTaps);
        player_.move(way[index]);
    }
    player_.release(way.back());
    settle("dragged");
}

}  // namespace vorrand
