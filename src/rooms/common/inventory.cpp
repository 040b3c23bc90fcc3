/*
 * Keeps the list of held items and lays the bar out from it. Adding, removing, selecting and
 * paging change the state and then call move_inv(), which works out the slots and the held icons
 * afresh. Selection and glow are separate values, so one can end while the other stays.
 */
#include "rooms/common/inventory.h"

#include <algorithm>
#include <utility>

namespace vorrand::rooms {
namespace {

constexpr int slotsPerPage = 5;

}  // namespace

Inventory::Inventory(const Clip& room, BarStyle style, Gesture gesture, IconPressed iconPressed)
    : room_(room),
      style_(std::move(style)),
      gesture_(gesture),
      iconPressed_(std::move(iconPressed)),
      bar_(room[style_.name]),
      nextDim_(style_.dim) {
    // The homes have to be read here, before move_inv() shifts a slot for the first time.
    for (int index = 0; index < style_.slots; ++index) homes_.push_back(slot(index).position());
    for (const Clip& child : bar_.children()) {
        if (child.name().starts_with(style_.iconStem)) child.moveTo(style_.parkPoint);
    }
    room[style_.nextArrow].arm(gesture, [this] { movenext_inv(); });
    room[style_.previousArrow].arm(gesture, [this] { moveprev_inv(); });
    showArrow(style_.nextArrow, style_.nextBlocker, false, style_.dimAtStart);
    showArrow(style_.previousArrow, style_.previousBlocker, false, style_.dimAtStart);
}

bool Inventory::holds(int item) const {
    return std::ranges::count(held_, item) > 0;
}

void Inventory::addstorage(int item) {
    // remove() leaves everHeld_ alone, so a spent item is refused; further pieces of a counter
    // item stop here too.
    if (!everHeld_.insert(item).second) return;
    held_.push_back(item);
    icon(item).arm(gesture_, [this, item] { iconPressed_(item); });
    move_inv();
    if (heldChanged_) heldChanged_();
}

void Inventory::remove(int item) {
    if (std::erase(held_, item) == 0) return;
    icon(item).setVisible(false);
    move_inv();
    if (heldChanged_) heldChanged_();
}

void Inventory::lend(int item, bool lent) {
    if (holds(item)) icon(item).setVisible(!lent);
}

void Inventory::select(int item) {
    selected_ = glowing_ = item;
    move_inv();
}

void Inventory::fillnull() {
    if (std::exchange(glowing_, 0) != 0) move_inv();
}

void Inventory::turnPage(int by) {
    // With 15 slots the last page is 15 / 5 - 1 = 2, so the page stays within 0 to 2.
    page_ = std::clamp(page_ + by, 0, style_.slots / slotsPerPage - 1);
    nextDim_ = by > 0 && page_ >= 2 ? style_.dimOnFarPages : style_.dim;
    showArrow(style_.previousArrow, style_.previousBlocker, page_ > 0, style_.dim);
    move_inv();
}

void Inventory::move_inv() {
    // On page 1 the first five slots are parked, and slot(5) takes the home of slot(0).
    const int parked = page_ * slotsPerPage;
    for (int index = 0; index < style_.slots; ++index) {
        const Point place = index < parked ? style_.parkPoint : homes_[index - parked];
        // 0 marks an empty slot, so no item may have that number.
        const int item = index < std::ssize(held_) ? held_[index] : 0;
        const bool glows = item != 0 && item == glowing_;
        slot(index).moveTo(place);
        slot(index).setGlow(glows ? std::optional(style_.slotGlow) : std::nullopt);
        if (item == 0) continue;
        icon(item).moveTo(place);
        icon(item).setGlow(glows ? std::optional(style_.iconGlow) : std::nullopt);
    }
    // On page 0 it takes a sixth item to enable the arrow.
    const bool more = std::ssize(held_) > parked + slotsPerPage;
    if (more) nextDim_ = style_.dim;
    showArrow(style_.nextArrow, style_.nextBlocker, more, nextDim_);
}

void Inventory::showArrow(const std::string& arrow, const std::string& blocker, bool enabled,
                          double dim) {
    room_[arrow].setAlpha(enabled ? 1 : dim);
    room_[blocker].setVisible(!enabled);
}

}  // namespace vorrand::rooms
