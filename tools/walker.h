#pragma once

#include <map>

#include "player.h"
#include "rooms/common/plan.h"

namespace vorrand {

/// The moves that a route through a room is written in. Each waits for the room to come to rest.
///
/// A strict walker throws OutOfReach at the first move that cannot be made. A forgiving one skips
/// it, taking it for done already, so the same route also finishes a room that has been played in.
class Walker {
public:
    enum class Manner { strict, forgiving };

    Walker(Player& player, int level, Manner manner);

    /// Called after each move that was made, with a word for it.
    std::function<void(const std::string& move)> afterMove;

    /// Closes any panel, goes back to a main view, and taps these one after the other.
    void visit(const std::vector<std::string>& taps);
    void tap(const std::string& name);
    /// Taps it if it can be reached, however strict the walker is.
    void tapIfThere(const std::string& name);
    /// Taps these in quick succession, and waits only after the last.
    void tapQuickly(const std::vector<std::string>& names);
    /// Turns the bar to the item and taps it: that selects it, or opens its panel. It does not
    /// wait.
    bool select(int item);
    void use(int item, const std::string& target);
    void openPanel(int item);
    void closePanels();
    /// Taps the wheels `stem`1, `stem`2, ... until they show these frames and the lock has opened.
    void dial(const std::string& stem, const std::vector<int>& frames);
    /// Presses at the first point, moves through the rest and lets go at the last.
    void drag(const std::vector<Point>& way);
    /// Lets the room come to rest after moves made through player().
    void settle(const std::string& move);

    /// Whether a press can reach it. A strict walker insists that it can.
    bool expect(const std::string& name);
    Player& player() const { return player_; }

private:
    bool tapNow(const std::string& name);
    bool missing(const std::string& what) const;

    Player& player_;
    rooms::Plan plan_;
    Manner manner_;
};

/// The way through each room, from its first view to the level-complete page, by level.
using Route = void (*)(Walker&);
std::map<int, Route>& routes();

/// Each file in `routes/` adds its own route by defining one of these.
struct RouteEntry {
    RouteEntry(int level, Route route) { routes()[level] = route; }
};

}  // namespace vorrand
