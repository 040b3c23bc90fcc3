#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "headless.h"
#include "walker.h"

namespace vorrand {

/// The real art, read once for all tests of a process.
inline Package& realPackage() {
    static Package package(findAssets());
    return package;
}

/// The real game with a player in front of it.
struct Playing {
    explicit Playing(const Headless::Options& options = {})
        : headless(realPackage(), options, log) {}

    /// How often the services have logged this so far.
    int logged(const std::string& text) const {
        const std::string all = log.str();
        int count = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++count;
        return count;
    }
    /// Requests for an interstitial advert, whether they loaded one or showed one.
    int adverts() const { return logged("load interstitial") + logged("show interstitial"); }
    const Progress& progress() { return headless.game().shell().progress(); }

    std::ostringstream log;
    Headless headless;
    Player player{headless.game()};
};

/// A game that stands at the start of a room.
struct InRoom : Playing {
    explicit InRoom(int level, const Headless::Options& options = {})
        : Playing(options), walk(player, level, Walker::Manner::strict) {
        player.enterLevel(level);
    }

    /// Follows the room's own route until just after the first move of that name.
    void walkUntil(int level, const std::string& lastMove) {
        struct Arrived {};
        walk.afterMove = [&](const std::string& move) {
            if (move == lastMove) throw Arrived{};
        };
        try {
            routes().at(level)(walk);
        } catch (Arrived) {
            walk.afterMove = {};
            return;
        }
        throw std::logic_error("the route has no move '" + lastMove + "'");
    }

    /// What an impatient player presses while the door opens: the back button, and the way out
    /// through the options panel.
    void tryToStopTheExit() {
        player.tap(Point{62, 612});
        player.tap(Point{1146, 40});
        if (player.reachable("levelSelectBtn")) player.tap("levelSelectBtn");
    }
    /// Tries to stop the exit every tenth of a second, that many times, checking `during` each time
    /// with the number of tenths gone.
    void pressOnThroughTheExit(int tenths, const std::function<void(int)>& during) {
        for (int step = 0; step < tenths; ++step) {
            during(step);
            tryToStopTheExit();
            player.wait(std::chrono::milliseconds(100));
        }
    }

    Walker walk;
};

}  // namespace vorrand
