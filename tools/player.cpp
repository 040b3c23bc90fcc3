/*
 * Drives the game through its stage and works out where a press must land. A name is looked up by
 * walking the clip tree from front to back, and a grid of points over the clip's areas is then
 * tried against the stage's own hit test. Input goes through watch(), and so does time when a
 * watcher is set, so the watcher is called after the change has been made.
 */
#include "player.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vorrand {
namespace {

// An odd count puts a probe exactly on the centre: (5 + 0.5) / 11 is 0.5.
constexpr int probesAcross = 11;

// Compares the steps from last to first, climbing one named ancestor per step. Anonymous clips on
// the way up are passed over, so "room.door" also matches a door inside an unnamed clip of room.
// An empty name or step matches nothing.
bool matches(Clip clip, std::string_view name) {
    while (true) {
        const auto dot = name.rfind('.');
        // Without a dot, npos + 1 wraps to 0 and the step is all that remains.
        const std::string_view step = name.substr(dot + 1);
        if (step.empty() || (clip.name() != step && clip.definition().className != step))
            return false;
        if (dot == std::string_view::npos) return true;
        name = name.substr(0, dot);
        do {
            if (!clip.parent()) return false;
            clip = *clip.parent();
        } while (clip.anonymous());
    }
}

// A hidden clip hides its whole subtree. Children are taken last to first and before their parent,
// so the topmost match comes first; visible() and reachable() rely on that when they take the
// front.
void collectShown(const Clip& clip, const std::function<bool(const Clip&)>& wanted,
                  std::vector<Clip>& found) {
    if (!clip.visible()) return;
    for (auto child = clip.children().rbegin(); child != clip.children().rend(); ++child) {
        collectShown(*child, wanted, found);
    }
    if (wanted(clip) && !boundsOnScreen(clip).empty()) found.push_back(clip);
}

/// A grid over the box, from its centre outwards.
std::vector<Point> probes(const Rect& box) {
    std::vector<Point> points;
    if (box.empty()) return points;
    for (int row = 0; row < probesAcross; ++row) {
        for (int column = 0; column < probesAcross; ++column) {
            points.push_back({box.x + box.w * (column + 0.5) / probesAcross,
                              box.y + box.h * (row + 0.5) / probesAcross});
        }
    }
    // Stable, so points equally far from the centre keep their row order and repeated runs press
    // the same spot.
    std::ranges::stable_sort(points, {}, [centre = box.centre()](Point p) {
        return std::hypot(p.x - centre.x, p.y - centre.y);
    });
    return points;
}

}  // namespace

Rect boundsOnScreen(const Clip& clip) {
    Rect box = clip.bounds().intersected(stageRect);
    for (auto above = clip.parent(); above && above->parent(); above = above->parent()) {
        // A window is given in the coordinates of its clip's parent, hence that parent's
        // transform.
        if (const auto window = above->window()) {
            box = box.intersected(above->parent()->toStage().apply(*window));
        }
    }
    return box;
}

std::vector<Rect> areasOnScreen(const Clip& clip) {
    if (!clip.visible() || !clip.takesPresses()) return {};
    if (std::holds_alternative<Area>(clip.definition().content)) return {boundsOnScreen(clip)};
    std::vector<Rect> areas;
    for (const Clip& child : clip.children())
        std::ranges::copy(areasOnScreen(child), back_inserter(areas));
    return areas;
}

// The box can span gaps between separate areas, so a point inside it may still miss the clip;
// pointOn() therefore tests its probes on the stage.
Rect areaOnScreen(const Clip& clip) {
    Rect box;
    for (const Rect& area : areasOnScreen(clip)) box = box.united(area);
    return box;
}

void Player::watch(Cause cause, const std::function<void()>& change) const {
    // Taken before the change, so the time a watcher measures includes the game's own work.
    const auto start = std::chrono::steady_clock::now();
    change();
    if (watcher) watcher(cause, start);
}

std::optional<Millis> Player::stillFor() const {
    return game_.stage().stillFor();
}

Millis Player::now() const {
    return game_.stage().now();
}

void Player::press(Point at) {
    watch(Cause::input, [&] { game_.stage().press(at); });
}

void Player::move(Point to) {
    watch(Cause::input, [&] { game_.stage().move(to); });
}

void Player::release(Point at) {
    // Both calls make one change, so a watcher is called once for a lifted finger.
    watch(Cause::input, [&] {
        game_.stage().release(at);
        game_.stage().leave();
    });
}

void Player::tap(Point at) {
    press(at);
    release(at);
}

void Player::backKey() {
    watch(Cause::input, [&] { game_.shell().handleKeys(); });
}

// With a watcher, time jumps to the next event, or by 16 ms while something is moving, and never
// past the end. If nothing moves for 40 ms and then something does, a wait of 100 ms takes steps
// of 40, 16, 16, 16 and 12. A span of zero still calls the watcher once.
void Player::wait(Millis span) {
    Stage& stage = game_.stage();
    if (!watcher) return stage.advance(span);
    const Millis end = stage.now() + span;
    do {
        const Millis still = stage.stillFor().value_or(span);
        watch(Cause::time,
              [&] { stage.advance(std::min(still == 0ms ? 16ms : still, end - stage.now())); });
    } while (stage.now() < end);
}

void Player::enterLevel(int level) {
    if (level < 1 || level > lastLevel)
        throw OutOfReach("there is no level " + std::to_string(level));
    if (page() == "addlevel") throw OutOfReach("a level is being played; leave it first");
    while (page().empty()) wait(100ms);
    if (page() == "escapepage") tap("nextbtnn");
    if (page() == "playPage") tap("play_btn");
    wait(1000ms);  // The strip may still be sliding.

    const Clip button = root()["coml.comlevel"].child("levl", level);
    // Pages the strip until a probe hits the button. If the arrow itself cannot be reached, tap()
    // throws, which ends the loop.
    while (!pointOn(button)) {
        tap(button.toStage().tx < stageRect.centre().x ? "nextlevel" : "prevlevel");
        wait(1000ms);
    }
    tap(*pointOn(button));
    if (page() != "addlevel") throw OutOfReach("level " + std::to_string(level) + " is locked");
    wait(50ms);
}

std::string Player::view() const {
    const auto container = root().find("cont_mc");
    if (!container || container->children().empty()) return {};
    return std::string(container->children().back().label());
}

std::vector<Clip> Player::shown(const std::function<bool(const Clip&)>& wanted) const {
    std::vector<Clip> found;
    collectShown(root(), wanted, found);
    return found;
}

std::optional<Clip> Player::visible(const std::string& name) const {
    const auto found = shown([&](const Clip& clip) { return matches(clip, name); });
    return found.empty() ? std::nullopt : std::optional(found.front());
}

Clip Player::find(const std::string& name) const {
    if (const auto clip = visible(name)) return *clip;
    throw OutOfReach("'" + name + "' is not on the screen");
}

std::optional<Clip> Player::reachable(const std::string& name) const {
    const auto found =
        shown([&](const Clip& clip) { return matches(clip, name) && pointOn(clip); });
    return found.empty() ? std::nullopt : std::optional(found.front());
}

Point Player::pointOn(const std::string& name) const {
    if (const auto clip = reachable(name)) return *pointOn(*clip);
    // find() throws its own message if the clip is not shown at all, so the two failures can be
    // told apart.
    throw OutOfReach("no press can reach " + find(name).path());
}

bool Player::reaches(Point at, const Clip& clip) const {
    return std::ranges::count(game_.stage().clipsAt(at), clip) > 0;
}

// Best is a point where the press would run no handler of something inside the clip.
std::optional<Point> Player::pointOn(const Clip& clip) const {
    std::optional<Point> secondBest;
    for (const Point at : probes(areaOnScreen(clip))) {
        const auto chain = game_.stage().clipsAt(at);
        const auto self = std::ranges::find(chain, clip);
        if (self == chain.end()) continue;
        // Clips ahead of this one in the chain lie inside or over it; an armed one among them
        // would take part in the press.
        if (std::none_of(chain.begin(), self, std::mem_fn(&Clip::armed))) return at;
        if (!secondBest) secondBest = at;
    }
    // Empty when no probe hits. In a box 110 units wide the probes are 10 apart, so a smaller gap
    // can be missed.
    return secondBest;
}

double Player::reachableArea(const Clip& clip) const {
    const Rect box = areaOnScreen(clip);
    const auto hits =
        std::ranges::count_if(probes(box), [&](Point at) { return reaches(at, clip); });
    // The share of probes that hit scales the box: 60 hits of 121 in a box of 110 x 55 give 3000.
    return box.w * box.h * static_cast<double>(hits) / (probesAcross * probesAcross);
}

std::vector<Clip> Player::pressable() const {
    return shown([this](const Clip& clip) { return clip.armed() && pointOn(clip); });
}

}  // namespace vorrand
