#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"

namespace vorrand {

/// What was asked for is not there, or no finger could reach it.
struct OutOfReach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the game as a finger would, on virtual time. It can look at the clips, but it changes the
/// game only through pointer events, the back key and waiting.
///
/// A name is the end of a dotted path; each step of it matches an instance's name or its class.
class Player {
public:
    enum class Cause { input, time };

    explicit Player(Game& game) : game_(game) {}

    /// Called whenever the screen may have changed, with the real time at which the game
    /// was given the cause. With a watcher, time passes as it does in the
    /// window: from one event or display refresh to the next.
    std::function<void(Cause, std::chrono::steady_clock::time_point)> watcher;

    void press(Point at);
    void move(Point to);
    void release(Point at);
    void tap(Point at);
    void tap(const std::string& name) { tap(pointOn(name)); }
    void backKey();
    void wait(Millis span);
    /// Taps its way to a level from any page but the game page.
    void enterLevel(int level);

    const Clip& root() const { return game_.stage().root(); }
    /// The two labels; empty where there is none.
    std::string page() const { return std::string(root().label()); }
    std::string view() const;
    /// How long until something moves of itself; nothing if nothing will.
    std::optional<Millis> stillFor() const;
    /// The game's time.
    Millis now() const;

    /// The topmost clip of that name that is shown on the screen.
    std::optional<Clip> visible(const std::string& name) const;
    /// Like visible(), but throws OutOfReach.
    Clip find(const std::string& name) const;
    /// The topmost clip of that name that a press can reach.
    std::optional<Clip> reachable(const std::string& name) const;
    /// Where to press it. Throws OutOfReach.
    Point pointOn(const std::string& name) const;
    std::optional<Point> pointOn(const Clip& clip) const;
    /// How much of the stage, roughly, passes its presses to the clip.
    double reachableArea(const Clip& clip) const;
    /// Whether a press at that point would reach the clip.
    bool reaches(Point at, const Clip& clip) const;
    /// Every clip with a handler that a press can reach.
    std::vector<Clip> pressable() const;

private:
    std::vector<Clip> shown(const std::function<bool(const Clip&)>& wanted) const;
    void watch(Cause cause, const std::function<void()>& change) const;

    Game& game_;
};

/// The part of the clip's bounds that lies on the screen and inside every window above it.
Rect boundsOnScreen(const Clip& clip);
/// Each of the clip's own areas, as far as it is on the screen.
std::vector<Rect> areasOnScreen(const Clip& clip);
/// The box around the clip's own areas, as far as it is on the screen.
Rect areaOnScreen(const Clip& clip);

}  // namespace vorrand
