// The life of an item: picked up, selected, looked at in its panel, and used.
#include <algorithm>

#include "rooms/common/room.h"

namespace vorrand::rooms {

// A counter piece swaps the item passed in for its counter's, and its flag comes from the number
// that ends its name: a piece ending in 3 uses the counter's taken[3].
void Room::offer(const Clip& pickUp, int item, Steps then) {
    Flag taken = variant().taken[item];
    for (const CounterItem& counter : plan_.counters) {
        if (!std::ranges::count(counter.pieces, pickUp.name())) continue;
        item = counter.item;
        taken = counter.taken[trailingNumber(pickUp.name())];
    }
    pickUp.setVisible(!has(taken));
    pickUp.arm(variant().gesture, [=, this] {
        addstoragefunction(pickUp, item, taken);
        run(then);
    });
}

void Room::addstoragefunction(const Clip& pickUp, int item, Flag taken) {
    pickUp.setVisible(false);
    if (has(taken)) return;  // One view may show two copies of the same thing.
    set(taken);
    bar_.addstorage(item);
    if (const CounterItem* counter = counterOf(item)) countPieces(*counter, +1);
}

const CounterItem* Room::counterOf(int item) const {
    const auto found = std::ranges::find(plan_.counters, item, &CounterItem::item);
    return found == plan_.counters.end() ? nullptr : &*found;
}

void Room::countPieces(const CounterItem& counter, int change) {
    // Three pieces picked up count 1, 2, 3; three uses then count 2, 1, 0, and at 0 the item
    // leaves the bar.
    const int count = piecesHeld_[counter.item] += change;
    bar_.icon(counter.item)[counter.countText].setText(std::to_string(count));
    if (count == 0) bar_.remove(counter.item);
}

void Room::armTarget(const Clip& target, Gesture gesture) {
    if (std::ranges::count(plan_.uses, target.name(), &Use::target) == 0) {
        throw MissingArt("no item can be used on " + target.path());
    }
    target.arm(gesture, [this, target] { hitobject(target); });
    // Must follow arm(), or a target already spent would end up armed.
    retireIfSpent(target);
}

// A bare area is hidden as well, so that it does not bury what the use has uncovered.
void Room::retireIfSpent(const Clip& target) const {
    // A target with two rows stays armed until the flags of both are set.
    const auto open = [&](const Use& row) { return row.target == target.name() && !has(row.sets); };
    if (std::ranges::any_of(plan_.uses, open)) return;
    target.disarm();
    if (std::holds_alternative<Area>(target.definition().content)) target.setVisible(false);
}

// A view may show a target without arming it, as one seen from afar; spent, it must not lie over
// what its use has uncovered there either.
void Room::retireSpentTargets(const Clip& clip) const {
    for (const Clip& child : clip.children()) {
        // The name has to be checked here: retireIfSpent() finds no open row for a clip outside
        // the table and would disarm it.
        if (std::ranges::count(plan_.uses, child.name(), &Use::target) > 0) retireIfSpent(child);
        retireSpentTargets(child);
    }
}

// A counter item is accepted only once all its pieces are taken. This also keeps the count from
// reaching 0 early: the bar would then drop the item, and refuse it when the next piece came.
bool Room::accepts(const Use& row, int item, const std::string& target) const {
    if (row.item != item || row.target != target || has(row.sets) || !has(row.needs)) return false;
    const CounterItem* counter = counterOf(item);
    return !counter || std::ranges::all_of(counter->pieces, [&](const std::string& piece) {
        return has(counter->taken[trailingNumber(piece)]);
    });
}

void Room::hitobject(const Clip& target) {
    const int item = bar_.selected();
    if (item == 0) return;
    const auto row = std::ranges::find_if(
        plan_.uses, [&](const Use& each) { return accepts(each, item, target.name()); });
    const bool matched = row != plan_.uses.end();

    if (!variant().usesKeepSelection) bar_.dropSelection();
    // With usesKeepSelection a miss changes nothing, while a match puts out the glow but leaves
    // the item selected. That matters for a counter item with pieces left; an item that has gone
    // reads as 0 in selected().
    if (!variant().usesKeepSelection || matched) bar_.fillnull();
    if (!matched) return;

    if (const CounterItem* counter = counterOf(item)) {
        countPieces(*counter, -1);
    } else {
        bar_.remove(item);
    }
    set(row->sets);
    // Relies on the flag set just above, since it looks for rows whose flag is still unset.
    retireIfSpent(target);
    run(row->then);
}

void Room::selectfun(int item) {
    bar_.select(item);
    const auto panel = std::ranges::find(plan_.panels, item, &Panel::item);
    if (panel == plan_.panels.end()) return;
    // The item stays selected even if another open panel keeps its own from opening.
    if (openPanels_.empty() || panel->opensOverOthers) openPanel(*panel);
}

void Room::expectPanels() const {
    for (const Panel& panel : plan_.panels) clip_[panel.name].setExpected(bar_.holds(panel.item));
}

void Room::openPanel(const Panel& panel) {
    openPanels_.insert(panel.item);
    blockers_.setPanelOpen(true);
    host_.showOphide(true);
    if (!variant().panelsKeepSelection) bar_.dropSelection();
    bar_.lend(panel.item, true);

    const Slide& in = variant().panelIn;
    director_.tweens().move(clip_[panel.name], panel.openAt.value_or(in.to), in.duration);
    run(panel.onOpen);
}

void Room::closePanel(int item) {
    if (openPanels_.erase(item) == 0) return;  // It is on its way out already.
    // The search cannot fail, as openPanels_ only takes items from the plan's panels.
    const Panel& panel = *std::ranges::find(plan_.panels, item, &Panel::item);
    blockers_.setPanelOpen(!openPanels_.empty());
    host_.showOphide(!openPanels_.empty());
    if (!variant().panelsKeepSelection) bar_.dropSelection();
    bar_.fillnull();

    const Slide& out = variant().panelOut;
    director_.tweens().move(clip_[panel.name], out.to, out.duration);
    run(panel.onClose);
    bar_.lend(item, false);
    // Asked after onClose, so that its steps can still decide whether the item is used up.
    if (panel.leavesWhen && has(*panel.leavesWhen)) bar_.remove(item);
}

}  // namespace vorrand::rooms
