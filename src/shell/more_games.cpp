/*
 * Moves a panel's list by one entry per press, opens the address behind an entry and slides the
 * panel away. Both directions run through the same code, told apart by a row of limits, and they
 * share one flag, so a press during a running scroll is dropped. The work lives on in the handlers
 * that are attached to the panel.
 */
#include "shell/more_games.h"

namespace vorrand {
namespace {

/// One direction of the list. Its limits are measured along that direction.
struct Scroll {
    const char* button;
    const char* opposite;
    double direction;
    double movesBelow;
    double lastStepAbove;
};

constexpr Scroll upFun{"up_mc", "down_mc", -1, 1000, 900};
constexpr Scroll downFun{"down_mc", "up_mc", +1, 1030, 1000};
constexpr double entryHeight = 162;

void scroll(const Scroll& way, const Clip& panel, Tweens& tweens,
            std::shared_ptr<bool> movePanVar) {
    const Clip list = panel["clip_mc"];
    const Point from = list.position();
    const double travelled = way.direction * from.y;
    if (travelled >= way.movesBelow || *movePanVar) return;

    *movePanVar = true;
    tweens.move(list, {from.x, from.y + way.direction * entryHeight}, 500ms,
                [movePanVar] { *movePanVar = false; });
    panel[way.opposite].setVisible(true);
    // The distance is the one before this step. Going up from y = -972, 972 is below 1000, so the
    // list still moves, to -1134, and as 972 is above 900 the button goes.
    if (travelled > way.lastStepAbove) panel[way.button].setVisible(false);
}

void linkAddFun(Links& links, const std::string& address) {
    links.open(address);
}

// Once the panel is away, nobody sees its buttons beat, and the window may sleep.
void closeBtnFun(const Clip& panel, Tweens& tweens) {
    tweens.move(panel, {panel.position().x, 1500}, 700ms, [panel, &tweens] {
        for (const char* button : {"up_mc", "down_mc"}) tweens.cancel(panel[button]);
    });
}

}  // namespace

void wireMoreGames(const Clip& panel, Tweens& tweens, Links& links, const Settings& settings) {
    // Shared, because the handlers and the end of the tween outlive this call.
    const auto movePanVar = std::make_shared<bool>(false);
    for (const Scroll& way : {upFun, downFun}) {
        panel[way.button].arm(Gesture::press,
                              [=, &tweens] { scroll(way, panel, tweens, movePanVar); });
        tweens.pulse(panel[way.button], 1.2, 500ms, 200ms);
    }
    panel["down_mc"].setVisible(false);

    for (const auto& [entry, address] : settings.linkArray) {
        panel["clip_mc"].child("link", entry).arm(Gesture::press, [&links, address = address] {
            linkAddFun(links, address);
        });
    }
    panel["close_mc"].arm(Gesture::press, [panel, &tweens] { closeBtnFun(panel, tweens); });
}

}  // namespace vorrand
